#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"

namespace doors {

// Each mechanism restores itself from the flags; the controller keeps the clock book, the exit and the room's own
// sounds, and passes the room's messages on to its mechanisms.
class Room109Controller : public RoomController {
public:
    NodeRef m_TokeiBookObj, m_FlashRoomObj, m_DoorObj;
    SoundRef m_HagurumaSound, m_MoeruSound, m_CompactKeySound, m_KaidanSound, m_KaraburiKeySound;

    void InitRoom() override;

    void TakeTokeiBook();
    void ModosuTokeiBook();
    void TakeTokeiBookForHint() { PoseBook(true); }
    void ModosuTokeiBookForHint() { PoseBook(false); }
    void RestoreStatusTokeiBookForHint() { PoseBook(m_OnTakeBook); }
    void OpenDoor();

    void DispCupButtonGrp();
    void StopAnimeDowsing();
    void UnDispNezumiKoma();
    void CloseDeskGameHikidashi();
    void DispCompactKeyUgokanai();

    void PlaySoundHaguruma() { PlaySound(m_HagurumaSound); }
    void PlaySoundMoeru() { PlaySound(m_MoeruSound); }
    void PlayOpenCompactKeySound() { PlaySound(m_CompactKeySound); }
    void PlayKaidanSound() { PlaySound(m_KaidanSound); }
    void PlayKaraburiKeySound() { PlaySound(m_KaraburiKeySound); }

    bool IsBookTaken() const { return m_OnTakeBook; }

private:
    // Where the book stands in the scene, before anyone can move it.
    void Start() override;
    void PoseBook(bool taken);
    void PlaySound(const SoundRef& clip);
    void ShowEnding();

    Vec3 m_TokeiBookPosBK{0};
    Quat m_TokeiBookRotateBK{1, 0, 0, 0};
    bool m_OnTakeBook = false;
    // The door swings once; a room entered after the way out stands open.
    bool m_OnOpenDoor = false, m_OnSwingDoor = false;
};

}  // namespace doors
