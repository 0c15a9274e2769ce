// The bear, the umbrella, the clock, the mirror and the book.
#include "rooms/r101/controller.h"

namespace doors::r101 {

// Rebuilds the bear from saved events. It faces away only until kBearOpened is saved, so a later
// reload shows it facing front, as UnDispGetItemButton leaves it.
void Room101Controller::SetInitKumaNuigurumi() {
    ShowBearOpen(Between(kBearOpened, kButtonTaken));
    m_KumaNuigurumiObj->SetEuler(Between(kBearTurned, kBearOpened) ? kBearTurnedAway : kFront);
}

// The closed and the open bear are separate nodes and exactly one is shown. The button inside goes
// with the open one.
void Room101Controller::ShowBearOpen(bool open) {
    ShowByEvent({{m_KumaNuigurumiObj, !open}, {m_KumaNuigurumiOpenObj, open}, {m_GetItemButtonObj, open}});
}

// The event is saved before the turn, so quitting halfway keeps it. The screen to go to is chosen
// only when the turn ends.
void Room101Controller::TurnKumaNuigurumi() {
    SaveEvent(kBearTurned);
    Animate(m_KumaNuigurumiObj).TurnTo(kBearTurnedAway, 1).Then(this, [] {
        GoToScreen(Once(kSofaMoved) ? kMovedBearScreen : kBearScreen);
    });
}

void Room101Controller::SetPosSetItemSliderObj() {
    m_SetItemSliderObj->SetPosition(Once(kSofaMoved) ? kSliderOnMovedBear : kSliderOnBear);
}

void Room101Controller::DispSetItemSlider() {
    PlaySound("PlaySetPartsSound");
    // Placed before it is shown, so the slider never appears at the spot for the sofa's other
    // place.
    SetPosSetItemSliderObj();
    m_SetItemSliderObj->Show();
}

void Room101Controller::OpenKumaNuigurumi() {
    SaveEvent(kBearOpened);
    PlaySound("PlayOpenFastenerSound");
    m_SetItemSliderObj->Hide();
    ShowBearOpen(true);
}

void Room101Controller::UnDispGetItemButton() {
    ShowBearOpen(false);
    m_KumaNuigurumiObj->SetEuler(kFront);
}

void Room101Controller::UseItemKasa() {
    NodeRef umbrella = Instantiate(m_AnimeKasaPrefab, &GetNode());
    At({2.459f, 0.07f, -1.501f}, {-106.693f, 56.585f, -90}).ApplyTo(umbrella);
    // The slide takes 1.5 s and the routine after it waits 0.5 s more. No event is saved and no
    // item changes hands before those 2 s are over.
    Animate(umbrella).MoveTo({2.824f, 0.07f, -2.277f}, 1.5f).Then(this, [this, umbrella] {
        Run(CoUseEndItemKasa(umbrella));
    });
}

// The handle comes by value, so the routine still holds it after the wait.
Routine Room101Controller::CoUseEndItemKasa(NodeRef umbrella) {
    co_await Seconds(0.5f);
    umbrella->Destroy();
    GoToScreen(kUnderSofaScreen);
    SaveEvent(kUmbrellaUsed, kCogTaken);
    SetActiveItemSlot(true);
    DeleteItem(kUmbrella);
    GetItem(kCog);
    m_GetItemTokeiPartsObj->Hide();
}

void Room101Controller::SetItemTokeiParts() {
    PlaySound("PlaySetItemSound");
    m_SetItemTokeiPartsObj->Show();
}

void Room101Controller::TurnTokeiHari() {
    Sequence()
        .Pause(0.5f)
        .Call(this, [this] { PlayOwnSound(m_TokeiSound); })
        .Append(Animate(m_TokeiHariLObj).TurnBy(kLongHandTurn, 3))
        .Join(Animate(m_TokeiHariSObj).TurnBy(kShortHandTurn, 3))
        .Then(this, [] { GoToScreen(kWoundClockScreen); });
}

void Room101Controller::TurnMirror() {
    SaveEvent(kMirrorTilted);
    // What it reflects is a picture on the glass, which comes into view with the tilt.
    m_MirrorReflectionObj->Show();
    // Made clear before the fade starts, or the picture would flash up at full strength. With
    // InQuad, half a second in, its alpha is 0.5 squared, or 0.25.
    m_MirrorReflectionObj->Get<MeshRenderer>()->color.a = 0;
    Animate(m_MirrorReflectionObj).FadeTo(1, 1).Easing(Ease::InQuad);
    Animate(m_MirrorObj).TurnBy(kMirrorTilt, 1).Then(this, [] { GoToScreen(kTiltedMirrorScreen); });
}

void Room101Controller::KaitenBook() {
    SaveEvent(kBookTurned);
    MoveBook(kBookOnEdge);
}

// The pose must hold both a position and angles, since both are dereferenced here. EndCinema comes
// at the end of the sequence, after 0.5 s of pause and 0.5 s of movement.
void Room101Controller::MoveBook(const Pose& pose) {
    StartCinema();
    Sequence()
        .Pause(0.5f)
        .Call(this, [] { PlaySound("PlayTakeBookSound"); })
        .Append(Animate(m_BookObj).MoveTo(*pose.position, 0.5f))
        .Join(Animate(m_BookObj).TurnTo(*pose.euler, 0.5f))
        .Then(this, EndCinema);
}

void Room101Controller::SetInitPosBook() {
    m_BookObj->SetPosition(m_BookPosBK);
    m_BookObj->SetRotation(m_BookRotateBK);
}

}  // namespace doors::r101
