#pragma once

#include <iosfwd>

#include "tools/playtest/player.h"

namespace doors {

// Plays one line of a script. The answer is the player's state, with "ok" and, if that is false, "error".
nlohmann::json RunCommand(Player& player, const std::string& line);

// Answers each command with one line, passing over blank lines and "#" comments. True if every command succeeded and
// no content fault occurred.
bool RunScript(Player& player, std::istream& script, std::ostream& answers);

// The form of every command, one a line.
std::string DescribeCommands();

}  // namespace doors
