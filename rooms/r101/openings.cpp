// Drawers, doors and lids.
#include "rooms/r101/controller.h"

namespace doors::r101 {
namespace {

constexpr float kOpenTime = 0.8f;

// Starts the sound and the slide together and returns the tween, so a caller can chain a change of
// screen. The target is a fixed place on one axis, so pulling an open drawer leaves it where it
// is.
Tween Pull(NodeRef drawer, Slide slide, std::string_view sound) {
    PlaySound(sound);
    return Animate(drawer).MoveTo(slide.axis, slide.to, kOpenTime);
}

Tween Swing(NodeRef door, Vec3 angles, std::string_view sound, float seconds = kOpenTime) {
    PlaySound(sound);
    return Animate(door).TurnTo(angles, seconds);
}

}  // namespace

// The twelve buttons are one mesh, except while they have to light up one by one.
void Room101Controller::ShowSingleBirdButtons(bool single) {
    // Exactly one of the two is active, or the buttons would be drawn twice.
    m_ShikakeBunchoButtonGrpObj->SetActive(!single);
    m_ShikakeBunchoButtonKoObj->SetActive(single);
}

void Room101Controller::OpenShikakeBunchoHikidashi() {
    Pull(m_ShikakeBunchoHikidashiObj, kBirdDrawerSlide, "PlayShikakeSlideOpenSound").Then(this, [] {
        GoToScreen(kOpenBirdDrawerScreen);
    });
}

void Room101Controller::OpenSujiTanaHirakiObj() { Swing(m_SujiTanaHirakiObj, kCupboardSwing, "PlayOpenHirakidoSound"); }

void Room101Controller::OpenWallHiraki() { Swing(m_WallHirakiObj, kFlapDown, "PlayKaitenPictureSound"); }

void Room101Controller::OpenShoruiCaseHikidashi() {
    // The only opening in these functions that saves its own event.
    SaveEvent(kFileDrawerOpen);
    Pull(m_ShoruiCaseHikidashiObj, kFileDrawerSlide, "PlayOpenShoruiCaseSound");
}

void Room101Controller::OpenDeskHikidashi() { Pull(m_DeskHikidashiObj, kDeskDrawerSlide, "PlayOpenHikidashiSound"); }

void Room101Controller::OpenShikakeTakasaHikidashi() {
    Pull(m_ShikakeTakasaHikidashiObj, kStarDrawerSlide, "PlayOpenHikidashiSound");
}

// The clasp turns for 0.3 s, and after 0.2 s the lid follows for 1.2 s, 1.7 s in all. Both turns
// are relative, so the case must be closed at the start: a second run would turn them further.
void Room101Controller::OpenAttacheCaseFuta() {
    PlaySound("PlayOpenBoxSound");
    Sequence()
        .Append(Animate(m_AttacheCaseLockObj).TurnBy(kClaspSwing, 0.3f))
        .Pause(0.2f)
        .Call(this, [] { PlaySound("PlayOpenAtachecaseSound"); })
        .Append(Animate(m_AttacheCaseFutaObj).TurnBy(kCaseLidSwing, 1.2f))
        .Then(this, [] { GoToScreen(kOpenCaseScreen); });
}

void Room101Controller::OpenReizokoTobira() {
    // The exchange raises the flag and returns its old value, so opening an open fridge neither
    // moves the door nor repeats the sound. Closing mirrors this, without a sound.
    if (!std::exchange(m_OnOpenReizoko, true)) Swing(m_ReizokoTobiraObj, kFridgeSwing, "PlayOpenReizokoSound");
}

void Room101Controller::CloseReizokoTobira() {
    if (std::exchange(m_OnOpenReizoko, false)) Animate(m_ReizokoTobiraObj).TurnTo(kFront, kOpenTime);
}

void Room101Controller::OpenDoor() {
    // Shown before the door moves, so it is already there when the gap opens.
    m_FlashRoomObj->Show();
    Swing(m_DoorObj, {0, 110, 0}, "PlayOpenDoorSound", 1.5f).Then(this, [] {
        GoToScreen(kOpenExitScreen);
        DispGameClear();
    });
}

}  // namespace doors::r101
