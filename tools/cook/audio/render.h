#pragma once

#include "engine/content/assets.h"

namespace doors {

// Mixes the layers of a recipe, as content/kit/audio writes them, to a sound of the recipe's loudness.
// The same recipe gives the same bytes. Throws std::runtime_error if it cannot be played.
Sound RenderSound(const Data& recipe);

}  // namespace doors
