// Shows the hotspots as tinted rectangles.
#include "core/core.h"
#include "core/hotspots/navigation_hotspots.h"
#include "engine/canvas/canvas.h"

namespace doors {

class DispButtonAreaButton : public Component {
public:
    void OnDispButtonAreaButton() {
        App::m_OnDispButtonArea = !App::m_OnDispButtonArea;
        SendToAll(tag::kScreenButton, "SetDispButtonArea");
    }
};
DOORS_COMPONENT(DispButtonAreaButton, OPERATIONS(OnDispButtonAreaButton));

// For other tap areas. They follow the switch only when they are made.
class DebugColorForButton : public Component {
    void OnCreate() override { Get<Image>()->color = ButtonAreaColor(); }
};
DOORS_COMPONENT(DebugColorForButton);

}  // namespace doors
