#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace doors {
namespace {

TEST(Png, KeepsPixelsAndRefusesWhatIsCutShortOrTooLarge) {
    Bitmap bitmap{1, 3, {255, 0, 0, 255, 1, 2, 3, 4, 90, 80, 70, 0}};
    std::vector<uint8_t> png = EncodePng(bitmap);

    auto decoded = DecodePng(png, 3);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgba, bitmap.rgba);

    EXPECT_FALSE(DecodePng(png, 2));
    EXPECT_FALSE(DecodePng(std::span(png).first(png.size() - 24)));
    EXPECT_FALSE(DecodePng({}));
}

}  // namespace
}  // namespace doors
