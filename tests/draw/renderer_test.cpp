/*
 * Tests the renderer from the outside in two ways. Some tests capture a picture and read hues at
 * points that the camera projects from the world, or at offsets from the middle. Others ask
 * DrawIfChanged whether a change calls for a new drawing; it compares with what was drawn before,
 * so these tests first draw once to settle the scene, then make one change at a time. The scene
 * comes from the shared fixture, and a test adds to it just what it needs.
 */
#include "draw/draw_test.h"
#include "engine/draw/effects.h"
#include "engine/draw/lighting.h"
#include "engine/draw/particles.h"

namespace doors {
namespace {

TEST_F(DrawTest, PixelsLandWhereTheCameraSays) {
    camera->viewport = {{0.2f, 0.1f}, {0.8f, 0.6f}};
    camera->background = kBlue;
    camera->GetNode().SetEuler({10, -5, 0});
    Vec3 plain{-1, 0.5f, 5}, mirrored{0.6f, -2, 5}, turnedAway{0, -1, 5};
    AddSquare(plain, kRed, 0.2f);
    // A negative scale flips the winding of the triangles, yet the square must still count as
    // facing the camera.
    AddSquare(mirrored, kGreen)->GetNode().SetScale({-0.2f, 0.2f, 0.2f});
    // Shows its back to the camera, so the background is expected in its place.
    AddSquare(turnedAway, kRed)->GetNode().SetEuler({0, 180, 0});

    Bitmap picture = renderer->Capture();
    EXPECT_EQ(HueAt(picture, camera->ToScreen(plain)), "r");
    // The square is 0.2 wide and ends 0.1 from its centre, so 0.15 is just beside it.
    EXPECT_EQ(HueAt(picture, camera->ToScreen(plain + Vec3(0.15f, 0, 0))), "b");
    EXPECT_EQ(HueAt(picture, camera->ToScreen(mirrored)), "g");
    EXPECT_EQ(HueAt(picture, camera->ToScreen(turnedAway)), "b");
    // One pixel outside the viewport, where the camera must not paint its background.
    EXPECT_EQ(HueAt(picture, camera->PixelRect().min - 1.f), "-");
}

TEST_F(DrawTest, CamerasAndCanvasesInterleaveByOrder) {
    AddSquare({0, 0, 1}, kRed, 5);
    canvas->order = 20;
    AddGraphic({400, 400}, kGreen);
    Ref<Camera> zoom = Node::Make("Zoom")->Add<Camera>();
    zoom->order = 30;
    zoom->layerMask = 2;
    // Keeps the colours drawn so far but forgets their depth; otherwise the red square at z = 1
    // would hide the blue one at z = 5.
    zoom->clear = Camera::Clear::Depth;
    AddSquare({0, 0, 5}, kBlue)->GetNode().layer = 1;
    AddGraphic({20, 20}, kRed, Node::Make("Front")->Add<Canvas>()->GetNode());

    Bitmap picture = renderer->Capture();
    std::string outward;
    // From the middle outward: the front canvas reaches 5 pixels, then comes the zoom camera's
    // square, then the green graphic up to 100 pixels, and the red square beyond it.
    for (float offset : {0, 30, 80, 130}) outward += HueAt(picture, kMiddle + Vec2(offset, 0));
    EXPECT_EQ(outward, "rbgr");
}

TEST_F(DrawTest, DrawsOnlyWhatChanged) {
    Ref<MeshRenderer> seen = AddSquare({0, 0, 5}, kRed), unseen = AddSquare({0, 0, -50}, kRed);
    Ref<Text> label = AddGraphic<Text>({200, 60});
    Ref<Lighting> lighting = Node::Make("Light")->Add<Lighting>();
    EXPECT_TRUE(renderer->DrawIfChanged());
    EXPECT_GT(renderer->Stats().shadingDrawCalls, 0);

    world.Step(0.1f);
    // This square lies behind the camera, so its turning changes no pixel. The capture in between
    // must not make the next check report a change either.
    unseen->GetNode().Turn({0, 10, 0});
    renderer->Capture();
    EXPECT_FALSE(renderer->DrawIfChanged());

    label->text = "A";
    EXPECT_TRUE(renderer->DrawIfChanged());
    EXPECT_EQ(renderer->Stats().shadingDrawCalls, 0) << "the room was lit again for a change of the canvas";

    // Each entry alone must cause one drawing and no second one. They run in order on the same
    // scene, so hiding the square comes last: the entries before it still have it in view.
    const std::function<void()> changes[] = {
        [&] { seen->emission = kGreen; }, [&] { seen->GetNode().Turn({0, 1, 0}); }, [&] { camera->fieldOfView = 50; },
        [&] { lighting->ambient = 0; },   [&] { world.language = "ja"; },           [&] { renderer->Invalidate(); },
        [&] { seen->GetNode().Hide(); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(renderer->DrawIfChanged());
        EXPECT_FALSE(renderer->DrawIfChanged());
    }
}

TEST_F(DrawTest, MotionBehindASurfaceIsNotDrawnUntilItComesOut) {
    AddSquare({0, 0, 5}, kRed);
    Node& hidden = AddSquare({0, 0, 6}, kGreen, 0.3f)->GetNode();
    world.Step(0.1f);
    EXPECT_TRUE(renderer->DrawIfChanged());

    // Seen from the origin, the red square's edge at 0.5 and depth 5 covers up to 0.6 at depth 6.
    // The hidden square is 0.15 to each side, so at 0.2 it ends at 0.35 and stays covered, while
    // at 0.6 it sticks out. Going back to 0 must draw once more to remove it from the picture, and
    // the move to -0.2 is again covered from start to end.
    for (auto [x, draws] : {std::pair{0.2f, false}, {0.6f, true}, {0.f, true}, {-0.2f, false}}) {
        hidden.SetPosition({x, 0, 6});
        EXPECT_EQ(renderer->DrawIfChanged(), draws) << x;
    }
}

TEST_F(DrawTest, MotionUnderAnOpaqueCanvasOrBesideTheViewIsNotDrawn) {
    // A card with clear corners.
    std::string rounded(64, 'r');
    // The corner cells of the 8 by 8 picture. The card covers 200 by 200 pixels, so each clear
    // corner is 25 pixels wide.
    for (size_t corner : {0, 7, 56, 63}) rounded[corner] = '.';
    AddGraphic({400, 400})->picture = std::make_shared<Picture>(PictureOf(8, rounded));
    Node& under = AddSquare({0, 0, 5}, kBlue, 0.2f)->GetNode();
    // A plank from behind the camera to past the left of the view. Its upright box reaches into the view.
    Node& beside = AddSquare({-0.85f, -0.3f, 1}, kBlue)->GetNode();
    beside.SetScale({0.05f, 3.2f, 1});
    beside.SetEuler({90, -17, 0});
    world.Step(0.1f);
    EXPECT_TRUE(renderer->DrawIfChanged());

    struct Move {
        Node* node;
        Vec3 to;
        bool draws;
    };
    // The moves build on one another. The first stays under the card, the second shows through its
    // clear top left corner, and the third hides the square again, which needs a drawing to clear
    // the corner. The plank then moves outside the view, and at last into it.
    const Move moves[] = {{&under, {0.1f, 0.2f, 5}, false},
                          {&under, {-0.86f, 0.86f, 5}, true},
                          {&under, {0, 0, 5}, true},
                          {&beside, {-0.87f, -0.3f, 1}, false},
                          {&beside, {-0.2f, -0.3f, 1}, true}};
    for (const Move& move : moves) {
        move.node->SetPosition(move.to);
        EXPECT_EQ(renderer->DrawIfChanged(), move.draws) << &move - moves;
    }
}

TEST_F(DrawTest, APictureThatShowedSmallIsSharpWhenItShowsLarge) {
    // Two units are one pixel, so a texture kept at this size would have lost the stripes.
    Ref<Image> image = AddGraphic({2, 2});
    image->picture = std::make_shared<Picture>(PictureOf(4, "rgrgrgrgrgrgrgrg"));
    renderer->Capture();

    image->GetNode().size = {320, 320};
    const Bitmap large = renderer->Capture();
    // At 320 units the picture is 160 pixels wide and each of its four columns 40. From the left
    // they are red, green, red, green, so green ends and red begins at the middle.
    EXPECT_GT(PixelAt(large, kMiddle - Vec2(20, 0)).g, 0.9f);
    EXPECT_GT(PixelAt(large, kMiddle + Vec2(20, 0)).r, 0.9f);
}

TEST_F(DrawTest, ShadowsFallAlongTheKeyLightAtAnyScale) {
    Ref<Lighting> lighting = Node::Make("Light")->Add<Lighting>();
    lighting->keyPitch = 45;
    // Occlusion and vignette also darken, and would blur the comparison of two points on the wall.
    lighting->keyYaw = lighting->occlusion = lighting->vignette = 0;
    // At the small scale the caster is only 0.08 from the camera.
    camera->nearClip = 0.01f;
    Ref<MeshRenderer> wall = AddSquare({}, kWhite), caster = AddSquare({}, kRed);
    for (float scale : {0.04f, 3.f}) {
        SCOPED_TRACE(scale);
        wall->GetNode().SetPosition(Vec3(0, 0, 5) * scale);
        wall->GetNode().SetScale(10 * scale);
        // Above the view.
        caster->GetNode().SetPosition(Vec3(0, 3, 2) * scale);
        caster->GetNode().SetScale(scale);
        Bitmap picture = renderer->Capture();
        // Green is compared because the caster is red: what green there is comes from the white
        // wall.
        EXPECT_LT(PixelAt(picture, kMiddle).g + 0.1f, PixelAt(picture, kMiddle + Vec2(100, 0)).g);
    }
}

TEST_F(DrawTest, DecalsLieOnTheirSurfaceTheRightWayUp) {
    AddSquare({0, 0, 5}, kBlue, 9)->GetNode().SetEuler({20, 30, 0});
    // Same place and angles as the surface, so the two have equal depth and the decal must still
    // win.
    Ref<MeshRenderer> decal = AddSquare({0, 0, 5}, kWhite, 2);
    decal->GetNode().SetEuler({20, 30, 0});
    decal->mesh = Square({.picture = std::make_shared<Picture>(PictureOf(2, "rg..")), .blended = true});
    auto corners = [&] {
        Bitmap picture = renderer->Capture();
        std::string hues;
        // Top left, top right, bottom left, bottom right, in the order of the picture's letters.
        // The factor 0.4 keeps the points inside the mesh, which ends at 0.5.
        for (Vec2 at : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)})
            hues += HueAt(picture, camera->ToScreen(decal->GetNode().WorldMatrix() * glm::vec4(at * 0.4f, 0, 1)));
        return hues;
    };
    EXPECT_EQ(corners(), "rgbb");
    // A picture on the renderer takes precedence over the one in the mesh section. Its clear
    // corners show the blue surface.
    decal->picture = std::make_shared<Picture>(PictureOf(2, "g..r"));
    EXPECT_EQ(corners(), "gbbr");
}

// A surface that dissolves goes from its rim inward, and each step of it is drawn.
TEST_F(DrawTest, ADissolveTakesTheRimFirstAndIsDrawnAtEachStep) {
    camera->background = kBlue;
    Ref<MeshRenderer> photo = AddSquare({0, 0, 5}, kWhite, 2);
    photo->emission = kRed;
    photo->color = kRed;
    auto at = [&](Vec2 uv) {
        // Turns uv into a point of the mesh by the same rule that Square uses for its vertices.
        return HueAt(renderer->Capture(),
                     camera->ToScreen(photo->GetNode().WorldMatrix() * glm::vec4(uv.x - 0.5f, 0.5f - uv.y, 0, 1)));
    };
    const Vec2 rim{0.97f, 0.5f}, middle{0.5f, 0.5f};
    EXPECT_EQ(at(rim), "r");
    // Settles the scene, so that the next call answers for the new progress alone.
    renderer->DrawIfChanged();
    photo->progress = 0.3f;
    EXPECT_TRUE(renderer->DrawIfChanged());
    EXPECT_EQ(at(rim), "b");
    photo->progress = 0;
    EXPECT_EQ(at(middle), "b");
}

TEST_F(DrawTest, ASecondMaterialTakesItsOwnTintAndBlendShapesMoveByTheirWeight) {
    camera->background = kBlue;
    // Two squares side by side in one mesh: the right one of material 1, which its blend shape lifts by 1.5.
    Mesh mesh = *Square();
    for (int i = 0; i < 4; ++i) {
        // Copied first, since push_back may move the vertices it would otherwise refer to.
        Vertex vertex = mesh.vertices[i];
        vertex.position.x += 1.5f;
        mesh.vertices.push_back(vertex);
        mesh.blendShapes.resize(1);
        mesh.blendShapes[0].vertices.push_back(4 + i);
        mesh.blendShapes[0].offsets.push_back({0, 1.5f, 0});
        mesh.blendShapes[0].normalOffsets.push_back({0, 0, 0});
    }
    // The same two triangles over the four vertices just added.
    for (uint32_t index : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(4 + index);
    mesh.sections.push_back({.firstIndex = 6, .indexCount = 6, .material = 1});
    mesh.boundsMax.x = 2;
    // Shifted left by half the distance of 1.5, so the squares are centred at x = -0.75 and 0.75.
    Ref<MeshRenderer> pair = AddSquare({-0.75f, 0, 6}, kRed);
    pair->mesh = std::make_shared<Mesh>(mesh);
    pair->SetMaterialColor(1, kGreen);
    auto hue = [&](Vec3 at) { return HueAt(renderer->Capture(), camera->ToScreen(at)); };
    const Vec3 left{-0.75f, 0, 6}, right{0.75f, 0, 6}, lifted{0.75f, 1.5f, 6}, half{0.75f, 0.75f, 6};
    EXPECT_EQ(hue(left) + hue(right) + hue(lifted), "rgb");

    renderer->DrawIfChanged();
    pair->SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(renderer->DrawIfChanged());
    // At weight 100 the full offset applies: the right square has left its old place and fills the
    // one 1.5 above.
    EXPECT_EQ(hue(left) + hue(right) + hue(lifted), "rbg");
    EXPECT_FALSE(renderer->DrawIfChanged()) << "the same weights were drawn again";

    // Weights stop at 100, and an index the mesh doesn't have is ignored.
    pair->SetBlendShapeWeight(0, 250);
    EXPECT_EQ(pair->GetBlendShapeWeight(0), 100);
    pair->SetBlendShapeWeight(3, 50);
    EXPECT_EQ(pair->GetBlendShapeWeight(3), 0) << "the mesh has one blend shape";

    Animate(pair->GetNode()).BlendShapeTo(0, 50, 1);
    world.Step(1.5f);
    EXPECT_EQ(pair->GetBlendShapeWeight(0), 50);
    // Half the weight lifts by 0.75, so the square spans 0.25 to 1.25 in height.
    EXPECT_EQ(hue(half), "g");
    EXPECT_EQ(hue(lifted + Vec3(0, 0.6f, 0)), "b");
}

TEST_F(DrawTest, TransparentCaptureHasStraightAlphaAndItsOwnSize) {
    AddSquare({0, 0, 2}, kRed.WithAlpha(0.5f))->emission = kRed;
    // Both sides are odd, so pixel (32, 16) is the exact middle.
    Bitmap picture = renderer->Capture({.size = glm::ivec2(65, 33), .transparent = true});
    ASSERT_EQ(picture.rgba.size(), 65u * 33 * 4);
    EXPECT_EQ(PixelAt(picture, {1, 1}).a, 0);
    EXPECT_NEAR(PixelAt(picture, {32, 16}).a, 0.5f, 0.01f);
    // Straight alpha leaves red at 1 beside an alpha of 0.5; premultiplied, it would be 0.5.
    EXPECT_NEAR(PixelAt(picture, {32, 16}).r, 1, 0.01f);
    EXPECT_EQ(ScreenSize(), glm::ivec2(320, 568));
}

TEST_F(DrawTest, ImagesKeepTheirBordersAndObeyClipsAndGroups) {
    Picture frame = PictureOf(4, "rrrrrggrrggrbbbb");
    frame.border = 1;
    // A border of one picture pixel shows as 20 units, 10 pixels on screen, however large the
    // image is.
    frame.unit = 20;
    NodeRef window = Node::Make("Window", canvas->GetNode());
    window->size = {200, 1000};
    window->Add<ClipRect>();
    window->Add<CanvasGroup>()->alpha = 0.5f;
    AddGraphic({400, 400}, kWhite, window)->picture = std::make_shared<Picture>(frame);

    Bitmap picture = renderer->Capture();
    std::string downward;
    // The image ends 100 pixels from the middle, so -102 is outside and -97 and 97 lie in the
    // borders. Plain stretching would make each row 50 pixels high and put the points at 70 in the
    // red and blue rows.
    for (float offset : {-102, -97, -70, 70, 97}) downward += HueAt(picture, kMiddle + Vec2(0, offset));
    EXPECT_EQ(downward, "-rggb");
    // The window is 200 units wide and clips at 50 pixels from the middle.
    EXPECT_EQ(HueAt(picture, kMiddle + Vec2(52, 0)), "-");
    EXPECT_NEAR(PixelAt(picture, kMiddle).g, 0.5f, 0.01f);
}

TEST_F(DrawTest, TheWipeIsOpenWhereATransitionEndsAndShutWhereItTurns) {
    camera->background = kBlue;
    Ref<TransitionEffect> wipe = camera->GetNode().Add<TransitionEffect>();
    wipe->transitioning = true;
    wipe->background = kRed;
    // As the cutoff grows the wipe closes from the corners toward the middle.
    for (auto [cutoff, hues] : {std::pair{1.801f, "bb"}, {2.15f, "br"}, {2.5f, "rr"}}) {
        wipe->cutoff = cutoff;
        Bitmap picture = renderer->Capture();
        EXPECT_EQ(HueAt(picture, kMiddle) + HueAt(picture, {0, 0}), hues) << cutoff;
    }
}

TEST_F(DrawTest, FromWithinAClosedRoomNothingOutsideItIsDrawn) {
    AddSquare({0, 0, 2}, kRed, 0.2f);
    AddSquare({0, 0, 6}, kGreen, 4);
    Ref<Enclosure> room = Node::Make("Room")->Add<Enclosure>();
    room->size = {3, 3, 3};
    const Vec2 beside = kMiddle + Vec2(100, 0);

    struct Case {
        const char* what;
        Vec3 center;
        int layer;
        // What an opening shows: from the camera's room to past the far square.
        bool seesOut;
        std::string hues;
    };
    // A room of size 3 around z = 1 spans -0.5 to 2.5 and holds the camera and the red square but
    // not the green one at 6. Around z = 3 it starts at 1.5 and leaves the camera outside, so
    // nothing is left out.
    const Case cases[] = {{"the camera within", {0, 0, 1}, 0, false, "r-"},
                          {"the camera outside", {0, 0, 3}, 0, false, "rg"},
                          {"another layer's room", {0, 0, 1}, 5, false, "rg"},
                          {"an opening that shows it", {0, 0, 1}, 0, true, "rg"},
                          {"the camera where the opening looks", {0, 0, 3}, 0, true, "rg"}};
    for (const Case& one : cases) {
        room->center = one.center;
        room->GetNode().layer = one.layer;
        room->seenCenter = one.seesOut ? Vec3(0, 0, 4) : Vec3(0);
        room->seenSize = one.seesOut ? Vec3(5, 5, 8) : Vec3(0);
        world.Step(0.1f);
        Bitmap picture = renderer->Capture();
        EXPECT_EQ(HueAt(picture, kMiddle) + HueAt(picture, beside), one.hues) << one.what;
    }
}

TEST_F(DrawTest, SpritesHideBehindSurfaces) {
    Ref<ParticleSystem> system = Node::Make("Dot")->Add<ParticleSystem>();
    system->GetNode().SetPosition({0, 0, 5});
    system->bursts = {{}};
    system->speed = Vec2(0);
    system->size = Vec2(3);
    system->color = kGreen;
    // Its left edge is at x = 0, so it covers the sprite just right of the middle.
    AddSquare({0.5f, 0, 2}, kRed);
    world.Step(0.1f);

    Bitmap picture = renderer->Capture();
    EXPECT_EQ(HueAt(picture, kMiddle - Vec2(8, 0)) + HueAt(picture, kMiddle + Vec2(8, 0)), "gr");
}

TEST_F(DrawTest, LetsGoOfAssetsThatAreNoLongerShown) {
    Ref<MeshRenderer> square = AddSquare({0, 0, 5}, kRed);
    std::weak_ptr<const Mesh> mesh = square->mesh;
    renderer->DrawIfChanged();
    square->mesh = {};
    // The test has let go of the mesh, so a reference the renderer kept past this drawing would
    // hold it alive.
    renderer->DrawIfChanged();
    EXPECT_TRUE(mesh.expired());
}

}  // namespace
}  // namespace doors
