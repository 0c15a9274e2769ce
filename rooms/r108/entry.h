#pragma once

// What the room puts right in its saved progress when it is entered, before anything is posed from it.
namespace doors::r108 {

// A cleared room entered again: true if so.
bool IsReplay();
// Takes a cleared room back to where the medal was still on the card key, so that the flight can be played again.
void SetRestartGameDataProc();
// The donut given before the work machine came out sends the mouse aboard some seconds after the machine's code is
// saved. A quit in between leaves the machine out with no mouse and no way on; this boards it.
void BoardMouseIfLeftBehind();
// The right bomb code is saved a second before the room is cleared. A quit in between leaves a room that is neither
// cleared nor able to take the code again; the code is forgotten, so that the flight takes it anew.
void ForgetCodeWithoutClear();

}  // namespace doors::r108
