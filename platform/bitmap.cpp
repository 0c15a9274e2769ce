/*
 * Converts between bitmaps of four bytes per pixel and PNG data in memory, using libpng's
 * simplified interface. Bad input gives an empty result, not an exception.
 */
#include "platform/bitmap.h"

#include <png.h>

namespace doors {

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    if (bitmap.rgba.empty() || bitmap.rgba.size() != PNG_IMAGE_SIZE(image)) return {};
    const uint8_t* pixels = bitmap.rgba.data();
    // An opaque picture is written without alpha.
    std::vector<uint8_t> rgb;
    // Stops at the first pixel that is not opaque, which leaves `rgb` short. For four opaque
    // pixels, 12 / 3 equals 16 / 4 and RGB is written; if the third is translucent, 6 / 3 is 2 and
    // RGBA stays.
    for (size_t i = 0; i < bitmap.rgba.size() && pixels[i + 3] == 255; i += 4)
        rgb.insert(rgb.end(), pixels + i, pixels + i + 3);
    if (rgb.size() / 3 == bitmap.rgba.size() / 4) {
        pixels = rgb.data();
        image.format = PNG_FORMAT_RGB;
    }
    // This is an upper bound for the buffer. The write replaces `size` with the true length, to
    // which the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels, 0, nullptr)) return {};
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, int maxSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    // The header alone gives the size, so an oversized picture is refused before memory for its
    // pixels is set aside. Leaving before the finishing read means that the image must be freed by
    // hand.
    if (std::max(image.width, image.height) > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) return {};
    return bitmap;
}

}  // namespace doors
