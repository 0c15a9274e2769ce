#pragma once

#include "engine/content/assets.h"
#include "tools/cook/audio/signal.h"

namespace doors {

// Plays a layer of the kind "notes" on one instrument of the sound font. Every instrument comes out equally loud,
// so that the balance of a piece is in its score and not in the font.
Signal PlayNotes(const Data& layer);

}  // namespace doors
