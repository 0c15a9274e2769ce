/*
 * Builds a small headless scene whose drawn pixels a test can read back. The fixture opens an
 * offscreen context, makes a world with a screen of 320 by 568 pixels, and gives it a main camera
 * and a canvas. A test adds squares and graphics, captures a picture from the renderer, and asks
 * for the colour or the strongest channel at a pixel.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "platform/offscreen.h"

namespace doors {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

inline Color PixelAt(const Bitmap& bitmap, Vec2 at) {
    // Rows follow one another at four bytes a pixel, and fractions are cut off. An offset beyond
    // the buffer throws, but an x beyond the width reads from a neighbouring row.
    const uint8_t* pixel = &bitmap.rgba.at(4 * (static_cast<int>(at.y) * bitmap.width + static_cast<int>(at.x)));
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// The strongest channel, as "r", "g" or "b"; "-" for black.
inline std::string HueAt(const Bitmap& bitmap, Vec2 at) {
    Color color = PixelAt(bitmap, at);
    float most = std::max({color.r, color.g, color.b});
    // On a tie red wins over green and green over blue, so white reads as "r".
    return most < 0.1f ? "-" : most == color.r ? "r" : most == color.g ? "g" : "b";
}

// A white unit square that faces -z.
inline MeshRef Square(Mesh::Section section = {}) {
    Mesh mesh{.indices = {0, 1, 2, 2, 1, 3}, .boundsMin = {-0.5f, -0.5f, 0}, .boundsMax = {0.5f, 0.5f, 0}};
    // Top left, top right, bottom left, bottom right: uv (0, 0) becomes (-0.5, 0.5), so v runs
    // downward.
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        mesh.vertices.push_back({{uv.x - 0.5f, 0.5f - uv.y, 0}, {0, 0, -1}, uv, glm::u8vec4(255)});
    section.indexCount = 6;
    mesh.sections = {section};
    return std::make_shared<Mesh>(mesh);
}

// One letter a pixel, from the top left: r, g or b, and anything else is clear.
inline Picture PictureOf(int width, std::string_view letters) {
    Bitmap bitmap{width, static_cast<int>(letters.size()) / width};
    // Four bytes a letter: 'g' gives 0, 255, 0, 255 and '.' gives four zeros.
    for (char letter : letters)
        for (bool on : {letter == 'r', letter == 'g', letter == 'b', letter != '.'})
            bitmap.rgba.push_back(on ? 255 : 0);
    return {"letters", bitmap.width, bitmap.height, EncodePng(bitmap)};
}

// A camera at the origin and a canvas of two units a pixel.
class DrawTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{160, 284};

    void SetUp() override {
        // A failed assertion leaves SetUp here, before a renderer is made without a context.
        ASSERT_TRUE(context);
        renderer.emplace();
        camera->GetNode().SetTag("MainCamera");
    }
    void TearDown() override { EXPECT_THAT(world.faults, testing::IsEmpty()); }

    Ref<MeshRenderer> AddSquare(Vec3 at, Color color, float size = 1) {
        Ref<MeshRenderer> square = Node::Make("Square")->Add<MeshRenderer>();
        square->mesh = Square();
        square->color = color;
        square->GetNode().SetPosition(at);
        square->GetNode().SetScale(size);
        return square;
    }
    template <class T = Image>
    Ref<T> AddGraphic(Vec2 size, Color color = kWhite, NodeRef parent = {}) {
        NodeRef node = Node::Make("Graphic", parent ? parent : NodeRef(canvas->GetNode()));
        node->size = size;
        Ref<T> graphic = node->Add<T>();
        graphic->color = color;
        return graphic;
    }

    // Declared before the renderer, so it is destroyed after it.
    std::unique_ptr<OffscreenContext> context = OpenOffscreenContext();
    std::optional<Renderer> renderer;
    World world{Services{.screenSize = {320, 568}}};
    Ref<Camera> camera = Node::Make("Camera")->Add<Camera>();
    Ref<Canvas> canvas = Node::Make("Canvas")->Add<Canvas>();
};

}  // namespace doors
