// The sofa's two bolts and the document case's two screws. With the second of a pair, all that it earns is saved at
// once; what follows is only show, so the player may quit in the middle of it.
#include "rooms/r101/controller.h"

namespace doors::r101 {
namespace {

bool CheckKaijoSofaKotei() { return AreAllEventsSet({kLeftBoltOut, kRightBoltOut}); }

}  // namespace

void Room101Controller::UnDispSofaKoteiR() {
    TakeOutBolt(kRightBoltOut, m_SofaKoteiBoltRObj, m_SofaKoteiRObj, kRightBoltScreen);
}

void Room101Controller::UnDispSofaKoteiL() {
    TakeOutBolt(kLeftBoltOut, m_SofaKoteiBoltLObj, m_SofaKoteiLObj, kLeftBoltScreen);
}

void Room101Controller::TakeOutBolt(Event event, NodeRef bolt, NodeRef fixture, Screen screen) {
    SaveEvent(event);
    if (CheckKaijoSofaKotei()) {
        SaveEvent(kSofaMoved);
        DeleteItem(kWrench);
    }
    Run(CoUnDispSofaKotei(bolt, fixture, screen));
}

Routine Room101Controller::CoUnDispSofaKotei(NodeRef bolt, NodeRef fixture, Screen screen) {
    co_await Seconds(0.5f);
    PlaySound("PlayUseWrenchSound");
    bolt->Hide();
    co_await Seconds(1);
    fixture->Hide();
    if (CheckKaijoSofaKotei())
        Run(CoKaijoSofaKotei());
    else
        GoToScreen(screen);
}

Routine Room101Controller::CoKaijoSofaKotei() { return CoMoveScreen(kSofaSlidesScreen, 0.5f); }

void Room101Controller::MoveSofa() {
    constexpr float kTime = 1.5f;
    PlaySound("PlayMoveSofaSound");
    // The bear rides on the sofa, but a slider on its back is no child of either.
    Animate(m_SetItemSliderObj).MoveTo(kSliderOnMovedBear, kTime);
    Animate(m_SofaObj).MoveTo(kSofaSlide.axis, kSofaSlide.to, kTime).Then(this, [] {
        SetActiveItemSlot(true);
        GoToScreen(kSofaScreen);
    });
}

void Room101Controller::UnDispNejiKanaguR() { TakeOutScrew(kRightScrewOut, m_NejiRObj, m_NejiKanaguRObj); }

void Room101Controller::UnDispNejiKanaguL() { TakeOutScrew(kLeftScrewOut, m_NejiLObj, m_NejiKanaguLObj); }

void Room101Controller::TakeOutScrew(Event event, NodeRef screw, NodeRef bracket) {
    SaveEvent(event);
    if (AreAllEventsSet({kLeftScrewOut, kRightScrewOut})) {
        SaveEvent(kScrewsOut);
        DeleteItem(kScrewdriver);
    }
    Run(CoUnDispNejiKanagu(screw, bracket));
}

Routine Room101Controller::CoUnDispNejiKanagu(NodeRef screw, NodeRef bracket) {
    co_await Seconds(0.2f);
    PlaySound("PlayNejiSound");
    screw->Hide();
    co_await Seconds(1);
    bracket->Hide();
    CheckKaijoNeji();
}

void Room101Controller::CheckKaijoNeji() { Run(Once(kScrewsOut) ? CoKaijoNeji() : CoMoveScreen(kScrewsScreen, 0.5f)); }

Routine Room101Controller::CoKaijoNeji() {
    co_await Seconds(0.5f);
    SetActiveItemSlot(true);
    GoToScreen(kFileDrawerScreen);
}

Routine Room101Controller::CoMoveScreen(Screen screen, float seconds) {
    co_await Seconds(seconds);
    GoToScreen(screen);
}

}  // namespace doors::r101
