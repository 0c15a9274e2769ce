#pragma once

#include <vector>

#include "core/state/application_controller.h"

namespace doors {

// The selected room's entry in a table by stage, which may be too short.
inline Color ColorOfStage(const std::vector<Color>& colors, Color otherwise) {
    return App::gameStage < std::ssize(colors) ? colors[App::gameStage] : otherwise;
}

}  // namespace doors
