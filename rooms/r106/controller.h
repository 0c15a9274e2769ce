#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r106/names.h"

namespace doors::r106 {

// The cabin kitchen. It rebuilds the room from its flags and runs the short scenes: the window, the fan, the
// fireplace, the last key and the door. The mechanisms below "ShikakeObj" and the mouse restore themselves.
class Room106Controller : public RoomController {
public:
    // The two pick-ups that the room's own scenes move or take; the others are the core's to hide.
    NodeRef m_GetItemJigsaw1Obj, m_GetItemLastKeyObj;
    NodeRef m_MadoGlassKumoriObj, m_MadoGlassKumoriToruObj, m_MadoGlassHintObj;
    NodeRef m_DanroSakuObj, m_DanroSakuBoltObj, m_EffKamaFireObj, m_AnimeItemHikakiBoObj;
    // The fence as it lies on the floor once it is off.
    NodeRef m_DanroSakuDownObj;
    Template m_EffSmokePrefab;
    NodeRef m_HatObj, m_FlashRoomObj, m_DoorObj;
    NodeRef m_KonroFireObj, m_OpenBookObj, m_OpenBookAnswerObj, m_DinnerSetObj;
    SoundRef m_MadoFukuSound, m_KidoTabletSound, m_SetBaketsuSound, m_KitchenGasSwitchSound, m_NabeZairyoSound,
        m_KanseiBeefStewSound, m_MizuKakeruSound, m_JyagutiWaterSound;

    void InitRoom() override;

    void UnDispGetItemBaketsuWater() { RoomObject(kBucketPath)->Send("UnDispBaketsuWater"); }
    void MoveHat();
    void MoveHatForHint();
    void ModosuHat();
    void DispMadoGlassHint() { Run(CoDispMadoGlassHint()); }
    void StartFanAndDropJigsaw();
    void HazusuDanroSakuBolt();
    void HazusuDanroSaku();
    void KesuDanroFire();
    void StopDanroFireSound() { RoomObject(kFireSoundPath)->Send("StopDanroFireSound"); }
    void GetLastKeyWithHikakiBo() { Run(CoGetLastKeyWithHikakiBo()); }
    void OpenDoor();
    void DispKonroFire();
    void PlayKitchenGasSwitchSound() { PlayEffectSound(m_KitchenGasSwitchSound); }
    void UgokasuNabeFuta() { RoomObject(kMousePath)->Send("UgokasuNabeFuta"); }
    void NezumiMukuNabe() { RoomObject(kMousePath)->Send("NezumiMukuNabe"); }
    void NezumiMukuShomen() { RoomObject(kMousePath)->Send("SetStatusTaiki"); }
    void DispOpenBook();
    // The bin and the toolbox are each seen from two walls: opened from its lock, each leads back to the wall from
    // which the lock was reached.
    void KeepWayBackFromLock();
    void UnDispOpenBook() { m_OpenBookObj->Hide(); }
    void DispOpenBookForHint() { m_OpenBookObj->Show(); }
    void DispOpenBookForAnswer() { m_OpenBookAnswerObj->Show(); }
    void UnDispOpenBookForAnswer() { m_OpenBookAnswerObj->Hide(); }
    void DispDinnerSet() { m_DinnerSetObj->Show(); }
    void PlayTabletSound() { PlayEffectSound(m_KidoTabletSound); }
    void PlaySetBaketsuSound() { PlayEffectSound(m_SetBaketsuSound); }
    void PlayNabeZairyoSound() { PlayEffectSound(m_NabeZairyoSound); }
    void PlayKanseiBeefStewSound() { PlayEffectSound(m_KanseiBeefStewSound); }
    void PlayMizuKakeruSound() { PlayEffectSound(m_MizuKakeruSound); }
    void PlayJyagutiWaterSound() { PlayEffectSound(m_JyagutiWaterSound); }

private:
    void OnCreate() override;
    void PlayEffectSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }

    Routine CoDispMadoGlassHint();
    Routine CoDropJigsaw();
    Routine CoGetLastKeyWithHikakiBo();

    Ref<AudioSource> m_AudioSource;
    // The hat comes back to where the scene stands it on every visit.
    Vec3 m_HatPosBK{0};
    Quat m_HatRotateBK{1, 0, 0, 0};
};

}  // namespace doors::r106
