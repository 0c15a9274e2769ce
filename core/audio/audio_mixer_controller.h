#pragma once

#include "engine/audio_source.h"

namespace doors {

// Plays the shared effects through the one audio source beside it. Each has an operation "Play...Sound" and a clip
// field "m_...Sound".
class AudioMixerController : public Component {
public:
    // By operation name.
    std::map<std::string, SoundRef> clips;

    void Play(const std::string& operation);
    void InitSoundVolume();
    void SetEffectVolume(float volume) { Source()->SetVolume(volume); }
    void MuteSoundVolume() { Source()->SetMuted(true); }
    void UnmuteSoundVolume() { Source()->SetMuted(false); }

private:
    Ref<AudioSource> Source() const { return Get<AudioSource>(); }
};

}  // namespace doors
