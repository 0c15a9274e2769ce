/*
 * Takes messages by name and either sends them on to other objects of the room, found by path, or
 * works its own two nodes. InitRoom sets the picture from the saved flags, and later messages
 * change it. Three of the sound messages first check a flag and do nothing while it is unset, so
 * their senders need not check it themselves.
 */
#include "rooms/r107/controller.h"

#include "rooms/r107/names.h"

namespace doors {

using namespace r107;

DOORS_COMPONENT(Room107Controller, BASE(RoomController),
                FIELDS(m_NoteBookTenitoruObj, m_BigLastKeyObj, m_EffSmokeBigLastKeyPrefab, m_BigLastKeySmokeAt,
                       m_DoronSound),
                OPERATIONS(UnDispNoteBook, DispNoteBook, CheckEventNotePage, StopHaguruma, DispBigLastKey,
                           UnDispBigLastKey, PlayDoronSound, PlayDoryokuSound, StopDoryokuSound,
                           StartPlayNezumiNeruSound, StopPlayNezumiNeruSound));

namespace {
constexpr int kBigLastKeyScreen = 500;
}

void Room107Controller::InitRoom() {
    UnDispNoteBook();
    ShowByEvent({{m_BigLastKeyObj, Once(kBigKeyShown)}});
}

void Room107Controller::CheckEventNotePage() {
    if (Until(kPageSet)) SaveEvent(kPageSet);
}

void Room107Controller::StopHaguruma() { Find(kHagurumaPath)->Send("StopKaitenHaguruma"); }

void Room107Controller::PlayDoronSound() { PlayOwnSound(Get<AudioSource>(), m_DoronSound); }

void Room107Controller::PlayDoryokuSound() {
    if (Once(kPowerOn)) Find(kDoryokuPath)->Send("PlaySoundDoryoku");
}

void Room107Controller::StopDoryokuSound() { Find(kDoryokuPath)->Send("StopSoundDoryoku"); }

void Room107Controller::StartPlayNezumiNeruSound() {
    if (Once(kGateRaised)) Find(kNezumiPath)->Send("StartPlayNeruSound");
}

void Room107Controller::StopPlayNezumiNeruSound() {
    if (Once(kGateRaised)) Find(kNezumiPath)->Send("StopPlayNeruSound");
}

// Smoke and sound start at once, the key appears after 0.5 s, and the screen changes after 1.5 s
// in all. kBigKeyShown is not saved here, and InitRoom goes by that flag alone.
void Room107Controller::DispBigLastKey() {
    NodeRef smoke = Instantiate(m_EffSmokeBigLastKeyPrefab, &GetNode());
    smoke->SetPosition(m_BigLastKeySmokeAt);
    PlayDoronSound();
    Run(CoDispBigLastKey());
}

Routine Room107Controller::CoDispBigLastKey() {
    co_await Seconds(0.5f);
    m_BigLastKeyObj->Show();
    co_await Seconds(1);
    GoToScreen(kBigLastKeyScreen);
}

}  // namespace doors
