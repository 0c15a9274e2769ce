#include "engine/draw/gpu/texture_upload.h"

#include <cstring>

namespace doors {
namespace {

void Premultiply(Bitmap& bitmap) {
    for (uint8_t *pixel = bitmap.rgba.data(), *end = pixel + bitmap.rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Two neighbours, and the second's share in 256ths.
struct Tap {
    size_t first, second;
    uint64_t share;
};

// For each pixel of a side that is halved. The shares are even unless the side is odd.
std::vector<Tap> Taps(size_t side) {
    const size_t half = std::max<size_t>(side / 2, 1);
    std::vector<Tap> taps;
    for (size_t i = 0; i < half; ++i) {
        const size_t place = (2 * i + 1) * side * 128 / half - 128;
        taps.push_back({place / 256, std::min(place / 256 + 1, side - 1), place % 256});
    }
    return taps;
}

// A pixel's four channels are mixed at once, each in 16 bits of one word.
Bitmap Halved(const Bitmap& bitmap) {
    constexpr uint64_t kLowBytes = 0x00ff00ff00ff00ff, kHalves = 0x0080008000800080;
    auto mix = [](uint64_t a, uint64_t b, uint64_t share) {
        return (a * (256 - share) + b * share + kHalves) >> 8 & kLowBytes;
    };
    auto read = [pixels = bitmap.rgba.data(), width = bitmap.width](size_t x, size_t y) {
        uint32_t pixel;
        std::memcpy(&pixel, pixels + 4 * (y * width + x), 4);
        return (uint64_t{pixel} << 24 | pixel) & kLowBytes;
    };
    const std::vector<Tap> columns = Taps(bitmap.width), rows = Taps(bitmap.height);
    Bitmap half{static_cast<int>(columns.size()), static_cast<int>(rows.size()),
                std::vector<uint8_t>(4 * columns.size() * rows.size())};
    uint8_t* next = half.rgba.data();
    for (const Tap y : rows) {
        for (const Tap x : columns) {
            const uint64_t wide = mix(mix(read(x.first, y.first), read(x.second, y.first), x.share),
                                      mix(read(x.first, y.second), read(x.second, y.second), x.share), y.share);
            const auto pixel = static_cast<uint32_t>(wide >> 24 | wide);
            std::memcpy(next, &pixel, 4);
            next += 4;
        }
    }
    return half;
}

}  // namespace

Levels PlainLevels(Bitmap bitmap) {
    if (bitmap.rgba.empty()) bitmap = {1, 1, {0, 0, 0, 0}};
    Premultiply(bitmap);
    Levels levels;
    levels.push_back(std::move(bitmap));
    return levels;
}

// Not left to the driver: one with no GPU compiles shaders for this, and waits for its threads at each level.
Levels MipmappedLevels(Bitmap bitmap, Detail detail) {
    Levels levels = PlainLevels(std::move(bitmap));
    if (detail == Detail::Half) levels[0] = Halved(levels[0]);
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
    return levels;
}

size_t Upload(GLuint texture, const Levels& levels) {
    // On a unit of its own, since a draw may be half set up.
    glActiveTexture(GL_TEXTURE7);
    glBindTexture(GL_TEXTURE_2D, texture);
    gl::SetFilter(levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR);
    gl::SetWrap(GL_CLAMP_TO_EDGE);
    size_t bytes = 0;
    for (int number = 0; const Bitmap& level : levels) {
        glTexImage2D(GL_TEXTURE_2D, number++, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        bytes += level.rgba.size();
    }
    return bytes;
}

}  // namespace doors
