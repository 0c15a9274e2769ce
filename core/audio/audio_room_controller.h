#pragma once

#include "engine/audio_source.h"

namespace doors {

// Plays a room's music, which is the clip of the audio source beside it.
class AudioRoomController : public Component {
public:
    void PlayMusicGameStart();
    void PlayMusic();
    void StopMusic() { Source()->Stop(); }
    void SetMusicVolume(float volume) { Source()->SetVolume(volume); }
    void MuteSoundVolume();
    void UnmuteSoundVolume();
    void FadeOut() { Run(CoFadeOut()); }

private:
    Ref<AudioSource> Source() const { return Get<AudioSource>(); }
    Routine CoFadeOut();
};

}  // namespace doors
