/*
 * Puts doors, drawers, dials, clock hands, effects and transitions into a running room and
 * measures where they end up. The usual course is to build a part from a class name and a set of
 * fields, send it a message or call it, let the player run, and read the node again. A test
 * settles where only the end counts, and runs a number of frames or seconds where the state on the
 * way counts too.
 */
#include "core/common/pose.h"
#include "core/flow/gameplay_controller.h"
#include "core/mechanisms/kaiten_controller.h"
#include "engine/draw/effects.h"
#include "engine/scene/pool.h"
#include "support/road_test.h"

namespace doors {
namespace {

class Mechanisms : public RoadTest {
protected:
    void SetUp() override { Begin(); }

    // A starts at x 1 and B at no place of its own. The Shoji case reads B, so that a closed part
    // reads 0 there as it does for the other kinds.
    const Json kTwoParts = Json::parse(R"([{"name": "A", "position": [1, 0, 0]}, {"name": "B"}])");
};

TEST_F(Mechanisms, AHintPageMayPoseWhatOpensAndPutItBack) {
    struct Case {
        std::string kind, close;
        Json fields;
        std::function<float(NodeRef)> opening;
    };
    // The closing message stands beside the kind because it cannot be built from it: a Shoji
    // closes on CloseHikidashi. The Hiraki case closes by a relative turn, 40 and then -40 making
    // 0; taken as an absolute angle it would end at -40.
    const Case cases[] = {
        {"Hikidashi", "CloseHikidashi", {{"Type", 2}, {"m_MovePos", 40}}, [](NodeRef n) { return n->Position().z; }},
        {"Shoji",
         "CloseHikidashi",
         {{"m_Shoji1Obj", "A"}, {"m_Shoji2Obj", "B"}, {"m_OnDoubleShoji", true}, {"m_OpenPos2", {40, 0, 0}}},
         [](NodeRef n) { return n->Find("B")->Position().x; }},
        {"Hiraki",
         "CloseHiraki",
         {{"m_Hiraki1Obj", "A"},
          {"m_OnLocal", true},
          {"m_OpenAngle1", {0, 40, 0}},
          {"m_LocalCloseAngle1", {0, -40, 0}}},
         [](NodeRef n) { return SignedAngle(n->Find("A")->Euler().y); }},
    };
    for (const auto& [kind, close, fields, opening] : cases) {
        NodeRef node = Make(kind + "Controller", fields, kTwoParts);
        // RestoreState leads back to what stood before the pose, not to a fixed end: to 0 when a
        // closed part was posed open, to 40 when an open one was posed closed. Open and close each
        // come twice in a row, since a repeat must not add up to 80 or -40.
        const std::pair<std::string, float> script[] = {
            {"OpenState" + kind, 40}, {"RestoreState" + kind, 0},  {"Open" + kind, 40}, {"Open" + kind, 40},
            {"CloseState" + kind, 0}, {"RestoreState" + kind, 40}, {close, 0},          {close, 0}};
        for (const auto& [message, expected] : script) {
            node->Send(message);
            player->Settle();
            EXPECT_NEAR(opening(node), expected, 0.01f) << kind << " after " << message;
        }
    }
}

// A page poses a row of dials at their answer and gives each its own turn back, however many it was given.
TEST_F(Mechanisms, APagePosesARowOfPartsAndGivesBackTheirTurns) {
    std::vector<NodeRef> dials{Node::Make("A"), Node::Make("B"), Node::Make("C")};
    dials[0]->SetEuler({0, 0, 30});
    dials[1]->SetEuler({0, 0, -60});
    std::vector<Quat> before;
    for (const NodeRef& dial : dials) before.push_back(dial->Rotation());
    TurnsKept kept;
    // Two dials are kept, three are posed and handed back, and there are four angles. So the
    // surplus angle has to be ignored, and GiveBack must cope with a row longer than what it kept.
    kept.Keep(std::span(dials).first(2));
    const Vec3 answer[] = {{0, 0, 90}, {0, 0, 180}, {0, 0, 45}, {0, 0, 10}};
    TurnEach(dials, answer);
    EXPECT_NEAR(SignedAngle(dials[2]->Euler().z), 45, 0.01f) << "a pose reaches every part it has angles for";
    kept.GiveBack(dials);
    // The turns are compared as quaternions, whose dot product is 1 when they are equal. It does
    // not matter then whether an angle reads back as -60 or as 300.
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(glm::dot(dials[k]->Rotation(), before[k]), 1, 1e-5f) << k;
    EXPECT_NEAR(SignedAngle(dials[2]->Euler().z), 45, 0.01f) << "a part that was not kept is left as posed";
}

TEST_F(Mechanisms, ADrawerFollowsItsEventEachTimeItIsShown) {
    NodeRef drawer = Make("HikidashiController", {{"m_MovePos", 2}, {"m_OnOpenEvent", true}, {"m_EventNo", 20}});
    // Saving the event moves nothing by itself: the drawer still stands at 0 afterwards and takes
    // up its 2 on being shown again.
    SaveEvent(20);
    EXPECT_EQ(drawer->Position().x, 0);
    drawer->Hide();
    drawer->Show();
    EXPECT_EQ(drawer->Position().x, 2);
}

TEST_F(Mechanisms, ARotatingPartEndsExactlyOnItsAngle) {
    Node::Make("Pivot")->SetPosition({1, 0, 0});
    // 90 is no multiple of 2.1 (42 steps make 88.2, 43 make 90.3), so whole steps alone would miss
    // the angle. The part starts at (-1, 0, 0) from the pivot; a quarter turn about y carries that
    // offset to (0, 0, 1), which added to the pivot gives (1, 0, 1).
    NodeRef part =
        Make("KaitenController", {{"m_KaitenGridObj", "../Pivot"}, {"m_KaitenKakudo", 90}, {"m_Sokudo", 2.1}});
    int completions = 0;
    part->Get<KaitenController>()->Kaiten({part, [&] { ++completions; }});
    player->Settle();
    // These further frames would bring out a second completion or a turn that runs on.
    player->Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(part->Euler().y, 90, 0.01f);
    EXPECT_LT(glm::distance(part->Position(), Vec3(1, 0, 1)), 1e-4f);
}

TEST_F(Mechanisms, ARattledThingShakesAndComesToRestWhereItStood) {
    struct Case {
        Json fields;
        std::function<float(NodeRef)> away;
        float widest;
        Vec3 facing{0};
    };
    const Vec3 rest{1, 2, 3};
    // A thing that stands turned, as one against a side wall does, swings only as far as it was asked.
    const Quat sideways = FromEuler({0, 90, 0});
    // Undoing the sideways turn first leaves the swing alone, as one angle about whatever axis it
    // has. Euler angles of a thing already turned by 90 could spread the same swing over several
    // numbers.
    auto turnedAway = [&](NodeRef n) { return glm::degrees(glm::angle(glm::conjugate(sideways) * n->Rotation())); };
    const Case cases[] = {
        {{{"m_Move", {0.01, 0, 0}}}, [&](NodeRef n) { return glm::distance(n->Position(), rest); }, 0.01f},
        {{{"m_Turn", {0, 0, 5}}}, [](NodeRef n) { return std::abs(SignedAngle(n->Euler().z)); }, 5},
        {{{"m_Swell", 0.1}}, [](NodeRef n) { return std::abs(n->Scale().x - 1); }, 0.1f},
        {{{"m_Turn", {0, 0, 5}}}, turnedAway, 5, {0, 90, 0}},
        {{{"m_Turn", {6, 0, 0}}}, turnedAway, 6, {0, 90, 0}},
    };
    for (const auto& [fields, away, widest, facing] : cases) {
        NodeRef thing = Make("Rattle", fields);
        thing->SetPosition(rest);
        thing->SetEuler(facing);
        float farthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // Taps while it shakes neither start it again nor move where it comes to rest. Nobody waits for it.
            if (frame == 1) {
                EXPECT_FALSE(World::Current().IsBusy());
            }
            // It is still at its widest a few frames on, where a player who comes to rest sees it.
            if (frame == 4) {
                EXPECT_NEAR(away(thing), widest, widest * 0.01f) << fields.dump();
            }
            // Taps fall at frames 0, 10 and 20, after the checks above, so the check at frame 4
            // sees four frames of the first shake.
            if (frame % 10 == 0) thing->Send("OnRattle");
            player->Frames(1);
            farthest = std::max(farthest, away(thing));
        }
        player->Frames(30);
        EXPECT_GT(farthest, 0.002f) << fields.dump();
        // An angle between turns is read to a hundredth of a degree or so.
        const bool turned = facing != Vec3(0);
        if (turned) {
            EXPECT_LT(farthest, 6.1f) << fields.dump();
        }
        EXPECT_LT(away(thing), turned ? 1e-2f : 1e-5f) << fields.dump();
    }
}

TEST_F(Mechanisms, ClockHandsShowTheDevicesTime) {
    // At ten past ten the hour hand has turned 10 * 30 + 10 * 0.5 = 305 degrees and the minute
    // hand 10 * 6 = 60, which the other way round read 55 and 300.
    NodeRef clock = Make("TokeiController",
                         {{"Type", 2}, {"onGyakuKaiten", true}, {"hourObj", "A"}, {"minuteObj", "B"}}, kTwoParts);
    player->Frames(2);
    // Ten past ten, anticlockwise.
    EXPECT_NEAR(clock->Find("A")->Euler().z, 360 - 305, 0.01f);
    EXPECT_NEAR(clock->Find("B")->Euler().z, 360 - 60, 0.01f);
}

TEST_F(Mechanisms, APooledEffectGoesBackAtTheFirstCheckAfterItHasDied) {
    Ref<ObjectPool> pool = Make("ObjectPool", {{"poolName", "Effect"}})->Get<ObjectPool>();
    // No particle outlives 1.3 seconds, 0.1 of duration and 1.2 of life. The effect is still out
    // at 1.4 and gone by 1.6, as the check comes at intervals and not on every frame.
    Template puff{std::make_shared<Bundle>(), Tree::Of(Json::parse(R"({"components": [
        {"class": "ParticleSystem", "fields": {"duration": 0.1, "bursts": [{}], "lifetime": [1.2, 1.2]}},
        {"class": "FX_AutoDespawn"}]})"))};
    NodeRef effect = pool->Spawn(puff);
    player->Seconds(1.4f);
    EXPECT_TRUE(effect->IsActive());
    player->Seconds(0.2f);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(Mechanisms, ATransitionCoversTheViewBeforeItCallsBackAndThenClears) {
    Ref<GameplayController> game = GameplayController::Instance();
    Ref<TransitionEffect> effect = Camera::Main()->Get<TransitionEffect>();
    float cutoffAtCall = 0;
    // The cutoff is read before the end is asked for, so it is the value at full cover. The view
    // clears only because this callback asks for it.
    auto uncover = [&] {
        cutoffAtCall = effect->cutoff;
        game->EndTransitionNoCallback();
    };
    game->StartTransition(kBlack, {game, uncover});
    EXPECT_TRUE(effect->transitioning);
    player->Settle();
    EXPECT_FLOAT_EQ(cutoffAtCall, 2.5f);
    EXPECT_FALSE(effect->transitioning);
}

}  // namespace
}  // namespace doors
