// The clear group of the interface, which lies over the room's clear picture.
#include "core/core.h"
#include "core/settings.h"
#include "engine/canvas/canvas.h"
#include "ui/links/remote_switch.h"

namespace doors {

// Prepares the clear group for the current room. The same nodes serve room after room, so
// SetInitClearScreen sets again whatever an earlier room may have changed.
class ClearUIObj : public Component {
public:
    void SetInitClearScreen() {
        NodeRef congrats = m_Canvas->Find("CongratsImage");
        congrats->Show();
        // Showing the node would not undo a fade, so the alpha is restored as well.
        congrats->Get<CanvasGroup>()->alpha = 1;
        PlaceButtons();
        if (App::onAspect919) {
            m_Canvas->Find("MorvelBannerButton")->SetPosition({0, 450, 0});
            m_LineBannerButtonObj->SetPosition({0, -480, 0});
        }
        m_Canvas->Find("WaitUpdateJPNImage")->Hide();
        m_Canvas->Find("WaitUpdateENGImage")->Hide();
        Run(DispLineBanner());
    }

private:
    // The button group, its title button and its review button.
    using Layout = std::array<Vec3, 3>;

    void OnCreate() override {
        m_Canvas = Find("ClearUICanvas");
        m_LineBannerButtonObj = m_Canvas->Find("LineBannerButton");
        NodeRef clearButtonObj = m_Canvas->Find("ClearButtonObj");
        m_Buttons = {clearButtonObj, clearButtonObj->Find("GoTitleButton"), clearButtonObj->Find("ReviewButton")};
        // Taken on creation, before PlaceButtons has moved anything; the order of m_Buttons must
        // match that of Layout.
        std::ranges::transform(m_Buttons, m_Authored.begin(), [](NodeRef node) { return node->Position(); });
    }

    Routine DispLineBanner() { return RemoteSwitch(m_LineBannerButtonObj); }

    void PlaceButtons() {
        // Starting from the authored positions keeps the special layout of ROOM106 from carrying
        // over to the next room. ROOM106 also wins over onAspect919: there the group sits at y
        // -90, not -350. Without a store page its title button moves from x -180 to 0.
        Layout layout = m_Authored;
        if (App::gameStage == Const::STAGE::ROOM106)
            layout = {Vec3(0, -90, 0), Vec3(-180, 0, 0), Vec3(150, 0, 0)};
        else if (App::onAspect919)
            layout[0] = {0, -350, 0};
        // With no store page there is no review button, and the title button stands alone.
        if (GameSettings().links.GamePage().empty()) layout[1].x = 0;
        for (size_t i = 0; i < layout.size(); ++i) m_Buttons[i]->SetPosition(layout[i]);
    }

    NodeRef m_Canvas, m_LineBannerButtonObj;
    std::array<NodeRef, 3> m_Buttons;
    Layout m_Authored{};
};
DOORS_COMPONENT(ClearUIObj, OPERATIONS(SetInitClearScreen));

class ClearButtonObj : public Pressable {
public:
    void OnGoTitleButton() {
        auto leave = [] {
            SendToUI("DispTitleFromMenu");
            SendToOptional(tag::kClearCanvas, "UnDispClearImage");
        };
        Press(Find("GoTitleButton/TitleImage"), leave, kLargePress);
    }

    void OnReviewButton() {
        // The flag is read but not set, so a review tap locks neither button.
        if (m_OnButton) return;
        PlaySound("PlaySystemButtonTapSound");
        ThisDevice().OpenLink(GameSettings().links.GamePage());
    }

private:
    void OnEnable() override {
        // A lock left from the last time the group was shown would keep the review button dead.
        m_OnButton = false;
        for (const char* backing : {"GoTitleButton/TitleImageBG", "ReviewButton/ReviewImageBG"})
            Find(backing)->SetActive(App::gameStage == Const::STAGE::ROOM117);
        // PlaceButtons makes the same test to centre the title button, so the two must change
        // together.
        Find("ReviewButton")->SetActive(!GameSettings().links.GamePage().empty());
    }
};
DOORS_COMPONENT(ClearButtonObj, OPERATIONS(OnGoTitleButton, OnReviewButton));

// Shows a text, or in Arabic its counterpart.
class ClearObj : public Component {
public:
    // Both must be assigned, since OnEnable uses both whatever the language.
    NodeRef m_TextObj, m_ARTextObj;

private:
    // The language is read only here, so a change made while the text is showing appears the next
    // time it is enabled.
    void OnEnable() override {
        bool arabic = App::language == Const::Language::ARABIC;
        m_TextObj->SetActive(!arabic);
        m_ARTextObj->SetActive(arabic);
    }
};
DOORS_COMPONENT(ClearObj, FIELDS(m_TextObj, m_ARTextObj));

}  // namespace doors
