/*
 * Sends presses and releases to a canvas in a test world and checks which control answers. Area
 * places clear rectangles, some with a button that calls Tapped on the root's board, which writes
 * the button's number to a shared list. Positions are given in canvas units from the middle with y
 * upward, and Drag turns them into pixels. The last test checks how a text picks its phrase by
 * language.
 */
#include "engine/canvas/touch.h"
#include "engine/world_test.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Board : public Component {
public:
    void Tapped(int number) { seen.push_back(std::to_string(number)); }
};

DOORS_COMPONENT(Board, OPERATIONS(Tapped));

// The screen is twice the reference, so a canvas unit is two pixels.
class Taps : public WorldTest {
protected:
    Taps() {
        world.services.screenSize = {1280, 2272};
        root->Add<Canvas>();
        root->Add<Board>();
    }

    static NodeRef Area(NodeRef parent, Vec2 at, Vec2 size, int number = 0) {
        NodeRef node = Node::Make(std::to_string(number), parent);
        node->SetPosition({at, 0});
        node->size = size;
        auto image = node->Add<Image>();
        image->color = kClear;
        image->takesTaps = true;
        // Without a number the area takes taps but has no button, so it serves as a backdrop.
        if (number == 0) return node;
        auto button = node->Add<Button>();
        button->onTap = "Tapped";
        button->argument = number;
        return node;
    }
    void Drag(Vec2 from, Vec2 to) {
        // Press and release both arrive before the one frame that follows.
        world.Touch().Press(root->Get<Canvas>()->ToPixels(from));
        world.Touch().Release(root->Get<Canvas>()->ToPixels(to));
        RunFrames(1);
    }
    void Tap(Vec2 at) { Drag(at, at); }

    NodeRef root = Node::Make("Canvas");
};

TEST_F(Taps, TheTopmostRectangleGetsTheTap) {
    // Its own canvas with a higher order puts it above areas that are added later.
    Area(root, {0, 100}, {100, 100}, 3)->Add<Canvas>()->order = 200;
    Area(root, {0, 0}, {400, 400}, 1);
    NodeRef small = Area(root, {100, 0}, {100, 100}, 2);
    // The last point is one unit beyond the large area, which ends at 200, so four taps give three
    // numbers.
    for (Vec2 at : {Vec2(0, 0), {100, 0}, {0, 100}, {0, 201}}) Tap(at);
    EXPECT_THAT(TakeSeen(), ElementsAre("1", "2", "3"));

    small->Get<Image>()->takesTaps = false;
    Tap({100, 0});
    // Covers the root canvas and takes the tap without recording it; the "1" comes from the tap
    // before.
    Area(root, {}, {})->stretch = true;
    Tap({0, 0});
    EXPECT_THAT(seen, ElementsAre("1")) << "a backdrop swallows taps";
    std::vector<TapTarget> targets = ReachableTargets();
    ASSERT_EQ(targets.size(), 1u);
    // Only the button on the higher canvas is still free. Its centre is 200 pixels above the
    // screen's middle at (640, 1136), so a rectangle of 200 by 200 pixels starts at (540, 836).
    EXPECT_EQ(targets[0].rect, (Rect{{540, 836}, {200, 200}}));
}

TEST_F(Taps, ADragIsNoTapAndNorIsAPressThatGetsCovered) {
    Area(root, {0, 0}, {400, 400}, 1);
    Drag({0, 0}, {100, 0});
    // A few units of movement still count as a tap; 100 units do not.
    Drag({0, 0}, {3, 3});
    EXPECT_THAT(TakeSeen(), ElementsAre("1"));

    world.Touch().Press({640, 1136});
    RunFrames(1);
    // The new area comes to lie over the button between press and release.
    Area(root, {0, 0}, {400, 400});
    world.Touch().Release({640, 1136});
    RunFrames(1);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Taps, ScrollViewClipsItsContentAndFollowsTheFinger) {
    NodeRef view = Area(root, {0, 0}, {400, 400}), content = Node::Make("Content", view);
    view->Add<ClipRect>();
    view->Add<ScrollView>()->content = content;
    content->size = {400, 600};
    Area(content, {0, -250}, {100, 100}, 1);
    RunFrames(1);
    // The content is 200 taller than the view and starts aligned at the top, which puts the button
    // at -350, below the view's edge at -200, where it is clipped.
    Tap({0, -350});
    EXPECT_THAT(seen, IsEmpty());
    // Drags by 340, but the offset stops at 600 - 400 = 200, which brings the button to -150.
    Drag({0, -150}, {0, 190});
    Tap({0, -150});
    EXPECT_THAT(seen, ElementsAre("1"));
    EXPECT_EQ(view->Get<ScrollView>()->Offset(), 200);
}

TEST_F(Taps, SliderTakesTheValueUnderTheFinger) {
    auto slider = Area(root, {100, 0}, {200, 50})->Add<Slider>();
    // The slider spans 0 to 200, so 150 is three quarters along.
    Tap({150, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The finger keeps hold of the slider outside its rectangle, and the value stops at 0.
    Drag({150, 0}, {-300, 200});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Taps, PhrasesFollowTheLanguage) {
    auto text = Node::Make("Label", root)->Add<Text>();
    text->phrase = std::make_shared<Phrase>(Phrase{{{"en", "Room {}"}, {"de", "Raum {}"}}});
    text->text = "7";
    world.language = "de";
    EXPECT_EQ(text->Shown(), "Raum 7");
    // The phrase has no entry for this language, so the English one is used.
    world.language = "ko";
    EXPECT_EQ(text->Shown(), "Room 7");
}

}  // namespace
}  // namespace doors
