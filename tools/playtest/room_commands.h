#pragma once

#include <CLI/CLI.hpp>

#include "tools/playtest/player.h"

namespace doors {

// The subcommands `sheets`, `look` and `check`, each of which plays a whole room.
class RoomCommands {
public:
    explicit RoomCommands(CLI::App& program);
    ~RoomCommands();

    bool IsAskedFor() const;
    // False if the room has something wrong with it.
    bool Run(PlayerOptions options, bool sizeIsGiven) const;

private:
    struct Arguments;
    std::unique_ptr<Arguments> m_Arguments;
};

}  // namespace doors
