#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace doors {

// sRGB pixels, four bytes each (red, green, blue, straight alpha), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
// Nothing, if the bytes are no PNG or a side is longer than `maxSide`.
std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, int maxSide = 4096);

}  // namespace doors
