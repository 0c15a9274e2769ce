#pragma once

#include "engine/engine.h"

namespace doors::r105 {

class Room105Controller;

inline constexpr float kOpenTime = 0.8f;

// OpenReizokoTobira, CloseReizokoTobira and their like: each opens once and closes only when open.
void AddOpeningOperations(ClassBuilder<Room105Controller>& builder);

}  // namespace doors::r105
