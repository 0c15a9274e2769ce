#pragma once

#include <functional>

#include "engine/engine.h"

namespace doors::r108 {

// The room's white flashes: the whole screen fades to white and back, over the interface's fade layer.
class WhiteFlash {
public:
    // From clear to white; `then` runs once it is white.
    static void In(Component& owner, float seconds, std::function<void()> then);
    // From white to clear; the layer is put away when it is clear, unless `keepLayer`.
    static void Out(Component& owner, float seconds, bool keepLayer = false);
};

}  // namespace doors::r108
