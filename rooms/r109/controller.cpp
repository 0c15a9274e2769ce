/*
 * Keeps the room-wide state of a book, which moves between its resting pose and a held one, and of
 * a door whose swing leads to the ending. Start records the book's resting pose, which putting it
 * back relies on, and InitRoom poses the door from the saved kDoorOpen event. Several operations
 * only pass a message on to the room object that does the work.
 */
#include "rooms/r109/controller.h"

#include "rooms/r109/names.h"

namespace doors {

using namespace r109;

DOORS_COMPONENT(Room109Controller, BASE(RoomController),
                FIELDS(m_TokeiBookObj, m_FlashRoomObj, m_DoorObj, m_HagurumaSound, m_MoeruSound, m_CompactKeySound,
                       m_KaidanSound, m_KaraburiKeySound),
                OPERATIONS(TakeTokeiBook, ModosuTokeiBook, TakeTokeiBookForHint, ModosuTokeiBookForHint,
                           RestoreStatusTokeiBookForHint, OpenDoor, DispCupButtonGrp, StopAnimeDowsing,
                           UnDispNezumiKoma, CloseDeskGameHikidashi, DispCompactKeyUgokanai, PlaySoundHaguruma,
                           PlaySoundMoeru, PlayOpenCompactKeySound, PlayKaidanSound, PlayKaraburiKeySound));

namespace {

// The book as the player holds it, in the controller's space.
const Vec3 kBookTakenAt{-7.96f, 10.47f, -8.4f}, kBookTakenEuler{0, 97, 0};
const Vec3 kDoorOpenEuler{0, 110, 0};
constexpr float kDoorTime = 1.5f;

}  // namespace

void Room109Controller::Start() {
    // Must be read before the book is first taken, or the held pose would become the one it is put
    // back to.
    m_TokeiBookPosBK = m_TokeiBookObj->Position();
    m_TokeiBookRotateBK = m_TokeiBookObj->Rotation();
}

void Room109Controller::InitRoom() {
    bool out = Once(kDoorOpen);
    m_FlashRoomObj->SetActive(out);
    // An open door is posed at once, without swing or sound, and the next OpenDoor goes straight
    // to the ending.
    if (out) m_DoorObj->SetWorldRotation(FromEuler(kDoorOpenEuler));
    m_OnOpenDoor = out;
}

void Room109Controller::PoseBook(bool taken) {
    if (taken) {
        m_TokeiBookObj->SetPosition(kBookTakenAt);
        m_TokeiBookObj->SetEuler(kBookTakenEuler);
    } else {
        m_TokeiBookObj->SetPosition(m_TokeiBookPosBK);
        m_TokeiBookObj->SetRotation(m_TokeiBookRotateBK);
    }
}

void Room109Controller::TakeTokeiBook() {
    if (m_OnTakeBook) return;
    m_OnTakeBook = true;
    // Qualified because the member PlaySound, which takes a clip, hides the free function that
    // takes a name.
    doors::PlaySound("PlayTakeBookSound");
    PoseBook(true);
}

void Room109Controller::ModosuTokeiBook() {
    m_OnTakeBook = false;
    PoseBook(false);
}

// The key is used up before the door swings, so once the way out is open a tap plays the ending again, without a
// second swing; a tap during the swing is dropped.
void Room109Controller::OpenDoor() {
    if (m_OnSwingDoor) return;
    if (m_OnOpenDoor) return ShowEnding();
    m_OnSwingDoor = true;
    m_FlashRoomObj->Show();
    doors::PlaySound("PlayOpenDoorSound");
    // A world turn, like the one in InitRoom, so that both reach the same pose from
    // kDoorOpenEuler.
    Animate(m_DoorObj).TurnToWorld(kDoorOpenEuler, kDoorTime).Then(this, [this] {
        // The flags change only when the swing has ended, so m_OnOpenDoor never means a door still
        // moving.
        m_OnSwingDoor = false;
        m_OnOpenDoor = true;
        ShowEnding();
    });
}

void Room109Controller::ShowEnding() {
    GoToScreen(kClearScreen);
    DispGameClear();
}

void Room109Controller::DispCupButtonGrp() { RoomObject(kCupButtonPath)->Send("DispButtonGrp"); }
void Room109Controller::StopAnimeDowsing() { RoomObject(kDowsingPath)->Send("StopAnimeDowsing"); }
void Room109Controller::UnDispNezumiKoma() { RoomObject(kNekoPath)->Send("UnDispNezumiKoma"); }
void Room109Controller::CloseDeskGameHikidashi() { RoomObject(kMazePath)->Send("CloseHikidashi"); }
void Room109Controller::DispCompactKeyUgokanai() { RoomObject(kCompactKeyPath)->Send("DispCompactKeyUgokanai"); }

void Room109Controller::PlaySound(const SoundRef& clip) { PlayOwnSound(Get<AudioSource>(), clip); }

}  // namespace doors
