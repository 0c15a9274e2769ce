#pragma once

#include "core/core.h"
#include "core/room/floor_climb.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r118/names.h"

namespace doors::r118 {

// The house of sweets. It rebuilds the room from its flags through the mechanisms below "ShikakeObj", keeps the hint
// star on the wall, takes the player up the stairs, opens the exit and plays the room's own clips.
class Room118Controller : public RoomController {
public:
    NodeRef m_HintStarCloseObj, m_HintStarObj, m_DoorObj;
    SoundRef m_KaidanSound, m_MonakaSound, m_TsumikiSound, m_DekiruKaidanSound, m_OpenJigsawSound;

    void InitRoom() override;

    void UnDispHintStar();
    void DispHintStar();
    void DispHintStarForHint();
    void ModosuHintStarForHint();
    void AgaruKaidan();
    void OpenDoor();
    void PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }
    void PlaySoundSmoke() { PlayAudioSound(m_KaidanSound); }
    void PlaySoundMonaka() { PlayAudioSound(m_MonakaSound); }
    void PlaySoundTsumiki() { PlayAudioSound(m_TsumikiSound); }
    void PlaySoundDekiruKaidan() { PlayAudioSound(m_DekiruKaidanSound); }
    void PlaySoundOpenJigsaw() { PlayAudioSound(m_OpenJigsawSound); }
    void ResetOneShotSaezuri() { SendToShikake("ShikakeBird", "ResetOneShotSaezuri"); }
    void StopSaezuriSoundLoop() { SendToShikake("ShikakeBird", "StopSaezuriSoundLoop"); }

    bool IsOpeningDoor() const { return m_OpeningDoor; }

private:
    void OnCreate() override;
    bool IsBusy() const override { return m_Climb.IsClimbing() || m_OpeningDoor; }

    Ref<AudioSource> m_AudioSource;
    FloorClimb m_Climb{Color::Bytes(67, 46, 38)};
    bool m_OnHintStar = false, m_OpeningDoor = false;
};

}  // namespace doors::r118
