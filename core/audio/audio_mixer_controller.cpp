/*
 * Registers a clip field and a play operation for each shared effect, and plays them through one
 * audio source. The operation's name is also the key of the clip map, which is how a clip loaded
 * into a field is found again when its operation is called. The volume and the muting belong to
 * the source, so they hold for all effects alike.
 */
#include "core/audio/audio_mixer_controller.h"

#include "core/common/sound.h"
#include "engine/engine.h"

namespace doors {

namespace {

// clang-format off
constexpr const char* kEffects[] = {
    "ClickStage", "Tap", "GetItem", "ButtonTap", "UnlockKey", "LockKey", "BookTurnPage", "OpenMemo", "OpenShikake",
    "OpenDoor", "OpenHikidashi", "OpenHirakido", "OpenBox", "OpenShoji", "SetParts", "Switch", "SetItem", "DoorKnock",
    "CloseNezumiDoor", "ShikakeSlideOpen", "OpenReizoko", "KaitenPicture", "Neji", "OpenAtachecase",
    "PushPictureSideButton", "SetPictureSideButton", "OpenFastener", "UseWrench", "MoveSofa", "OpenShoruiCase",
    "CardReader", "Zenmai", "Scratch", "SosoguOyu", "MameIreru", "CoffeeHiku", "OpenTableGalss", "OpenCork",
    "WaruKagami1", "WaruKagami2", "Obake", "OpenPresentBox", "OpenTakarabako", "OpenPanel", "TakeBook",
    "OpenKinzokuDoor"};
// clang-format on

void AddEffects(ClassBuilder<AudioMixerController>& builder) {
    // "Tap" gives the operation PlayTapSound and the field m_TapSound. The inner functions copy
    // the name, because they are called long after this one has returned.
    auto add = [&builder](const std::string& operation, const std::string& field) {
        // Indexing creates an empty clip on first access, so the field has something to refer to.
        builder.FieldAt(field, [operation](AudioMixerController& self) -> SoundRef& { return self.clips[operation]; });
        builder.OperationAs(operation, [operation](AudioMixerController& self) { self.Play(operation); });
    };
    for (const char* effect : kEffects) add(fmt::format("Play{}Sound", effect), fmt::format("m_{}Sound", effect));
    // These two have field names that do not follow from their operation names, so they are spelt
    // out.
    add("PlaySystemButtonTapSound", "m_TapSystemButtonSound");
    add("PlayOpenHirakidoSound2", "m_OpenHirakido2Sound");
}

}  // namespace

DOORS_COMPONENT(AudioMixerController, AddEffects(builder),
                OPERATIONS(InitSoundVolume, SetEffectVolume, MuteSoundVolume, UnmuteSoundVolume),
                builder.Operation("SetEffectVolumeValue", &Self::SetEffectVolume));

// The source holds one clip at a time, so the clip must be set before playing. A name with no clip
// yet adds an empty one to the map.
void AudioMixerController::Play(const std::string& operation) {
    Source()->clip = clips[operation];
    Source()->Play();
}

void AudioMixerController::InitSoundVolume() {
    // The volume is set even when the sound is off, so unmuting later needs only the flag.
    Source()->SetMuted(!IsSoundOn());
    SetEffectVolume(App::effectVolume);
}

}  // namespace doors
