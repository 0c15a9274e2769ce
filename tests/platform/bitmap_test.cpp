/*
 * Encodes tiny pictures and decodes them again, whole and cut short, with the size limit at and
 * just below their height.
 */
#include "platform/picture_file.h"

#include <gtest/gtest.h>

namespace doors {
namespace {

TEST(Png, KeepsPixelsAndRefusesWhatIsCutShortOrTooLarge) {
    // The last pixel is fully transparent yet has a colour, which must survive as well.
    Bitmap bitmap{1, 3, {255, 0, 0, 255, 1, 2, 3, 4, 90, 80, 70, 0}};
    std::vector<uint8_t> png = EncodePng(bitmap);

    auto decoded = DecodePng(png, 3);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgba, bitmap.rgba);

    EXPECT_FALSE(DecodePng(png, 2));
    // Reaches past the 12-byte end chunk into what precedes it.
    EXPECT_FALSE(DecodePng(std::span(png).first(png.size() - 24)));
    EXPECT_FALSE(DecodePng({}));
}

TEST(Webp, KeepsPixelsAndRefusesWhatIsCutShortOrTooLarge) {
    Bitmap bitmap{1, 3, {255, 0, 0, 255, 1, 2, 3, 4, 90, 80, 70, 200}};
    std::vector<uint8_t> file = EncodeWebp(bitmap, Fidelity::Exact);

    EXPECT_EQ(DecodePicture(file, 3).value().rgba, bitmap.rgba);
    EXPECT_FALSE(DecodePicture(file, 2));
    EXPECT_FALSE(DecodePicture(std::span(file).first(file.size() - 8)));
}

}  // namespace
}  // namespace doors
