#include "core/room/room_controller.h"
#include "engine/engine.h"
#include "names.h"

namespace doors {

using namespace r121;

// Keeps one key of its own, as many rooms do.
class Room121Controller : public RoomController {
public:
    Room121Controller() : RoomController({kVisitsKey}) {}

private:
    void InitRoom() override { kVisitsKey.SaveInt(kVisitsKey.LoadInt(0, 0, 99) + 1); }
};
DOORS_COMPONENT(Room121Controller, BASE(RoomController));

}  // namespace doors
