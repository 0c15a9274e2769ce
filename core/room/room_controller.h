#pragma once

#include "engine/scene/component.h"

namespace doors {

// A room's own logic. Its child "ShikakeObj" holds the puzzle objects.
class RoomController : public Component {
public:
    std::string m_RoomVersionNo;

    // Copy the room's own keys to their debug copies, and back.
    virtual void DebugSaveProc() {}
    virtual void DebugLoadProc() {}
    // Deletes the room's own keys and resets what they held, ahead of a new game.
    virtual void DeleteRoomData() {}
    // Makes the room stand as its saved progress says. No screen exists yet.
    virtual void InitRoom() {}

protected:
    // An override calls this one first.
    void OnCreate() override;
};

}  // namespace doors
