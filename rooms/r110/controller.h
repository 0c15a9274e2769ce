#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "engine/draw/sky.h"
#include "rooms/r110/daytime.h"

namespace doors::r110 {

// The seaside house. It sets the time of day, rebuilds its own parts from the flags, runs the doors and both exits,
// plays the room's own sounds and passes the screens' messages on to the mice and mechanisms, which restore
// themselves.
class Room110Controller : public RoomController {
public:
    NodeRef m_WoodDeckDoorObj, m_DoorObj, m_DoorShikakeCoverObj, m_FlashRoomObj, m_NawaBashigoLockerObj;
    NodeRef m_CharaNezumiBlueObj, m_CharaNezumiPinkObj;
    NodeRef m_HotCakeTowerObj, m_SetItemBookObj, m_SetItemCakeObj;
    PictureRef m_CakeTexture, m_CakeMaruTexture;
    NodeRef m_FumiDaiObj, m_KikyuObj, m_KikyuMaeObj;
    Template m_EffShinyStarPrefab, m_EffRainPrefab;
    NodeRef m_CrackerTsukattaObj, m_GetItemLastKeyObj, m_SetItemNawaBashigoObj, m_HanabiObj;
    Ref<SkyMaterial> m_SkyBoxMaterialAsa, m_SkyBoxMaterialHiru, m_SkyBoxMaterialYugata, m_SkyBoxMaterialYoru;
    Ref<WaterRenderer> m_SeaMeshRenderer;
    SoundRef m_SetButterSound, m_CrackerSound, m_OriruHashigoSound, m_OvenChinSound;
    // Heard when the time of day moves on in play, wherever the player stands, and when the pink mouse goes back to
    // its sofa: the balloon's burner at noon, a low chime and the mouse's patter at night.
    SoundRef m_NoonSound, m_NightSound, m_PatterSound;

    void InitRoom() override;

    // The time of day as the flags have it, quietly, on entering.
    void SetHaikei();
    void SetMorning();
    // The time of day moving on while the player plays: as on entering, and heard.
    void MorningToNoon();
    void NoonToEvening();
    void EveningToNight();
    void SetSkyBox();
    void SetSeaColor();
    void SetTokei() { RoomObject(kClockPath)->Send("SetTokei"); }
    void DeleteEffshinyStar() { DestroyCopy(m_EffShinyStarObj); }
    void DeleteEffRain() { DestroyCopy(m_EffRainObj); }

    void OpenWoodDeckDoor();
    void OpenDoorShikakeCover();
    void OpenDoorNawaBashigo();
    void OpenDoor();
    void OriruNawaBashigo();

    void KubaruHotCake() { m_CharaNezumiBlueObj->Send("KubaruHotCake"); }
    void UketoruMiton() { m_CharaNezumiBlueObj->Send("UketoruMiton"); }
    void ModosuNezumiFromShikakeSaikoro();
    void NezumiMoveSofa();
    void KeepWayBackFromLock();
    void NezumiMiseruCracker() { m_CharaNezumiPinkObj->Send("MiseruCracker"); }
    void DispStarButtonGRP() { RoomObject(kStarCookiePath)->Send("DispStarButtonGRP"); }
    void DispHotCakeTower() { m_HotCakeTowerObj->Show(); }
    void DispSetItemBook();
    void DispSetItemCake();
    void ChangeCakeTexture() { m_SetItemCakeRenderer->picture = m_CakeMaruTexture; }
    void DispCrackerTsukatta();
    void UnDispGetItemLastKey() { m_GetItemLastKeyObj->Hide(); }
    void DispSetItemNawaBashigo() { m_SetItemNawaBashigoObj->Show(); }
    void DispHanabi() { m_HanabiObj->Show(); }

    void PlaySetButterSound() { PlaySound(m_SetButterSound); }
    void PlayCrackerSound() { PlaySound(m_CrackerSound); }
    void PlayOriruHashigoSound() { PlaySound(m_OriruHashigoSound); }
    void PlayOvenChinSound() { PlaySound(m_OvenChinSound); }

    // The live copies of the weather, for tests.
    NodeRef RainNow() const { return m_EffRainObj; }
    NodeRef GlitterNow() const { return m_EffShinyStarObj; }

private:
    void OnCreate() override;
    void ShowNoon();
    void ShowEvening();
    void ShowNight();
    void PlaySound(const SoundRef& clip) {
        if (clip) PlayOwnSound(m_AudioSource, clip);
    }
    void DestroyCopy(NodeRef& copy);
    NodeRef MakeCopy(const Template& effect, Vec3 at, Vec3 euler);
    // The front door swings from shut to open, whichever word opened it.
    void SwingDoor(std::function<void()> then);

    Ref<MeshRenderer> m_SetItemCakeRenderer;
    Ref<AudioSource> m_AudioSource;
    Ref<SkyBox> m_SkyBox;
    NodeRef m_EffShinyStarObj, m_EffRainObj;
    Tween m_DoorSwing;
};

}  // namespace doors::r110
