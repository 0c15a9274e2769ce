#include "rooms/r118/controller.h"

namespace doors::r118 {

DOORS_COMPONENT(Room118Controller, BASE(RoomController),
                FIELDS(m_HintStarCloseObj, m_HintStarObj, m_DoorObj, m_KaidanSound, m_MonakaSound, m_TsumikiSound,
                       m_DekiruKaidanSound, m_OpenJigsawSound),
                OPERATIONS(UnDispHintStar, DispHintStar, DispHintStarForHint, ModosuHintStarForHint, AgaruKaidan,
                           OpenDoor, PlaySoundSmoke, PlaySoundMonaka, PlaySoundTsumiki, PlaySoundDekiruKaidan,
                           PlaySoundOpenJigsaw, ResetOneShotSaezuri, StopSaezuriSoundLoop));

namespace {

constexpr Vec3 kDoorOpen{0, -110, 0};
constexpr float kDoorTime = 1.5f;

}  // namespace

void Room118Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room118Controller::InitRoom() {
    for (NodeRef mechanism : Find("ShikakeObj")->Children()) mechanism->SendOptional("InitProc");
    m_DoorObj->SetRotation({1, 0, 0, 0});
    // The star shows only once the player has made it show, in this visit or in a hint.
    UnDispHintStar();
}

void Room118Controller::UnDispHintStar() {
    m_HintStarCloseObj->Show();
    m_HintStarObj->Hide();
}

void Room118Controller::DispHintStar() {
    SaveEvent(kHintStarShown);
    PlaySound("PlayOpenMemoSound");
    m_HintStarCloseObj->Hide();
    m_HintStarObj->Show();
}

void Room118Controller::DispHintStarForHint() {
    m_OnHintStar = m_HintStarObj->IsActiveSelf();
    m_HintStarCloseObj->Hide();
    m_HintStarObj->Show();
}

void Room118Controller::ModosuHintStarForHint() {
    m_HintStarCloseObj->SetActive(!m_OnHintStar);
    m_HintStarObj->SetActive(m_OnHintStar);
}

// The climb locks navigation from the tap on, and a second tap on the stairs meanwhile is ignored.
void Room118Controller::AgaruKaidan() {
    if (m_Climb.IsClimbing()) return;
    PlayAudioSound(m_KaidanSound);
    m_Climb.Start(*this, kLoftScreen);
}

// Also once the last key has been used and the room left before the end: the exit then opens again. A second tap
// while it opens is ignored.
void Room118Controller::OpenDoor() {
    if (std::exchange(m_OpeningDoor, true)) return;
    PlaySound("PlayOpenDoorSound");
    Animate(m_DoorObj).TurnToWorld(kDoorOpen, kDoorTime).Then(this, [this] {
        m_OpeningDoor = false;
        GoToScreen(kDoorOpenScreen);
        DispGameClear();
    });
}

}  // namespace doors::r118
