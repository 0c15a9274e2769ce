#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"

namespace doors {

// Poses the notebook in hand and the big last key from the flags, and passes the room's messages on to its parts.
class Room107Controller : public RoomController {
public:
    NodeRef m_NoteBookTenitoruObj, m_BigLastKeyObj;
    Template m_EffSmokeBigLastKeyPrefab;
    // Where the smoke of the big last key rises, in the room.
    Vec3 m_BigLastKeySmokeAt{0};
    SoundRef m_DoronSound;

    Room107Controller() = default;

    void InitRoom() override;

    void UnDispNoteBook() { m_NoteBookTenitoruObj->Hide(); }
    void DispNoteBook() { m_NoteBookTenitoruObj->Show(); }
    void CheckEventNotePage();
    void StopHaguruma();
    void DispBigLastKey();
    void UnDispBigLastKey() { m_BigLastKeyObj->Hide(); }
    void PlayDoronSound();
    void PlayDoryokuSound();
    void StopDoryokuSound();
    void StartPlayNezumiNeruSound();
    void StopPlayNezumiNeruSound();

private:
    Routine CoDispBigLastKey();
};

}  // namespace doors
