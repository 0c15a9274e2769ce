/*
 * Keeps one table per stage, entered by static initialisers and looked up by stage number.
 */
#include "core/room/skip_steps.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace doors {
namespace {

std::map<int, SkipTable>& Tables() {
    // Built on first use, so registration works whichever file's initialisers run first.
    static std::map<int, SkipTable> tables;
    return tables;
}

}  // namespace

const SkipTable& RegisterSkipTable(int stageNo, SkipTable table) {
    // Map entries never move, so references handed out earlier stay valid.
    auto [entry, isNew] = Tables().try_emplace(stageNo, std::move(table));
    if (!isNew)
        throw std::logic_error(fmt::format("two skip tables are registered for room {}", kFirstRoomNo + stageNo));
    return entry->second;
}

const SkipTable* FindSkipTable(int stageNo) {
    auto found = Tables().find(stageNo);
    return found == Tables().end() ? nullptr : &found->second;
}

}  // namespace doors
