/*
 * Passes each change of a volume slider straight on to the audio and to `App`. The audio
 * controllers are looked up on creation, the sliders take their places from `App` at the start,
 * and closing the board writes the values in `App` to the store.
 */
#include "core/audio/audio_mixer_controller.h"
#include "core/audio/audio_room_controller.h"
#include "core/core.h"
#include "engine/canvas/controls.h"
#include "engine/engine.h"

namespace doors {

// The volumes change as the sliders move, and are stored when the board closes.
class SoundBoard : public Pressable {
public:
    Ref<Slider> m_MusicVolumeSlider, m_EffectVolumeSlider;
    NodeRef m_CloseImageObj;

    void OnValueChangeMusicSlider(float volume) {
        App::musicVolume = volume;
        if (audioRoomController) audioRoomController->SetMusicVolume(volume);
    }
    void OnValueChangeSoundSlider(float volume) {
        audioMixerController->SetEffectVolume(volume);
        App::effectVolume = volume;
    }
    void OnCloseButton() { PressToClose(m_CloseImageObj, SaveVolumes); }

private:
    void OnCreate() override {
        audioMixerController = FindTagged(tag::kAudioMixerController)->Get<AudioMixerController>();
        // Finding no object is allowed: the reference stays null, and the music slider then
        // changes `App` alone. If there are several, the last one found is kept.
        for (const NodeRef& node : FindAllTagged(tag::kAudioRoomController))
            audioRoomController = node->Get<AudioRoomController>();
    }

    void Start() override {
        m_MusicVolumeSlider->SetValueSilently(App::musicVolume);
        m_EffectVolumeSlider->SetValueSilently(App::effectVolume);
    }

    // Static, as it takes the volumes from `App` and needs neither the sliders nor the board.
    static void SaveVolumes() {
        Store().SetFloat(Const::PlayerPrefsKey::MusicVolume, App::musicVolume);
        Store().SetFloat(Const::PlayerPrefsKey::EffectVolume, App::effectVolume);
        Store().Flush();
    }

    Ref<AudioMixerController> audioMixerController;
    // None on the title.
    Ref<AudioRoomController> audioRoomController;
};
DOORS_COMPONENT(SoundBoard, FIELDS(m_MusicVolumeSlider, m_EffectVolumeSlider, m_CloseImageObj),
                OPERATIONS(OnValueChangeMusicSlider, OnValueChangeSoundSlider, OnCloseButton));

}  // namespace doors
