/*
 * Plays a clip as one voice of the world's audio output, and judges its end by the world's clock
 * and the clip's length without asking the output.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace doors {
namespace {

AudioOutput& Output() { return *World::Current().services.audio; }

}  // namespace

DOORS_COMPONENT(AudioSource, FIELDS(clip, loop, playOnEnable, volume), OPERATIONS(Play, Stop));

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !GetNode().IsActive()) return;
    m_Voice = Output().Play(clip, Loudness(), loop);
    m_EndTime = World::Current().Time() + clip->seconds;
}

void AudioSource::Stop() {
    if (auto voice = std::exchange(m_Voice, {})) Output().Stop(*voice);
}

bool AudioSource::IsPlaying() const { return m_Voice && (loop || World::Current().Time() < m_EndTime); }

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (m_Voice) Output().SetVolume(*m_Voice, Loudness());
}

void AudioSource::SetMuted(bool muted) {
    m_Muted = muted;
    // Sends the new loudness, 0 when muted, to a playing voice; `volume` itself survives the
    // muting.
    SetVolume(volume);
}

}  // namespace doors
