/*
 * Draws text into bitmaps and judges the layout by where the ink lies, or by comparing whole
 * pictures. No letter shapes or sizes are written down, so the expectations are relations between
 * drawings.
 */
#include "platform/text.h"

namespace doors {
namespace {

struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    // Runs of columns that have ink.
    int pieces = 0;
};

// A pixel counts as ink from alpha 128 up, which leaves out faint edges.
Ink InkOf(const TextBlock& block) {
    Bitmap bitmap = RenderText(block);
    Ink ink;
    for (int x = 0; x < bitmap.width; ++x) {
        for (int y = 0; y < bitmap.height; ++y) {
            if (bitmap.rgba[4 * (y * bitmap.width + x) + 3] < 128) continue;
            // A new run begins when the last inked column is not the neighbour. With ink in
            // columns 3, 4 and 7, columns 3 and 7 each add one.
            ink.pieces += ink.right < x - 1;
            ink = {std::min(ink.left, x), x, std::min(ink.top, y), std::max(ink.bottom, y), ink.pieces};
        }
    }
    return ink;
}

TEST(Text, WrapsWhereItCanAndShrinksWhereItMust) {
    Ink one = InkOf({"HHH", "en", 100, 200}), wrapped = InkOf({"HHH HHH", "en", 100, 200});
    // Equal space above and below in a height of 200 makes the two edges add up to about 200.
    EXPECT_NEAR(one.top + one.bottom, 200, 2);
    EXPECT_NEAR(wrapped.right - wrapped.left, one.right - one.left, 1);
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (one.bottom - one.top));

    EXPECT_EQ(InkOf({"I I I I I I I I I I I I I I", "en", 140, 30}).pieces, 14);
    // With no space to break at, eight separate runs mean one shrunken line; stacked lines would
    // share columns.
    EXPECT_EQ(InkOf({"HHHHHHHH", "en", 120, 200}).pieces, 8);
}

TEST(Text, WrapsIntoEvenLinesAndKeepsKoreanWordsWhole) {
    auto drawn = [](const char* text, const char* language) { return RenderText({text, language, 250, 200}).rgba; };
    // Filling the first line would break later than after the fourth character.
    EXPECT_TRUE(drawn("一二三四五六七八", "ja") == drawn("一二三四\n五六七八", "ja"));
    Ink whole = InkOf({"다라마바사아자", "ko", 250, 200}), wrapped = InkOf({"가나 다라마바사아자", "ko", 250, 200});
    EXPECT_NEAR(wrapped.right - wrapped.left, whole.right - whole.left, 1);
}

TEST(Text, ArabicIsJoinedAndStartsAtTheRight) {
    Ink ink = InkOf({.text = "مسلسل", .language = "ar", .width = 400, .height = 80, .align = TextBlock::Align::Start});
    EXPECT_EQ(ink.pieces, 1);
    EXPECT_GT(ink.right, 390);
}

TEST(Text, EachLanguageHasItsOwnLetterForms) {
    std::set<std::vector<uint8_t>> forms;
    for (const char* language : {"ja", "zh-CN", "zh-TW"}) forms.insert(RenderText({"骨直", language, 100, 50}).rgba);
    EXPECT_EQ(forms.size(), 3u);
}

TEST(Text, TakesBrokenInput) {
    EXPECT_GT(InkOf({"a\xff", "", 100, 50}).pieces, 0);
    EXPECT_TRUE(RenderText({"a", "en", -1, 50}).rgba.empty());
}

}  // namespace
}  // namespace doors
