#pragma once

#include "tools/playtest/player.h"

namespace doors {

// Opens the hint of the moment, pages to its end and back, and goes on to its answer if it has one and `withAnswer` is
// set; then closes the board. `onPage` sees each page once, with a title such as "hint 3, page 2".
void ReadHelp(Player& player, bool withAnswer, const std::function<void(const std::string&)>& onPage);

}  // namespace doors
