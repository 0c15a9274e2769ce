#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r114/names.h"

namespace doors::r114 {

// The New Year room. Its mechanisms below "ShikakeObj" restore themselves; the controller wakes the characters,
// lights the grill, and opens the right fusuma, a little with the last key and then wide for the clear.
class Room114Controller : public RoomController {
public:
    // The right fusuma's x, ajar and open, in its parent's space.
    static constexpr float kFusumaAjarX = 3.829f, kFusumaOpenX = 5.77f;
    // Where the fire burns, in the controller's space.
    static constexpr Vec3 kFirePos{-15.461f, 0.243f, 2.342f};

    NodeRef m_CharaNezumiJijiObj, m_CharaToraObj, m_CharaUsagiObj, m_CharaUsagiTakoObj;
    NodeRef m_JyomaeObj, m_FusumaRObj, m_FusumaUshiroItaObj, m_FlashRoomObj;
    Template m_EffFirePrefab;
    NodeRef m_ShichirinSumiObj, m_ShichirinSumiMoetaObj;
    SoundRef m_FireSound;

    void InitRoom() override;
    void UseMatch();
    // Wakes the grandfather once the three clues are found.
    void CheckGetSujiHint();
    void UnDispJyomae() { m_JyomaeObj->Hide(); }
    void OpenSukoshiFusumaR();
    void OpenFusumaR();
    void ShikakeJunbanButtonDispButtonGrp() { RoomObject(kJunbanButtonPath)->Send("DispButtonGrp"); }
    void ShikakeDarumaBackScreenTable() { RoomObject(kDarumaPath)->Send("BackScreenTable"); }
    void ShikakeTakoStopUpDownTako() { RoomObject(kTakoPath)->Send("StopUpDownTako"); }
    void ShikakeTakoStartUpDownTako() { RoomObject(kTakoPath)->Send("StartUpDownTako"); }
    void PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }

    // The fire made by the match, while it burns.
    NodeRef m_EffFireObj;

private:
    void OnCreate() override;
    void DispEffFire();
    void DeleteEffFire();

    Ref<AudioSource> m_AudioSource;
};

}  // namespace doors::r114
