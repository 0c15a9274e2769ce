#pragma once

#include <vector>

#include "core/state/room_key.h"
#include "engine/scene/component.h"

namespace doors {

// A room's own logic. Its child "ShikakeObj" holds the puzzle objects.
class RoomController : public Component {
public:
    std::string m_RoomVersionNo;

    RoomController() = default;

    // Ahead of a new game: deletes the room's own keys. InitRoom, which follows, reads them afresh.
    void DeleteRoomData() const;
    // Copy the room's own keys to their debug copies, and back. The room is left next, and reads them when entered.
    void DebugSaveProc() const;
    void DebugLoadProc() const;
    // Makes the room stand as its saved progress says, its own keys included. No screen exists yet.
    virtual void InitRoom() {}

protected:
    // `ownKeys` are all the keys of the room's own state, those of its mechanisms too, each once.
    explicit RoomController(std::vector<RoomKey> ownKeys) : ownKeys(std::move(ownKeys)) {}

    // An override calls this one first.
    void OnCreate() override;

private:
    std::vector<RoomKey> ownKeys;
};

}  // namespace doors
