#pragma once

#include "engine/content/assets.h"
#include "tools/cook/audio/signal.h"

namespace doors {

// A layer of the kind "tone", "noise" or "pulses", filtered and shaped, with a peak of 1.
Signal Synthesize(const Data& layer, unsigned seed);

}  // namespace doors
