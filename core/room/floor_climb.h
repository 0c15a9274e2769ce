#pragma once

#include "engine/scene/component.h"

namespace doors {

// Takes the player to another floor behind the covering transition: half a second after the request, while the room's
// climbing sound begins, the view is covered in the room's colour, the screen changes beneath it, and it is uncovered.
// Navigation is locked from the request on, so neither a move nor the menu can cut in; a second request while a climb
// is on its way is ignored; and a room that ends first takes the rest of the climb with it.
//
// Keep it as a member of the component that starts it.
class FloorClimb {
public:
    explicit FloorClimb(Color color) : m_Color(color) {}

    // False, with nothing done, while a climb is on its way.
    bool Start(Component& owner, int screenNo);
    bool IsClimbing() const { return m_Climbing; }

private:
    Color m_Color;
    bool m_Climbing = false;
};

}  // namespace doors
