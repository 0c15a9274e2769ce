/*
 * Cooks cut-scenes from Lua, plays them in a stepped world and checks what they do to their cast.
 * Stagehand is a test component that writes down each call it gets, whether from a clip that
 * starts or stops or from a named event, so one list shows their order. The cast is a piece of Lua
 * put before each scene, whose locals the scene's pieces refer to.
 */
#include "engine/motion/cutscene.h"

#include "cook/cook_test.h"
#include "engine/motion/animator.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes what the cut-scene makes it do.
class Stagehand : public ClipAsset {
public:
    std::vector<std::string> done;

    void Bow() { done.push_back("bow"); }

private:
    struct Behaviour : ClipBehaviour {
        // The behaviour writes into the component that created it, so that component must outlive
        // it.
        explicit Behaviour(Stagehand& owner) : hand(owner) {}
        void OnClipPlay() override { hand.done.push_back("lift"); }
        void OnClipPause() override { hand.done.push_back("drop"); }

        Stagehand& hand;
    };
    std::unique_ptr<ClipBehaviour> CreateBehaviour() override { return std::make_unique<Behaviour>(*this); }
};
// Listing Bow as an operation lets a cut-scene's event call it by name.
DOORS_COMPONENT(Stagehand, OPERATIONS(Bow));

const std::string kCast = R"(
    local actor = node { name = "Actor", anim.animator { anim.state { "Idle" }, anim.state { "Hop" } } }
    local sparkle, hand = node { name = "Sparkle" }, node { name = "Hand", C.Stagehand {} } )";

TEST_F(CookTest, ACutsceneReachesItsCastAndLastsUntilItsLastPiece) {
    NodeRef root = Build(kCast + R"(
        return node { group { at = { 5, 0, 0 }, actor }, sparkle, hand, node { name = "Track", anim.cutscene {
            anim.event(3, "Bow", hand), anim.cue(0.5, actor, "Hop"), anim.show(1, 2, sparkle),
            { anim.code(1, 2.5, hand), anim.move(actor, { [0] = 0, [2] = { 0, 2, 0 } }, "linear") } } } })");
    NodeRef actor = root->Find("Actor"), sparkle = root->Find("Sparkle");
    Ref<Cutscene> cutscene = root->Find("Track")->Get<Cutscene>();
    cutscene->Play();
    // Playing hides the sparkle at once, before its time to be shown has come.
    EXPECT_FALSE(sparkle->IsActive());

    world->Step(1.5f);
    EXPECT_TRUE(sparkle->IsActive());
    EXPECT_EQ(actor->Get<Animator>()->StateName(), "Hop");
    // The linear move rises 2 in 2 seconds, so it stands at 1.5 now, on top of the group's 5 in x.
    EXPECT_EQ(actor->Position(), Vec3(5, 1.5f, 0));

    world->Step(1.25f);
    // At 2.75 the event at 3 is still to come. It has no length and is listed first, yet it
    // decides when the scene ends.
    EXPECT_TRUE(cutscene->IsPlaying());
    world->Step(0.25f);
    EXPECT_FALSE(cutscene->IsPlaying() || sparkle->IsActive());
    EXPECT_THAT(root->Find("Hand")->Get<Stagehand>()->done, ElementsAre("lift", "drop", "bow"));
}

TEST_F(CookTest, AMistakeInACutsceneStopsTheCook) {
    const std::pair<const char*, const char*> cases[] = {{"anim.cue(0, actor, 'Hopp')", "'Hop'"},
                                                         {"anim.cue(0, sparkle, 'Hop')", "no Animator"},
                                                         {"anim.event(0, 'Bow', sparkle)", "Bow"},
                                                         {"anim.show(0, 1, 'Sparkel')", "'Sparkle'"},
                                                         {"anim.state { 'Hop' }", "does not belong"}};
    for (auto [piece, message] : cases) {
        std::string root = fmt::format("node {{ actor, sparkle, hand, anim.cutscene {{ {} }} }}", piece);
        EXPECT_THAT(ErrorOf(kCast + "bundle('b', { Root = " + root + " })"), HasSubstr(message)) << piece;
    }
}

}  // namespace
}  // namespace doors
