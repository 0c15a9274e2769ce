// Drawers, doors and lids.
#include "core/navigation/panel_wall.h"
#include "rooms/r101/controller.h"

namespace doors::r101 {
namespace {

constexpr float kOpenTime = 0.8f;

Tween Pull(const Slide& drawer, std::string_view sound) {
    PlaySound(sound);
    return drawer.Open(kOpenTime);
}

Tween Swing(const Hinge& door, std::string_view sound, float seconds = kOpenTime) {
    PlaySound(sound);
    return door.Open(seconds);
}

}  // namespace

// The twelve buttons are one mesh, except while they have to light up one by one.
void Room101Controller::ShowSingleBirdButtons(bool single) {
    m_ShikakeBunchoButtonGrpObj->SetActive(!single);
    m_ShikakeBunchoButtonKoObj->SetActive(single);
}

void Room101Controller::OpenShikakeBunchoHikidashi() {
    Pull(m_ShikakeBunchoHikidashiObj, "PlayShikakeSlideOpenSound").Then(this, [] {
        GoToScreen(kOpenBirdDrawerScreen);
    });
}

void Room101Controller::OpenSujiTanaHirakiObj() { Swing(m_SujiTanaHirakiObj, "PlayOpenHirakidoSound"); }

void Room101Controller::OpenWallHiraki() { Swing(m_WallHirakiObj, "PlayKaitenPictureSound"); }

void Room101Controller::OpenShoruiCaseHikidashi() {
    SaveEvent(kFileDrawerOpen);
    Pull(m_ShoruiCaseHikidashiObj, "PlayOpenShoruiCaseSound");
}

void Room101Controller::OpenDeskHikidashi() { Pull(m_DeskHikidashiObj, "PlayOpenHikidashiSound"); }

void Room101Controller::OpenShikakeTakasaHikidashi() { Pull(m_ShikakeTakasaHikidashiObj, "PlayOpenHikidashiSound"); }

void Room101Controller::OpenAttacheCaseFuta() {
    PlaySound("PlayOpenBoxSound");
    Sequence()
        .Append(m_AttacheCaseLockObj.TurnOpen(0.3f))
        .Pause(0.2f)
        .Call(this, [] { PlaySound("PlayOpenAtachecaseSound"); })
        .Append(m_AttacheCaseFutaObj.TurnOpen(1.2f))
        .Then(this, [] {
            // The case lies before two walls: the open case leads back to the one from which its lock was reached.
            FindTagged(tag::kPanelWall)->Get<PanelWall>()->ChangeKeyBackScreenTable(kCaseLockScreen, kOpenCaseScreen);
            GoToScreen(kOpenCaseScreen);
        });
}

void Room101Controller::OpenReizokoTobira() {
    if (!std::exchange(m_OnOpenReizoko, true)) Swing(m_ReizokoTobiraObj, "PlayOpenReizokoSound");
}

void Room101Controller::CloseReizokoTobira() {
    if (!std::exchange(m_OnOpenReizoko, false)) return;
    m_ReizokoTobiraObj.Close(kOpenTime).Then(this, [] { PlaySound("PlayCloseNezumiDoorSound"); });
}

void Room101Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    Swing(m_DoorObj, "PlayOpenDoorSound", 1.5f).Then(this, [] {
        GoToScreen(kOpenExitScreen);
        DispGameClear();
    });
}

}  // namespace doors::r101
