/*
 * Draws a block of text into a bitmap with straight alpha, using Pango for layout and Cairo for
 * drawing. Lines picks fonts by language, shrinks the text until it fits, evens out the line
 * widths, and then adds the glyph outlines to a Cairo path. RenderText strokes and fills that path
 * straight into the bitmap's memory, and Straighten converts the pixels in place at the end.
 */
#include "platform/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace doors {
namespace {

// Limits the sides of a block, and the font size that it may ask for.
constexpr int kLongestSide = 8192;
// Shrinking stops once the size is at or below this, whether or not the text fits. The last step
// may land slightly under it: 4.2 becomes 3.906.
constexpr float kSmallestFont = 4;
// In font sizes. Lines are placed by these, not by the fonts' own metrics, which differ widely from script to script.
constexpr float kLinePitch = 1.3f, kTallLinePitch = 1.55f, kMiddleAboveBaseline = 0.36f;

// The families are in order of preference, and Pango takes each letter from the first that has it.
// The direction given here affects only alignment and line pitch.
struct Script {
    std::string_view languagePrefix;
    const char* families;
    bool rightToLeft = false;
};

// The first that matches holds. Latin letters and digits come from the same font in every language.
constexpr Script kScripts[] = {
    {"zh-tw", "Noto Sans,Noto Sans CJK TC"},
    {"zh-hk", "Noto Sans,Noto Sans CJK TC"},
    {"zh-hant", "Noto Sans,Noto Sans CJK TC"},
    {"zh", "Noto Sans,Noto Sans CJK SC"},
    {"ko", "Noto Sans,Noto Sans CJK KR"},
    {"ar", "Noto Sans,Noto Sans Arabic", true},
    {"", "Noto Sans,Noto Sans CJK JP,Noto Sans Arabic"},
};

// Pango has already made the tag lowercase with hyphens, so "zh_TW" matches "zh-tw". Longer
// prefixes must stand before "zh" in the table, and the empty prefix must stay last: it matches
// every tag, so the search always finds an entry to dereference.
const Script& ScriptOf(PangoLanguage* language) {
    std::string_view tag = pango_language_to_string(language);
    return *std::ranges::find_if(kScripts, [tag](const Script& one) { return tag.starts_with(one.languagePrefix); });
}

template <auto Free, class T>
auto Own(T* object) {
    // The deleter is a type without state, so the pointer is no larger than a plain one.
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(object);
}

// Korean is wrapped at its spaces, but Pango would break between any two syllables.
std::string WithKoreanWordsJoined(const char* text) {
    // It has no width and forbids a line break where it stands.
    constexpr const char* kWordJoiner = "\u2060";
    std::string joined;
    bool afterSyllable = false;
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter)) {
        bool syllable = g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_HANGUL;
        // A joiner goes in only between two neighbouring syllables. In a word of two syllables, a
        // space and a third syllable, there is one joiner, inside the word, and the space can
        // still break.
        if (std::exchange(afterSyllable, syllable) && syllable) joined += kWordJoiner;
        joined.append(letter, g_utf8_next_char(letter) - letter);
    }
    return joined;
}

// The lines of a block, at a size that fits.
class Lines {
public:
    explicit Lines(const TextBlock& block)
        : m_Block(block),
          m_Language(pango_language_from_string(block.language.c_str())),
          m_Script(ScriptOf(m_Language)),
          m_Margin(std::max(block.outline, 0.f)) {
        auto context = Own<g_object_unref>(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        auto options = Own<cairo_font_options_destroy>(cairo_font_options_create());
        // Without hinting or rounded positions, widths grow evenly with the font size, so
        // shrinking the text does not make its line breaks jump about.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), m_Language);

        // The layout holds its own reference to the context, which may therefore be released when
        // the constructor ends.
        m_Layout = pango_layout_new(context.get());
        // Bytes that are not UTF-8 are replaced first, because the walk over the letters trusts
        // each lead byte for the length of its letter, and could otherwise step past the end.
        auto valid = Own<g_free>(g_utf8_make_valid(block.text.c_str(), -1));
        pango_layout_set_text(m_Layout, WithKoreanWordsJoined(valid.get()).c_str(), -1);
        WrapAt(Room());

        // Each try takes off 7 percent: 40, 37.2, 34.6 and so on. A new size makes the layout wrap
        // again, so the number of lines may fall as it shrinks.
        SetSize(std::clamp(block.fontSize, kSmallestFont, static_cast<float>(kLongestSide)));
        while (m_Size > kSmallestFont && !Fits()) SetSize(m_Size * 0.93f);
        if (Count() > 1) EvenOut();
    }
    Lines(const Lines&) = delete;
    ~Lines() { g_object_unref(m_Layout); }

    void AddPath(cairo_t* cairo) const {
        for (int i = 0; i < Count(); ++i) {
            PangoRectangle box;
            pango_layout_line_get_extents(Line(i), nullptr, &box);
            float spare = Room() - Pixels(box.width);
            cairo_move_to(cairo, m_Margin + spare * Leaning() - Pixels(box.x), Baseline(i));
            pango_cairo_layout_line_path(cairo, Line(i));
        }
    }

private:
    static float Pixels(int units) { return static_cast<float>(pango_units_to_double(units)); }
    int Count() const { return pango_layout_get_line_count(m_Layout); }
    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(m_Layout, index); }
    float Room() const { return static_cast<float>(m_Block.width) - 2 * m_Margin; }

    float Baseline(int line) const {
        float pitch = m_Script.rightToLeft ? kTallLinePitch : kLinePitch;
        // The block of lines is centred on the middle of the height, and each baseline is rounded
        // to a whole pixel. With height 100, size 20, pitch 1.3 and two lines, the baselines are
        // 50 + 20 * (-0.65 + 0.36) = 44.2 and 50 + 20 * (0.65 + 0.36) = 70.2, so 44 and 70.
        return std::round(m_Block.height / 2.f +
                          m_Size * ((line - (Count() - 1) / 2.f) * pitch + kMiddleAboveBaseline));
    }

    // The share of a line's spare room that lies to its left.
    float Leaning() const {
        // Start and End follow the direction of the block's language, while Left and Right hold in
        // every language.
        switch (m_Block.align) {
            case TextBlock::Align::Start: return m_Script.rightToLeft ? 1 : 0;
            case TextBlock::Align::End: return m_Script.rightToLeft ? 0 : 1;
            case TextBlock::Align::Left: return 0;
            case TextBlock::Align::Right: return 1;
            default: return 0.5f;
        }
    }

    void SetSize(float size) {
        m_Size = size;
        auto font = Own<pango_font_description_free>(pango_font_description_new());
        // Pango keeps this pointer without copying, so the names must outlast the layout, as the
        // table's literals do.
        pango_font_description_set_family_static(font.get(), m_Script.families);
        pango_font_description_set_weight(font.get(), m_Block.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // An absolute size is in pixels, so the screen's resolution plays no part.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(m_Layout, font.get());
    }

    // A width of -1 would turn wrapping off, and a wide outline can make the room negative, hence
    // the least width of one pixel.
    void WrapAt(float width) { pango_layout_set_width(m_Layout, pango_units_from_double(std::max(width, 1.f))); }

    // Wraps as narrowly as the number of lines allows, so that no word or letter is left alone on the last.
    void EvenOut() {
        const int count = Count();
        float width = Room();
        // A search by halving steps. With room 400 and size 20 it tries to take off 100, 50, 25
        // and 12.5, keeping each cut that adds no line. The cuts add up to less than half the
        // room.
        for (float step = Room() / 4; step > m_Size / 2; step /= 2) {
            WrapAt(width - step);
            if (Count() == count) width -= step;
        }
        // The last width tried may have been one that was refused.
        WrapAt(width);
    }

    bool Fits() const {
        for (int i = 0; i < Count(); ++i) {
            PangoRectangle ink, box;
            pango_layout_line_get_extents(Line(i), &ink, &box);
            float top = Baseline(i) + Pixels(ink.y), bottom = top + Pixels(ink.height);
            // Pango lets a word that is too long run past the wrap width, so the width needs its
            // own check. The height is judged by the ink, measured from the baseline, because the
            // fonts' own line boxes differ.
            if (Pixels(box.width) > Room() + 0.5f || top < m_Margin || bottom > m_Block.height - m_Margin) return false;
        }
        return true;
    }

    // Held by reference, so the block must outlive this object. The members are initialized in
    // this order, and the script is looked up from the language.
    const TextBlock& m_Block;
    PangoLanguage* m_Language;
    const Script& m_Script;
    float m_Margin, m_Size = 0;
    PangoLayout* m_Layout = nullptr;
};

void SetColor(cairo_t* cairo, const TextBlock::Rgba& color) {
    cairo_set_source_rgba(cairo, color[0], color[1], color[2], color[3]);
}

// Cairo's pixels are premultiplied words.
void Straighten(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        // Read as a whole word, alpha is the top byte and blue the lowest, whatever the machine's
        // byte order.
        uint32_t word;
        std::copy_n(&bitmap.rgba[i], 4, reinterpret_cast<uint8_t*>(&word));
        uint32_t alpha = word >> 24;
        // A clear pixel is already all zeros, and dividing by its alpha would fail.
        if (alpha == 0) continue;
        // Divides the alpha out again, rounding to the nearest: with alpha 128, a stored 64
        // becomes (64 * 255 + 64) / 128 = 128. A stored channel is at most alpha, so the result
        // stays within 255.
        for (int channel = 0; channel < 3; ++channel)
            bitmap.rgba[i + channel] = (((word >> (16 - 8 * channel)) & 255) * 255 + alpha / 2) / alpha;
        bitmap.rgba[i + 3] = alpha;
    }
}

}  // namespace

Bitmap RenderText(const TextBlock& block) {
    // A block without area, or with too long a side, gives an empty bitmap.
    if (std::min(block.width, block.height) <= 0 || std::max(block.width, block.height) > kLongestSide) return {};
    // The pixels start as zeros, which is fully transparent.
    Bitmap bitmap{block.width, block.height, std::vector<uint8_t>(size_t{4} * block.width * block.height)};
    auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create_for_data(
        bitmap.rgba.data(), CAIRO_FORMAT_ARGB32, block.width, block.height, block.width * 4));
    auto cairo = Own<cairo_destroy>(cairo_create(surface.get()));

    Lines(block).AddPath(cairo.get());
    if (block.outline > 0) {
        SetColor(cairo.get(), block.outlineColor);
        // The stroke is centred on the glyph's edge, so an outline of 3 needs a width of 6. The
        // inner half is covered by the fill, which must come second and needs the path preserved.
        cairo_set_line_width(cairo.get(), 2 * block.outline);
        // Pointed joins could reach beyond the margin that was left for the outline.
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo.get());
    }
    SetColor(cairo.get(), block.color);
    cairo_fill(cairo.get());
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Straighten(bitmap);
    return bitmap;
}

}  // namespace doors
