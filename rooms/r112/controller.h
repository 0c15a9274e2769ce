#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r112/names.h"

namespace doors::r112 {

// The sushi restaurant. The mechanisms below "ShikakeObj" and the mouse restore themselves; the controller poses
// what it owns, runs the lantern slide and the exit door, and plays the room's own sounds.
class Room112Controller : public RoomController {
public:
    NodeRef m_SetItemSushiPartsObj, m_ChotinSlideObj, m_SetItemKifudaObj, m_DoorObj, m_FlashRoomObj, m_NekoOkimonoObj;
    SoundRef m_SmokeSound, m_InsertCoinSound, m_OpenDoorSound, m_OpenSuisoShojiSound;

    void InitRoom() override;

    void DispSushiParts() { m_SetItemSushiPartsObj->Show(); }
    void OpenChotinSlide();
    void DispSetItemKifuda() { m_SetItemKifudaObj->Show(); }
    void SetDownPosNekoOkimono();
    // Opens the exit and clears the room. Once the last key has turned, it does so again on every call until the
    // room is cleared, so that a player who left while the door slid still gets out.
    void OpenDoor();

    void PlayOpenDoorSound() { PlaySound(m_OpenDoorSound); }
    void PlaySmokeSound() { PlaySound(m_SmokeSound); }
    void PlayInsertCoinSound() { PlaySound(m_InsertCoinSound); }
    void PlayOpenSuisoShojiSound() { PlaySound(m_OpenSuisoShojiSound); }

private:
    void OnCreate() override;
    void PlaySound(const SoundRef& clip) { PlayOwnSound(m_AudioSource, clip); }

    Ref<AudioSource> m_AudioSource;
    Tween m_DoorSlide;
};

}  // namespace doors::r112
