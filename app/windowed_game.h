#pragma once

#include "app/game.h"
#include "platform/window.h"

namespace doors {

inline constexpr const char* kGameTitle = "Twenty-One Doors";

// The game as a player has it: in a window, with sound, the network and this device. It throws as its members do.
struct WindowedGame {
    // The services are those of this machine, on the data folder of `options.services` or else the user's. If another
    // game has that folder, it throws before a window opens.
    explicit WindowedGame(GameOptions options);

    Window window;
    Game game;

private:
    WindowedGame(GameOptions options, std::shared_ptr<SettingsStore> store);
};

}  // namespace doors
