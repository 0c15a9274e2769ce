#pragma once

#include <set>

#include "tools/playtest/player.h"

// Pictures of what a player sees in a room, for its author to judge.
namespace doors {

struct SheetOptions {
    int room = 0;
    // Of "screens", "items", "hints" and "clear". Each empty set stands for all.
    std::set<std::string> kinds;
    std::set<int> screens, steps;
    bool outlineAreas = false;
};

// Plays the room and writes contact sheets. What is wrong is thrown as a PlayError, after all that could be drawn.
void WriteSheets(const PlayerOptions& player, const SheetOptions& options, const std::filesystem::path& folder);

// One screen: just before the step of that event, or else as early in the walkthrough as it can be reached.
Bitmap LookAt(const PlayerOptions& player, const SheetOptions& options, int screen, std::optional<int> beforeStep);

}  // namespace doors
