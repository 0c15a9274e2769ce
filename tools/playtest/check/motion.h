#pragma once

#include "engine/draw/display_list.h"

namespace doors {

// What the player sees, as the renderer lists it, but for the turning ring of the selected item, which says only that
// an item is selected. Two equal pictures draw the same pixels.
DisplayList SeenPicture();

// The names of the tap areas that the walkthrough aims at are the clearest way to say where a finding is.
std::string NameOf(const Node& area);

}  // namespace doors
