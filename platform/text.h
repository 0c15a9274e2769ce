#pragma once

#include <array>
#include <compare>
#include <string>

#include "platform/bitmap.h"

namespace doors {

// A text in a box. All lengths are pixels.
struct TextBlock {
    // Start and End swap sides in a right-to-left language.
    enum class Align { Center, Start, End, Left, Right };
    // sRGB with straight alpha, from 0 to 1.
    using Rgba = std::array<float, 4>;

    // Plain UTF-8.
    std::string text;
    // A tag such as "ja" or "zh-TW". It picks the letter forms and the direction.
    std::string language = "en";
    int width = 0, height = 0;
    float fontSize = 32;
    bool bold = false;
    Align align = Align::Center;
    Rgba color{1, 1, 1, 1};
    float outline = 0;
    Rgba outlineColor{0, 0, 0, 1};

    auto operator<=>(const TextBlock&) const = default;
};

// A picture of the box, clear but for the text: shaped, wrapped into even lines, centred from top to bottom, and made
// smaller where it would not fit. Empty if the box is.
Bitmap RenderText(const TextBlock& block);

}  // namespace doors
