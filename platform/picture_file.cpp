/*
 * Turns a bitmap into WebP bytes, and WebP or PNG bytes back into a bitmap. WebP is tried first
 * when reading, and whatever it does not recognise goes to the PNG decoder.
 */
#include "platform/picture_file.h"

#include <webp/decode.h>
#include <webp/encode.h>

namespace doors {

std::vector<uint8_t> EncodeWebp(const Bitmap& bitmap, Fidelity fidelity) {
    // More effort gains a few percent and costs seconds at every cook.
    constexpr int kExactEffort = 1, kCloseEffort = 2;
    constexpr float kCloseQuality = 94;
    WebPConfig config;
    WebPPicture picture;
    if (bitmap.rgba.empty() || !WebPConfigInit(&config) || !WebPPictureInit(&picture)) return {};
    if (fidelity == Fidelity::Exact) {
        WebPConfigLosslessPreset(&config, kExactEffort);
    } else {
        config.method = kCloseEffort;
        config.quality = kCloseQuality;
        config.use_sharp_yuv = true;
    }

    std::vector<uint8_t> bytes;
    // Makes the import keep full-resolution colour, which lossless coding needs. For the lossy
    // kind the encoder then converts the colours itself, by the sharp method chosen above.
    picture.use_argb = true;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.custom_ptr = &bytes;
    picture.writer = [](const uint8_t* piece, size_t size, const WebPPicture* source) {
        auto& written = *static_cast<std::vector<uint8_t>*>(source->custom_ptr);
        written.insert(written.end(), piece, piece + size);
        return 1;
    };
    // The encoder hands over its output in pieces, so a failure may come after some have arrived;
    // these are dropped.
    if (!WebPPictureImportRGBA(&picture, bitmap.rgba.data(), 4 * bitmap.width) || !WebPEncode(&config, &picture))
        bytes.clear();
    WebPPictureFree(&picture);
    return bytes;
}

std::optional<Bitmap> DecodePicture(std::span<const uint8_t> bytes, int maxSide) {
    Bitmap bitmap;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &bitmap.width, &bitmap.height)) return DecodePng(bytes, maxSide);
    // Checked before the pixels get their memory: at the default limit they take up to 4096 * 4096
    // * 4 bytes, or 64 MiB.
    if (std::max(bitmap.width, bitmap.height) > maxSide) return {};
    bitmap.rgba.resize(size_t{4} * bitmap.width * bitmap.height);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), bitmap.rgba.data(), bitmap.rgba.size(), 4 * bitmap.width))
        return {};
    return bitmap;
}

}  // namespace doors
