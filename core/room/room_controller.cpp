/*
 * Publishes the room's version when created, and runs each delete or debug operation over ownKeys.
 * A room built with the default constructor has no own keys, so for it those loops do nothing.
 */
#include "core/room/room_controller.h"

#include "core/state/application_controller.h"
#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(RoomController, FIELDS(m_RoomVersionNo),
                OPERATIONS(DebugSaveProc, DebugLoadProc, DeleteRoomData, InitRoom));

void RoomController::OnCreate() { App::roomVersionNo = m_RoomVersionNo; }

void RoomController::DeleteRoomData() const {
    LogInfo("*** DeleteRoomData ***");
    for (const RoomKey& key : ownKeys) key.Delete();
}

void RoomController::DebugSaveProc() const {
    for (const RoomKey& key : ownKeys) key.DebugSave();
}

void RoomController::DebugLoadProc() const {
    for (const RoomKey& key : ownKeys) key.DebugLoad();
}

}  // namespace doors
