#pragma once

#include "app/game.h"
#include "platform/window.h"

namespace doors {

// Runs the game in the window until the player closes it, or `done` holds after a frame. It draws only a picture that
// has changed, and sleeps between frames. Returns how many pictures it drew.
int RunInWindow(Game& game, Window& window, const std::function<bool()>& done = {});

}  // namespace doors
