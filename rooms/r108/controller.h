/*
 * Gives the room's messages short public entry points over a few private helpers and routines.
 * Both elevator rides share one method that takes a direction, and the sounds share one player.
 * Each wall monitor has a flag for its state in play, which the hint calls leave alone so that it
 * can be restored after a hint. InitRoom has to run first, since it finds the mouse and the audio
 * source.
 */
#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/draw/mesh_renderer.h"

namespace doors {

// Rebuilds the station from its flags, resets the flight of a cleared room, runs the elevator, the card key at the
// reader and the white flashes of boarding and of the fail ending, and keeps the two wall monitors.
class Room108Controller : public RoomController {
public:
    NodeRef m_Tenjo1fSotoObj, m_ElevatorObj, m_ShikakeTokeiMonitorObj, m_ShikakeCookieMonitorObj;
    Template m_AnimeItemCardKeyPrefab;
    Ref<MeshRenderer> m_ElevatorLightRenderer;
    SoundRef m_ElevatorSound, m_OpenRocketFutaSound, m_HashigoSound, m_BakuhatsuRocketSound,
        m_SagyoMachineCatapaltSound;

    Room108Controller() = default;

    void InitRoom() override;

    void UseCardkey();
    void StartingElevator();
    // The sign also multiplies the travel, so -1 moves the camera by -32.5 and +1 by +32.5.
    void MoveDownElevator() { RideElevator(-1); }
    void MoveUpElevator() { RideElevator(+1); }
    void NoruRocket() { Run(CoNoruRocket()); }
    void NezumiNoruMachine() { m_CharaNezumiObj->Send("NoruMachine"); }
    void FailEscapeProc();

    void DispShikakeTokeiMonitor() { ShowMonitor(m_ShikakeTokeiMonitorObj, m_OnDispShikakeTokeiMonitor, true); }
    void UnDispShikakeTokeiMonitor() { ShowMonitor(m_ShikakeTokeiMonitorObj, m_OnDispShikakeTokeiMonitor, false); }
    void DispShikakeCookieMonitor() { ShowMonitor(m_ShikakeCookieMonitorObj, m_OnDispShikakeCookieMonitor, true); }
    void UnDispShikakeCookieMonitor() { ShowMonitor(m_ShikakeCookieMonitorObj, m_OnDispShikakeCookieMonitor, false); }
    // Hints move the node but not its flag. If play has put the monitor away, a hint can show it,
    // and the Modosu call then reads false and hides it again.
    void DispShikakeTokeiMonitorForHint() { m_ShikakeTokeiMonitorObj->Show(); }
    void UnDispShikakeTokeiMonitorForHint() { m_ShikakeTokeiMonitorObj->Hide(); }
    void DispShikakeCookieMonitorForHint() { m_ShikakeCookieMonitorObj->Show(); }
    void UnDispShikakeCookieMonitorForHint() { m_ShikakeCookieMonitorObj->Hide(); }
    void ModosuShikakeTokeiMonitorForHint() { m_ShikakeTokeiMonitorObj->SetActive(m_OnDispShikakeTokeiMonitor); }
    void ModosuShikakeCookieMonitorForHint() { m_ShikakeCookieMonitorObj->SetActive(m_OnDispShikakeCookieMonitor); }

    void PlayOpenRocketFutaSound() { PlayRoomSound(m_OpenRocketFutaSound); }
    void PlayHashigoSound() { PlayRoomSound(m_HashigoSound); }
    void PlayBakuhatsuRocketSound() { PlayRoomSound(m_BakuhatsuRocketSound); }
    void PlaySagyoMachineCatapaltSound() { PlayRoomSound(m_SagyoMachineCatapaltSound); }

private:
    // -1 down to the lower floor, +1 up.
    void RideElevator(int way);
    void SetElevatorLight(bool started);
    void PlayRoomSound(SoundRef clip);
    // Takes the flag by reference so that flag and node change together; setting the node alone
    // would make the next Modosu call undo it.
    static void ShowMonitor(const NodeRef& monitor, bool& flag, bool shown) {
        flag = shown;
        monitor->SetActive(shown);
    }
    Routine CoNoruRocket();
    Routine CoCloseDoorBehindPlayer();
    Routine CoAfterFailFlash();

    // Empty until InitRoom finds it; NezumiNoruMachine uses it unchecked.
    NodeRef m_CharaNezumiObj;
    Ref<AudioSource> m_AudioSource;
    bool m_OnDispShikakeTokeiMonitor = true, m_OnDispShikakeCookieMonitor = true;
};

}  // namespace doors
