#pragma once

#include <array>

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "engine/motion/tween.h"
#include "rooms/r121/names.h"
#include "units/pieces/refusal.h"

namespace doors::r121 {

// The laboratory. It keeps the brain-chip slots, rebuilds the room through the mechanisms below "ShikakeObj", opens
// the laboratory door, swaps the two renderings of the medicine-shelf buttons, plays the room's own clips and stages
// the clear picture.
class Room121Controller : public RoomController {
public:
    // Slot to chip 0 to 3, or kChipNashi. The chip mechanism reads and changes it too.
    static std::array<int, 4> m_ChipPos;

    NodeRef m_KenkyuDoorObj, m_SetItemPreparationObj, m_KusuriTanaHikidashiButtonGrpObj,
        m_KusuriTanaHikidashiButtonKoObj, m_JyomaeObj, m_CheeseKakeraObj;
    SoundRef m_SosoguWaterSound, m_BarubuSound, m_ShortBombSound, m_PutKobinSound, m_OpenDoorSound, m_RoboEyeSound,
        m_TetsuFutaOpenSound, m_HitRockSound, m_RoboGattaiSound, m_RiftUpHatchSound, m_PanelSlideSound,
        m_RoboAshiotoSound, m_DoorLampSound;

    Room121Controller() : RoomController({kChipPosKey}) {}

    static void SaveChipPos() { kChipPosKey.SaveDigits(m_ChipPos); }
    // A stored value that is not four slots of distinct chips counts as missing: every slot empty.
    static void LoadRoomData();

    void InitRoom() override;
    static void GiveBackLostChips();
    void OpenKenkyuDoor();
    void DispSetItemPreparation();
    void DispKusuriTanaButtonGrp();
    void UnDispKusuriTanaButtonGrp();
    void UnDispJyomae() { m_JyomaeObj->Hide(); }
    void SetClearScreenObject();
    // Back from a close-up that two views show, or from any view of the valve that they share, leads to the view
    // that it was entered from.
    void KeepWayBack();
    // A tap on a button of the light panel that stands beside the one in use leads to that panel's view, and is the
    // first press there once the view has come.
    void PressOnArrival(int button) { m_PressOnArrival = button; }
    void PressWaiting();

    void PlaySosoguWaterSound() { PlayAudio(m_SosoguWaterSound); }
    void PlayBaburuSound() { PlayAudio(m_BarubuSound); }
    void PlayShortBombSound() { PlayAudio(m_ShortBombSound); }
    void PlayPutKobinSound() { PlayAudio(m_PutKobinSound); }
    void PlayOpenDoorSound() { PlayAudio(m_OpenDoorSound); }
    void PlayRoboEyeSound() { PlayAudio(m_RoboEyeSound); }
    void PlayTetsuFutaOpenSound() { PlayAudio(m_TetsuFutaOpenSound); }
    void PlayHitRockSound() { PlayAudio(m_HitRockSound); }
    void PlayRoboGattaiSound() { PlayAudio(m_RoboGattaiSound); }
    void PlayRiftUpHatchSound() { PlayAudio(m_RiftUpHatchSound); }
    void PlayPanelSlideSound() { PlayAudio(m_PanelSlideSound); }
    void PlayRoboAshiotoSound() { PlayAudio(m_RoboAshiotoSound); }
    void PlayDoorLampSound() { PlayAudio(m_DoorLampSound); }

private:
    void OnCreate() override;
    void PlayAudio(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }

    Ref<AudioSource> m_AudioSource;
    // Per place that two views lead to: the view that the player last came into it from.
    std::array<int, 3> m_EnteredFrom{};
    // The button, from 1, that the view on its way is to press; 0 for none.
    int m_PressOnArrival = 0;
};

}  // namespace doors::r121
