#include "engine/draw/sky.h"
#include "draw/draw_test.h"

namespace doors {
namespace {

class SkyTest : public DrawTest {
protected:
    Ref<SkyMaterial> Material(Color zenith, Color horizon, Color ground) {
        Ref<SkyMaterial> material = Node::Make("Material")->Add<SkyMaterial>();
        material->zenith = zenith;
        material->horizon = horizon;
        material->ground = ground;
        return material;
    }
    // The hue at the middle of the picture, with the camera turned so.
    std::string HueLooking(float pitch) {
        camera->GetNode().SetEuler({pitch, 0, 0});
        return HueAt(renderer->Capture(), kMiddle);
    }

    Ref<SkyBox> sky = Node::Make("Sky")->Add<SkyBox>();
};

// Up, down and along the horizon, behind a mesh, and once the material is swapped: the sky follows the way the
// camera looks and the material in place, and nothing is drawn again until one of them changes.
TEST_F(SkyTest, ShowsItsMaterialBehindTheMeshesAndFollowsASwap) {
    camera->fieldOfView = 20;
    sky->material = Material(kRed, kBlue, kGreen);
    EXPECT_EQ(HueLooking(-70), "r");
    EXPECT_EQ(HueLooking(70), "g");
    EXPECT_EQ(HueLooking(-1), "b");

    Ref<MeshRenderer> wall = AddSquare({0, 0, 5}, kGreen, 4);
    EXPECT_EQ(HueLooking(-1), "g") << "the sky is drawn over a mesh";
    wall->GetNode().Hide();

    EXPECT_TRUE(renderer->DrawIfChanged());
    EXPECT_FALSE(renderer->DrawIfChanged());
    sky->material = Material(kGreen, kRed, kBlue);
    EXPECT_TRUE(renderer->DrawIfChanged()) << "a swapped sky is not drawn";
    EXPECT_EQ(HueLooking(-1), "r");
    sky->material->horizon = kGreen;
    EXPECT_TRUE(renderer->DrawIfChanged()) << "a changed material is not drawn";

    // A camera that draws over another shows no sky of its own.
    camera->clear = Camera::Clear::Depth;
    EXPECT_EQ(HueLooking(-1), "-");
}

// Water takes its own colour where it is looked down on, and its horizon colour where it is seen flat.
TEST_F(DrawTest, WaterTakesItsHorizonColourTowardTheHorizon) {
    Ref<WaterRenderer> sea = Node::Make("Sea")->Add<WaterRenderer>();
    sea->mesh = Square();
    sea->color = kRed;
    sea->horizonColor = kGreen;
    sea->GetNode().SetEuler({90, 0, 0});
    sea->GetNode().SetScale(400);
    sea->GetNode().SetPosition({0, -1, 0});

    camera->fieldOfView = 10;
    camera->GetNode().SetEuler({85, 0, 0});
    EXPECT_EQ(HueAt(renderer->Capture(), kMiddle), "r");
    camera->GetNode().SetEuler({1.5f, 0, 0});
    EXPECT_EQ(HueAt(renderer->Capture(), kMiddle), "g");

    sea->horizonColor = kBlue;
    EXPECT_TRUE(renderer->DrawIfChanged()) << "a new horizon colour is not drawn";
    EXPECT_EQ(HueAt(renderer->Capture(), kMiddle), "b");
}

}  // namespace
}  // namespace doors
