/*
 * Fits a page's texts to the shown language, and drives the looping demonstrations. A
 * demonstration builds its sequence once, in OnCreate, from the steps its class adds; after that,
 * showing the page restarts the sequence and hiding it suspends it.
 */
#include "ui/how_to_play/page.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(HowToPlayPage, FIELDS(m_PageMarkObj));
DOORS_COMPONENT(HowToPlayDemonstration, BASE(HowToPlayPage), FIELDS(m_TapImageObj));

namespace {

struct TextLayout {
    float fontSize;
    // Of the explanation, by page.
    Vec2 places[5];
};

// In the order of Const::Language.
const TextLayout kTextLayouts[] = {
    {26, {{169, 44}, {146, 69}, {79, 56}, {129, 69}, {94, 39}}},
    {24, {{149, 60}, {161, 77}, {150, 66}, {144, 80}, {148, 47}}},
    {24, {{167, 34}, {122, 54}, {146, 41}, {173, 48}, {144, 40}}},
    {24, {{167, 34}, {122, 54}, {146, 41}, {173, 48}, {144, 40}}},
    {24, {{124, 30}, {145, 63}, {159, 65}, {160, 63}, {169, 29}}},
    {26, {{121, 44}, {112, 68}, {91, 69}, {96, 64}, {77, 28}}},
    {26, {{110, 39}, {89, 76}, {90, 70}, {72, 69}, {119, 49}}},
    {26, {{130, 41}, {141, 86}, {93, 62}, {94, 72}, {67, 30}}},
    {26, {{120, 40}, {114, 90}, {124, 72}, {85, 73}, {93, 50}}},
    {26, {{119, 37}, {89, 65}, {93, 62}, {72, 65}, {94, 44}}},
    {26, {{81, 25}, {99, 74}, {109, 66}, {81, 67}, {111, 47}}},
    {26, {{167, 30}, {107, 53}, {126, 53}, {143, 55}, {149, 29}}},
};

constexpr float kOutcomeSeconds = 2;

}  // namespace

void HowToPlayPage::OnEnable() {
    if (IsTablet()) m_PageMarkObj->SetPosition({110, 340, 0});

    // The language is the row number, so the rows must keep the order of the languages.
    const TextLayout& layout = kTextLayouts[ShownLanguage()];
    NodeRef explanation = Find("LocalizeObj/Text");
    // Pages count from 1 and places from 0: page 3 in the first row stands at {79, 56}.
    explanation->SetPosition({layout.places[m_Number - 1], 0});
    explanation->Get<Text>()->fontSize = Find("LocalizeObj/TitleText")->Get<Text>()->fontSize = layout.fontSize;
}

void HowToPlayDemonstration::Add(Tween motion, NodeRef shown, NodeRef hidden) {
    sequence.Append(motion.Then(this, [shown, hidden] {
        shown->Show();
        if (hidden) hidden->Hide();
    }));
}

void HowToPlayDemonstration::OnCreate() {
    // Called here and not in the constructor, where the derived class's AddSteps could not be
    // reached yet.
    AddSteps();
    // The final picture stays for two seconds before Reset clears it for the next round. The
    // sequence is left suspended until OnEnable restarts it.
    sequence.Pause(kOutcomeSeconds).Call(this, [this] { Reset(); }).Loop().Suspend();
}

void HowToPlayDemonstration::OnEnable() {
    HowToPlayPage::OnEnable();
    sequence.Restart();
    // The page may have been hidden in the middle of a round, so the parts are put back as well.
    Reset();
}

}  // namespace doors
