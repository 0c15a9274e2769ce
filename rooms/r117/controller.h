#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"

namespace doors {

// Rebuilds the ninja house from its flags, takes the player between its floors, and passes the scrolls' and the
// doors' messages on.
class Room117Controller : public RoomController {
public:
    NodeRef m_SetItemKanzashiObj, m_KakejikuObj, m_KakushiKakejikuObj;
    SoundRef m_SmokeSound, m_OriruHashigoSound, m_OpenKakejikuSound;

    void InitRoom() override;

    void PlayAudioSound(SoundRef clip);
    void PlaySoundSmoke() { PlayAudioSound(m_SmokeSound); }
    void PlaySoundOpenKakejiku() { PlayAudioSound(m_OpenKakejikuSound); }

    // Down to the basement and up to the loft, and back from each.
    void OriruHashigo();
    void AgaruNawaHashigo();
    void NoboruHashigo();
    void OriruNawaHashigo();
    bool IsClimbing() const { return m_Climb.IsClimbing(); }

    void DispSetItemKanzashi();
    void OpenClearFusuma();

protected:
    void OnCreate() override;

private:
    void Climb(int screenNo, float rise);

    Ref<AudioSource> m_AudioSource;
    FloorClimb m_Climb{Color::Bytes(182, 103, 104)};
};

}  // namespace doors
