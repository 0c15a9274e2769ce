#pragma once

#include "core/state/application_controller.h"
#include "core/state/tags.h"
#include "engine/audio_source.h"

namespace doors {

// One of the shared effects, by its operation name: "PlayLockKeySound". It cuts off the one before.
inline void PlaySound(std::string_view operation, Place place = Place::current()) {
    SendTo(tag::kAudioMixerController, operation, {}, place);
}

inline bool IsSoundOn() { return App::soundOn != Const::Sound::SOUND_OFF; }

// Plays a component's own source at the effect volume, unless the sound is switched off.
inline void PlayOwnSound(Ref<AudioSource> source) {
    if (!IsSoundOn()) return;
    source->SetVolume(App::effectVolume);
    source->Play();
}

inline void PlayOwnSound(Ref<AudioSource> source, SoundRef clip) {
    source->clip = std::move(clip);
    PlayOwnSound(source);
}

}  // namespace doors
