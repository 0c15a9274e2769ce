/*
 * Checks that colour grading changes what one camera draws and nothing that is drawn beside or
 * over it. SetUp builds one scene with a mesh, a particle, a second camera and a canvas graphic,
 * and Look captures it and samples a pixel of each. The tests set saturation and brightness, look
 * again, and compare with an ungraded look or with the colours they put in.
 */
#include "draw/draw_test.h"
#include "engine/draw/effects.h"
#include "engine/draw/particles.h"
#include "engine/motion/tween.h"

namespace doors {
namespace {

bool IsGrey(Color color) { return color.r == color.g && color.g == color.b; }

float Lightness(Color color) { return color.r + color.g + color.b; }

// A red square on blue, with a green dot before it, seen by a graded camera; a second camera and a canvas beside them.
class Grading : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        camera->background = kBlue;
        layer = camera->GetNode().Add<PostProcessLayer>();
        grading = Node::Make("Volume")->Add<ColorGrading>();
        AddSquare({0, 0, 5}, kRed, 2);

        Ref<ParticleSystem> dot = Node::Make("Dot")->Add<ParticleSystem>();
        dot->GetNode().SetPosition(kDotAt);
        // One burst of default values; with no speed its particle stays at kDotAt, where Look
        // samples it.
        dot->bursts = {{}};
        dot->speed = Vec2(0);
        dot->size = Vec2(0.3f);
        dot->color = kGreen;
        // Gives the particle system a frame to emit in before the first look.
        world.Step(0.1f);

        // Drawn over the right half, on layer 1 only.
        Ref<Camera> second = Node::Make("Second")->Add<Camera>();
        second->order = 10;
        // A mask has one bit a layer, so 2 is layer 1. Nothing is put there, and this half shows
        // just its red background.
        second->layerMask = 2;
        second->viewport = {{0.5f, 0}, {0.5f, 1}};
        second->background = kRed;
        canvas->order = 20;
        AddGraphic({40, 40}, kGreen);
    }

    struct Seen {
        Color square, background, dot, secondCamera, canvas;
    };
    Seen Look() {
        Bitmap picture = renderer->Capture();
        // The graphic is 40 units wide, 20 pixels, and so ends 10 pixels from the middle. A sample
        // 40 pixels to the left misses it and also stays out of the second camera's half, which
        // starts at x = 160.
        return {PixelAt(picture, kMiddle - Vec2(40, 0)), PixelAt(picture, {5, 5}),
                PixelAt(picture, camera->ToScreen(kDotAt)), PixelAt(picture, {300, 500}), PixelAt(picture, kMiddle)};
    }

    static constexpr Vec3 kDotAt{-1.2f, 1.5f, 4};
    Ref<PostProcessLayer> layer;
    Ref<ColorGrading> grading;
};

TEST_F(Grading, GreyTakesAllColourFromTheGradedCameraAlone) {
    grading->saturation = -100;
    Seen seen = Look();
    for (Color color : {seen.square, seen.background, seen.dot}) {
        EXPECT_TRUE(IsGrey(color)) << color.r << " " << color.g << " " << color.b;
        // Black would pass as grey too, so some light has to be left.
        EXPECT_GT(Lightness(color), 0.05f);
    }
    EXPECT_EQ(seen.secondCamera, kRed);
    EXPECT_GT(seen.canvas.g, 0.9f);
    EXPECT_LT(seen.canvas.r, 0.1f);
}

TEST_F(Grading, BrightnessDarkensWithoutTurningGrey) {
    Seen lit = Look();
    grading->brightness = -85;
    Seen dark = Look();
    EXPECT_LT(Lightness(dark.square), 0.25f * Lightness(lit.square));
    EXPECT_GT(dark.square.r, dark.square.g);
    EXPECT_LT(dark.background.b, 0.2f);
    EXPECT_GT(dark.background.b, dark.background.r);
    EXPECT_EQ(dark.secondCamera, kRed);
}

TEST_F(Grading, NothingIsGradedWhileTheLayerIsOffOrWithoutAVolume) {
    Seen plain = Look();
    grading->saturation = -100;
    grading->brightness = -85;
    layer->SetEnabled(false);
    EXPECT_EQ(Look().square, plain.square);
    layer->SetEnabled(true);
    grading->GetNode().Destroy();
    world.Step(0);
    EXPECT_EQ(Look().square, plain.square);
}

TEST_F(Grading, ATweenBringsTheColourBackByDegrees) {
    grading->saturation = -100;
    // The tween lasts 5 seconds and the loop looks before it steps, so the looks fall at 0, 2.5
    // and 5 seconds. The last step goes on to 7.5, where the value must rest at exactly 0.
    AnimateValue(grading, grading->saturation, 0, 5);
    std::vector<float> redness;
    for (int step = 0; step < 3; ++step) {
        Color square = Look().square;
        redness.push_back(square.r - square.g);
        world.Step(2.5f);
    }
    EXPECT_EQ(redness[0], 0);
    EXPECT_GT(redness[1], 0.1f);
    EXPECT_GT(redness[2], redness[1] + 0.1f);
    EXPECT_EQ(grading->saturation, 0);
}

TEST_F(Grading, ValuesBeyondTheRangeCountAsItsEnds) {
    grading->saturation = -100;
    grading->brightness = -40;
    Seen inRange = Look();
    // Has to look like -100 with the brightness unchanged.
    grading->saturation = -300;
    EXPECT_EQ(Look().square, inRange.square);
    // Both values end at 0 on the upper side, so 50 and 20 must leave the picture as it is with
    // the layer off.
    grading->saturation = 50;
    grading->brightness = 20;
    layer->SetEnabled(false);
    Seen plain = Look();
    layer->SetEnabled(true);
    EXPECT_EQ(Look().square, plain.square);
}

}  // namespace
}  // namespace doors
