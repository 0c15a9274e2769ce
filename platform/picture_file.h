#pragma once

#include "platform/bitmap.h"

namespace doors {

enum class Fidelity {
    Exact,
    // Colours may stray by less than the eye notices in a photograph, which then takes a tenth of the room.
    Close,
};

// Empty if it fails.
std::vector<uint8_t> EncodeWebp(const Bitmap& bitmap, Fidelity fidelity);
// Nothing, if the bytes are neither WebP nor PNG, or a side is longer than `maxSide`.
std::optional<Bitmap> DecodePicture(std::span<const uint8_t> bytes, int maxSide = 4096);

}  // namespace doors
