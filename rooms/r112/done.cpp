/*
 * Turns an optional path into an OnRattle message; an empty path sends nothing.
 */
#include "rooms/r112/done.h"

#include "core/core.h"

namespace doors::r112 {

void RattleIfAny(const std::string& path) {
    if (!path.empty()) RoomObject(path)->SendOptional("OnRattle");
}

}  // namespace doors::r112
