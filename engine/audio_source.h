#pragma once

#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace doors {

// Plays one clip at a time. It keeps its own time, so it behaves the same with no audio device.
class AudioSource : public Component {
public:
    SoundRef clip;
    bool loop = false;
    bool playOnEnable = false;

    // From the start, cutting off what it was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted);

    // The volume at the start; SetVolume changes it later.
    float volume = 1;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    float Loudness() const { return m_Muted ? 0 : volume; }

    std::optional<AudioOutput::Voice> m_Voice;
    double m_EndTime = 0;
    bool m_Muted = false;
};

}  // namespace doors
