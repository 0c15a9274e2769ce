/*
 * Builds scenes in the content language and checks what that language works out about them against
 * expected results. The first test reads a framed view and a projected rectangle from marker
 * nodes, gives the chest the pose that the view was made for, and compares both with the live
 * camera and canvas. The second asks for paths, bounds and projections inside a script, whose own
 * asserts turn a wrong answer into an error text.
 */
#include "cook/cook_test.h"
#include "engine/canvas/canvas.h"
#include "tools/cook/geometry/geometry.h"

namespace doors {
namespace {

// What the content language works out rides into the game on nodes, to be compared with what the engine finds.
constexpr const char* kScene = R"(
    local drawer = node { name = "Drawer", at = { 0.1, 0.4, 0 }, rot = { 5, 10, 15 },
        shape.box { size = { 0.6, 0.2, 0.4 }, at = { 0.1, 0, 0 } } }
    local root = node { node { name = "Chest", at = { 2, 0, 3 }, rot = { 0, 70, 0 }, scale = 1.5,
        group { at = { 0, 0.2, 0 }, rot = { 20, -30, 10 }, scale = 0.8, drawer } } }
    local pose = { [root:find "Chest"] = { move = { 0, 1, 0 }, turn = { 30, 0, 0 } } }
    local view = frame(drawer, { yaw = 25, pitch = 30, margin = 0, pose = pose })
    local row, rect = view:row(1), view:project(drawer, pose)
    root:add(node { name = "Rect", at = rect.center, size = rect.size },
        node { name = "Fovs", at = { row.fov, row.fov12, row.fov919 } },
        node { name = "Camera", tag = "MainCamera", C.Camera {},
            at = { row.posx, row.posy, row.posz }, rot = { row.rotatex, row.rotatey, row.rotatez } },
        node { name = "Canvas", C.Canvas {}, C.CanvasScaler {} })
    return root)";

TEST_F(CookTest, FramingAndProjectionAgreeWithTheCameraOnEveryTallScreen) {
    NodeRef root = Build(kScene), drawer = root->Find("Chest/Drawer"), rect = root->Find("Rect");
    // The built chest still stands at rest, while the view was framed for the posed one. It starts
    // at y 0, so setting 1 equals the pose's move of { 0, 1, 0 }, and the turn repeats { 30, 0, 0
    // }. Without both, the camera would aim beside the drawer.
    root->Find("Chest")->SetPosition(Axis::y, 1);
    root->Find("Chest")->Turn({30, 0, 0});
    Ref<Camera> camera = Camera::Main();
    // Undoing the drawer's world rotation leaves the viewing direction in the drawer's own space.
    // There it depends on pitch 30 and yaw 25 alone, whatever turns the chest and the group add.
    Vec3 looking = glm::inverse(drawer->WorldRotation()) * camera->GetNode().Forward();
    EXPECT_LT(glm::distance(looking, FromEuler({30, 25, 0}) * Vec3(0, 0, 1)), 1e-4f);

    // Heights pair by index with the x, y and z of the Fovs node: 540 by 960 is 9:16 and takes
    // fov, 540 by 1080 is 1:2 and takes fov12, 540 by 1170 is 9:19.5 and takes fov919.
    const int kHeights[] = {960, 1080, 1170};
    for (int shape = 0; shape < 3; ++shape) {
        world->services.screenSize = {540, kHeights[shape]};
        camera->fieldOfView = root->Find("Fovs")->Position()[shape];
        Bounds seen;
        for (const Vertex& vertex : drawer->Get<MeshRenderer>()->mesh->vertices) {
            Vec2 pixel = camera->ToScreen(drawer->WorldMatrix() * glm::vec4(vertex.position, 1));
            // The rectangle is in canvas units, so pixels must be converted before they can be
            // compared.
            seen.Add({root->Find("Canvas")->Get<Canvas>()->FromPixels(pixel), 0});
        }
        // One rectangle has to fit all three shapes, since the field of view changes along with
        // the height.
        EXPECT_LT(glm::distance(seen.Center(), rect->Position()), 0.1f);
        EXPECT_LT(glm::distance(Vec2(seen.Size()), rect->size), 0.1f);
        // Wider than tall, it touches both sides of the safe area and stays clear of the menu and the item bar.
        EXPECT_NEAR(seen.min.x, -320, 0.1f);
        EXPECT_NEAR(seen.max.x, 320, 0.1f);
        EXPECT_GT(seen.min.y, -350);
        EXPECT_LT(seen.max.y, 455);
    }
}

TEST_F(CookTest, QueriesFollowPathsAndLeaveOutWhatIsHidden) {
    // The knob rests on y 2 with radius 1, so its centre is at y 3: the bounds start at { 4, 2, -1
    // }, and the world point { 5, 4, 0 } is { 0, 1, 0 } to it. The lid, 20 wide, counts once a
    // pose makes it active. The last camera stands at z 9 facing +z, so the knob is behind it and
    // projects to nil.
    EXPECT_EQ(ErrorOf(R"(
        local knob = shape.sphere { name = "Knob", radius = 1, on = { 0, 2, 0 } }
        local lid = node { name = "Lid", active = false, shape.box { size = 20 } }
        local root = node { node { name = "A", at = { 5, 0, 0 }, group { node { name = "B", knob } }, lid } }
        assert(root:find "A/B/Knob" == knob and not root:try_find "B")
        assert(knob:path() == "A/B" and knob:path(lid) == "../B")
        assert((root:bounds().min - { 4, 2, -1 }):length() < 1e-5)
        assert(root:bounds({ [lid] = { active = true } }).size.x > 19)
        assert((knob:to_local { 5, 4, 0 } - { 0, 1, 0 }):length() < 1e-5)
        assert(camera { at = { 5, 0, 9 } }:project(knob) == nil))"),
              "no error");
}

}  // namespace
}  // namespace doors
