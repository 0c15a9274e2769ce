#pragma once

#include "core/state/application_controller.h"
#include "core/state/tags.h"
#include "engine/scene/routine.h"

// The messages that nearly everything sends to the navigation host and to the interface.
namespace doors {

// Works even while navigation is locked.
inline void GoToScreen(int screenNo) { SendTo(tag::kPanelWall, "OnScreenButton", screenNo); }
// At least a frame later. The move is dropped if the sender is hidden or destroyed first.
inline RoutineHandle GoToScreenAfter(Component& sender, int screenNo, float seconds) {
    return sender.After(seconds, [screenNo] { GoToScreen(screenNo); });
}
// Sets the navigation lock as well.
inline void UnDispMoveButton() { SendTo(tag::kPanelWall, "UnDispMoveButton"); }
// Leaves the navigation lock as it is.
inline void DispMoveButton() { SendTo(tag::kPanelWall, "DispMoveButton"); }

inline void SendToUI(std::string_view message, const std::any& argument = {}, Place place = Place::current()) {
    SendTo(tag::kUIController, message, argument, place);
}
// A lock solved in its own cut-scene: the padlock springs open, stays a second, and the player is taken on.
inline Routine UnlockCinemaThenGo(int screenNo) {
    SendToUI("UnlockCinemaLockImage");
    co_await Seconds(1);
    SendToUI("DispCinemaLockImage", false);
    GoToScreen(screenNo);
}
inline void StartCinema() { SendToUI("StartCinema"); }
inline void EndCinema() { SendToUI("EndCinema"); }
inline void DispLockImage(bool shown) { SendToUI("DispLockImage", shown); }
inline void UnlockLockImage() { SendToUI("UnlockLockImage"); }
inline void DispGameClear() { SendToUI("DispGameClear"); }

}  // namespace doors
