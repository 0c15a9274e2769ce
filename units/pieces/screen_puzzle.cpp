/*
 * Registers ScreenPuzzle as a component, with no fields of its own.
 */
#include "units/pieces/screen_puzzle.h"

#include "engine/scene/registry.h"

namespace doors {

DOORS_COMPONENT(ScreenPuzzle);

}  // namespace doors
