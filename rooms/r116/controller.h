#pragma once

#include <vector>

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r116/names.h"

namespace doors::r116 {

// The winter house. The mechanisms below "ShikakeObj" restore themselves; the controller keeps the clue variant,
// makes and removes the two mice, the fires and the kettle's steam, and carries the player into the globe and back
// behind a white fade.
class Room116Controller : public RoomController {
public:
    // The clue variant of this play of the room, 0 to 2. It outlives the room scene.
    static int nezumiNazo;

    NodeRef m_KageDanroObj, m_HintDonutsObj, m_DoorObj, m_SgIeDoorObj, m_ClearYukidarumaEyeObj;
    // The clue picture on the kitchen's drawer, one for each variant.
    NodeRef m_HintSujiObj;
    std::vector<PictureRef> m_HintSujiTexture = std::vector<PictureRef>(kVariants);
    // The opened three-digit box's wheels, one row for each variant's code.
    std::vector<NodeRef> m_DigitCodesObj;
    Template m_EffDanroFirePrefab, m_EffTakibiFirePrefab, m_EffYakanSteamPrefab, m_EffKoriSteamPrefab,
        m_EffSnowClearScreenPrefab, m_CharaNezumiPinkPrefab, m_CharaNezumiBluePrefab;
    SoundRef m_FireSound, m_ThankYouSound, m_CocoaSosoguSound, m_GateSound;

    Room116Controller() : RoomController({kVariantKey}) {}

    void InitRoom() override;

    void DispCharaNezumiPink();
    void DeleteCharaNezumiPink() { Delete(m_CharaNezumiPinkObj); }
    void DispCharaNezumiBlue();
    void DeleteCharaNezumiBlue() { Delete(m_CharaNezumiBlueObj); }
    void DispEffDanroFire() { m_EffDanroFireObj = Make(m_EffDanroFirePrefab, {10.213f, 0.482f, -0.142f}); }
    void DeleteEffDanroFire() { Delete(m_EffDanroFireObj); }
    void DispEffTakibiFire() { m_EffTakibiFireObj = Make(m_EffTakibiFirePrefab, {42.114f, 0.109f, 1.144f}); }
    void DeleteEffTakibiFire() { Delete(m_EffTakibiFireObj); }
    void DispEffYakanSteam() { m_EffYakanSteamObj = Make(m_EffYakanSteamPrefab, {42.2046f, 0.7352f, 1.3228f}); }
    void DeleteEffYakanSteam() { Delete(m_EffYakanSteamObj); }
    void DeleteEffSnowClearScreen() { Delete(m_EffSnowClearScreenObj); }

    void FireDanro();
    void FireTakibi();
    // The kettle boils on the bonfire, and the view moves to it.
    void WakasuOyu();
    // Hot water over the pink mouse's ice: it thaws and walks home.
    void TokasuNezumiKori();
    void OpenSgIeDoor();
    void MoveSnowGlobe();
    void MoveGate();
    void OpenDoor();
    void SetClearScreenObject();

    // What screens ask of the mice, which may not exist when the screen is made.
    // The fireplace wall shows the five log pictures whole, so arriving there counts as seeing each of them.
    void MiruLogPictures();
    void KoottaNezumi() { SendToOptional(tag::kCharaNezumi, "KoottaNezumi"); }
    void WatasuCocoa() { SendToOptional(tag::kCharaNezumi, "WatasuCocoa"); }
    void WatasuHotCake() { SendToOptional(tag::kCharaNezumi, "WatasuHotCake"); }
    void StartWalkBlue() { SendToOptional(tag::kCharaNezumiBlue, "StartWalk"); }
    void WatashitaMemo() { SendToOptional(tag::kCharaNezumiBlue, "WatashitaMemo"); }

    void PlaySoundThankYou() { PlaySound(m_ThankYouSound); }
    void PlaySoundCocoaSosogu() { PlaySound(m_CocoaSosoguSound); }
    void PlaySoundGate() { PlaySound(m_GateSound); }

    // The variant of a stored value: one outside 0 to 2 counts as none.
    static std::optional<int> StoredVariant();
    static int ClueEvent() { return kFigure1Lifted + nezumiNazo; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlaySound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }
    NodeRef Make(const Template& source, Vec3 at, Vec3 euler = Vec3(0));
    static void Delete(NodeRef& instance);
    // Over 2.5 s to white, then `across`, then a second's pause and 1.5 s back; the overlay is hidden at the end.
    Routine CoWhiteFade(std::function<void()> across, std::function<void()> atHalfSecond);
    void EndFade();

    Ref<AudioSource> m_AudioSource;
    NodeRef m_EffDanroFireObj, m_EffTakibiFireObj, m_EffYakanSteamObj, m_EffSnowClearScreenObj, m_CharaNezumiPinkObj,
        m_CharaNezumiBlueObj;
    RoutineHandle m_Fade;
    bool m_DoorOpening = false;
};

}  // namespace doors::r116
