#pragma once

#include <optional>

#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"
#include "platform/text.h"

namespace doors {

// The top of a tree of images and texts, drawn parents first. Its space is the nodes' world space, with the origin at
// the centre of the main camera's viewport and y up, so a canvas and all above it keep the identity pose.
// A canvas inside another only changes the order of what is below it.
class Canvas : public Component {
public:
    static constexpr Vec2 kReference{640, 1136};

    int order = 100;

    // Pixels per canvas unit. Without an enabled scaler, the reference just fits.
    float PixelsPerUnit() const;
    // In canvas units.
    Vec2 Size() const;
    // Pixels count from the top left of the screen.
    static Rect PixelRect();
    Vec2 ToPixels(Vec2 point) const;
    Vec2 FromPixels(Vec2 pixel) const;
};

// Beside a Canvas: fits the reference's width (match 0), its height (1), or something between.
class CanvasScaler : public Component {
public:
    float match = 0;
};

// Fills its node's rectangle.
class Graphic : public Tinted {
public:
    // Even when it is transparent.
    bool takesTaps = false;
};

// A picture, or without one a plain rectangle.
class Image : public Graphic {
public:
    PictureRef picture;
    bool keepAspect = false;
};

// Wraps in its rectangle, and shrinks where it would not fit.
class Text : public Graphic {
public:
    using Align = TextBlock::Align;

    std::string text;
    // Shown in place of `text`, in the world's language. "{}" in it stands for `text`.
    PhraseRef phrase;
    // The language whose letter forms are used; empty for the world's.
    std::string language;
    float fontSize = 32;
    bool bold = false;
    Align align = Align::Center;
    float outline = 0;
    Color outlineColor = kBlack;

    std::string Shown() const;
};
DOORS_ENUM_NAMES(Text::Align, center, start, finish, left, right);

// Cuts what is below it, for drawing and for taps, to its own rectangle.
class ClipRect : public Component {};

// Fades all that is below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
};

// A live graphic, placed on the screen.
struct CanvasItem {
    Graphic* graphic;
    const Canvas* canvas;
    int order;
    // From the node's own space, in which the rectangle is centred, to pixels.
    glm::mat3 toPixels;
    Vec2 size;
    Rect clip;
    float alpha;

    // The box of pixels that it covers.
    Rect Bounds() const;
    bool Contains(Vec2 pixel) const;
};

// Every live graphic, in drawing order. The pointers hold until the end of the frame.
std::vector<CanvasItem> LayOutCanvases();

}  // namespace doors
