/*
 * Gathers the room-level actions that the mechanisms request by message, such as
 * DispCookieButtonGrp from the solved cookie drawer. The sound methods all pass through PlaySound
 * to one audio source. Hint poses of the mat go through SetMatWeight, and m_OnMekuruMat tells
 * which pose to return to afterwards.
 */
#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"

namespace doors::r111 {

// The storybook wonderland. Its mouse and each of its mechanisms restore themselves on their own message; it poses the
// few things that it owns, and plays the room's own sounds.
class Room111Controller : public RoomController {
public:
    NodeRef m_ShikakeBottleObj, m_ShikakeTeaCupObj, m_ShikakeKinokoObj, m_ShikakeNekoObj, m_ShikakeUsagiObj,
        m_ShikakeTrumpObj;
    NodeRef m_CookieBoxFutaObj, m_CookieButtonGrpObj, m_CookieButtonObj, m_HeartMatObj, m_EscapePageObj, m_HaikeiObj;
    SoundRef m_CatVoiceSound, m_MekuruCurpetSound, m_QueenDronSound, m_FukitobuTrumpSound, m_MousePatterSound;

    void InitRoom() override;

    // Requested by this name one second after the right order is accepted, just before the move to
    // the solved screen.
    void DispCookieButtonGrp();
    void DispCookieButton();
    // This and the three below set absolute positions on one object, so the last call wins.
    void SetHaikei() { m_HaikeiObj->SetPosition({-32.38f, 3.97f, -18.82f}); }
    void SetHaikeiScreen540() { m_HaikeiObj->SetPosition({-37.6f, 2.82f, -11.3f}); }
    void SetHaikeiScreen717() { m_HaikeiObj->SetPosition({-37.6f, 4.43f, -11.84f}); }
    void SetHaikeiScreen535() { m_HaikeiObj->SetPosition({-32.38f, -1.1f, -14.47f}); }
    void OpenCookieBoxFuta();
    void MekuruHeartMat();
    void ModosuHeartMat();
    void MekuruHeartMatForHint() { SetMatWeight(100); }
    void OrosuHeartMatForHint() { SetMatWeight(0); }
    // Ends a hint pose from the flag: true gives 100, false 0. Hint poses must therefore leave
    // m_OnMekuruMat alone.
    void ModosuStatusHeartMatForHint() { SetMatWeight(m_OnMekuruMat ? 100 : 0); }
    void PlayMekuruCurpetSound() { PlaySound(m_MekuruCurpetSound); }
    void PlayCatVoiceSound() { PlaySound(m_CatVoiceSound); }
    void PlayQueenDronSound() { PlaySound(m_QueenDronSound); }
    void PlayFukitobuTrumpSound() { PlaySound(m_FukitobuTrumpSound); }
    void PlayMousePatterSound() { PlaySound(m_MousePatterSound); }
    // Starts the routine without waiting for it to finish.
    void EscapeRoomProc() { Run(CoEscapeRoom()); }

    float MatWeight() const;

private:
    void OnCreate() override;
    void PlaySound(const SoundRef& clip) { PlayOwnSound(m_AudioSource, clip); }
    void SetMatWeight(float weight);
    void ShowMatClue(bool matUp);
    Routine CoEscapeRoom();

    Ref<AudioSource> m_AudioSource;
    Tween m_MatSequence;
    bool m_OnMekuruMat = false;
};

}  // namespace doors::r111
