#include <algorithm>

#include "core/flow/gameplay_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/camera.h"
#include "rooms/r114/controller.h"
#include "rooms/r114/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/conditions.h"

namespace doors::r114 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kGrillScreen = 610, kMikanScreen = 620, kMochiScreen = 630, kWindowOpenScreen = 750, kDarumaScreen = 810,
              kExitScreen = 111;

// The New Year room, played from saves that its own steps would leave.
class NewYear : public RoomTest {
protected:
    NewYear() : RoomTest(114) {}

    // Every event from the first to `last`, but those left out.
    static std::vector<int> Upto(int last, std::initializer_list<int> without = {}) {
        std::vector<int> events;
        for (int e = 1; e <= last; ++e)
            if (std::ranges::find(without, e) == without.end()) events.push_back(e);
        return events;
    }
    static NodeRef Puff(int puff) {
        return RoomObject(fmt::format("{}/MochiYaketa/r114_mochi_hukuramu{}", kMochiPath, puff));
    }
    static Room114Controller& Controller() { return *FindTagged(tag::kRoomController)->Get<Room114Controller>(); }
    static NodeRef Below(NodeRef node, std::string_view name) {
        for (NodeRef child : node->Children()) {
            if (child->Name() == name) return child;
            if (NodeRef found = Below(child, name)) return found;
        }
        return {};
    }
    static NodeRef SliderDoor() { return FindTagged("Hiraki2")->Find("r114_shikake_takasa_awase_hiraki"); }
    static NodeRef Congrats() { return InterfaceObject("ClearUIObj/ClearUICanvas/CongratsImage"); }
    void TapAndRest(std::string_view area) {
        player->Tap(area);
        player->Settle();
    }
};

// The match and the rice cake, in either order, bake the cake on the second use: the baking screen shows the baked
// cakes, and 22 s later the player is taken to the puffs.
TEST_F(NewYear, MatchAndRiceCakeInEitherOrderBakeIt) {
    for (bool matchFirst : {true, false}) {
        SCOPED_TRACE(matchFirst ? "match first" : "rice cake first");
        ContinueWith({Upto(kMatchTaken, {kCharcoalLit}), {kMatch, kRiceCake}});
        Go(kGrillScreen);
        player->Tap("GrillButton");
        player->Settle();
        EXPECT_FALSE(IsEventSet(kCharcoalLit) || IsEventSet(kRiceCakeOnGrill)) << "a tap with nothing selected";
        for (int item : matchFirst ? std::vector{kMatch, kRiceCake} : std::vector{kRiceCake, kMatch}) {
            EXPECT_FALSE(IsEventSet(kRiceCakeBaked));
            Select(item);
            player->Tap("GrillButton");
            player->Frames(2);
        }
        EXPECT_TRUE(IsEventSet(kRiceCakeBaked));
        EXPECT_THAT(Bar(), IsEmpty());
        player->Seconds(1.5f);
        EXPECT_EQ(App::nowScreenNo, kBakingScreen);
        EXPECT_TRUE(RoomObject(fmt::format("{}/MochiYaketa", kMochiPath))->IsActive());
        player->Seconds(20);
        EXPECT_EQ(App::nowScreenNo, kBakingScreen);
        player->Seconds(2);
        EXPECT_EQ(App::nowScreenNo, kRiceCakeScreen);
        EXPECT_TRUE(Controller().m_ShichirinSumiMoetaObj->IsActive()) << "the charcoal burns";
    }
}

// On the cakes' own screen the three puffs swell one at a time, to 22, 14, 6, 14 and 6, and do so again and again.
// A tag numbers each swelling from the round's start, and none shows between rounds.
TEST_F(NewYear, ThePuffsPeakInTheirOrderAndRepeatWhileLookedAt) {
    ContinueWith({Upto(kRiceCakeBaked)});
    Go(kRiceCakeScreen);
    struct Peak {
        int puff;
        float scale;
        std::vector<int> numbers;
    };
    auto numbers = [] {
        std::vector<int> shown;
        for (int n = 1; n <= 5; ++n)
            if (RoomObject(fmt::format("{}/MochiYaketa/PuffNumber{}", kMochiPath, n))->IsActive()) shown.push_back(n);
        return shown;
    };
    // In the pause between the rounds, half a second after the first round's last swelling has gone down.
    std::optional<std::vector<int>> betweenRounds;
    int fifthPeakFrame = -1;
    std::vector<Peak> peaks;
    std::array<float, 3> last{1, 1, 1};
    std::array<bool, 3> rising{};
    for (int frame = 0; frame < 2 * 23 * 60; ++frame) {
        player->Frames(1);
        for (int puff = 0; puff < 3; ++puff) {
            const float scale = Puff(puff + 1)->Scale().x;
            if (scale > last[puff] + 1e-4f) rising[puff] = true;
            if (rising[puff] && scale < last[puff] - 1e-4f) {
                peaks.push_back({puff + 1, last[puff], numbers()});
                rising[puff] = false;
            }
            last[puff] = scale;
        }
        if (peaks.size() == 5 && fifthPeakFrame < 0) fifthPeakFrame = frame;
        if (frame == fifthPeakFrame + 60) betweenRounds = numbers();
    }
    ASSERT_EQ(peaks.size(), 10u) << "two cycles of five";
    const std::array<Peak, 5> expected{{{1, 22}, {2, 14}, {3, 6}, {1, 14}, {2, 6}}};
    for (size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_EQ(peaks[i].puff, expected[i % 5].puff) << "peak " << i + 1;
        EXPECT_NEAR(peaks[i].scale, expected[i % 5].scale, 0.3f) << "peak " << i + 1;
        EXPECT_THAT(peaks[i].numbers, ElementsAre(static_cast<int>(i % 5) + 1)) << "peak " << i + 1;
    }
    EXPECT_EQ(betweenRounds, std::vector<int>{});
}

// From the first look at the cakes all five marks of a round are on the grill's rim, side by side, and they stay
// through the swellings and the pause between rounds; each swelling's lit number lies on its own mark.
TEST_F(NewYear, AllFiveMarksOfARoundShowFromTheFirstLook) {
    ContinueWith({Upto(kRiceCakeBaked)});
    Go(kRiceCakeScreen);
    auto mark = [](const char* kind, int n) {
        return RoomObject(fmt::format("{}/MochiYaketa/{}{}", kMochiPath, kind, n));
    };
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(mark("PuffNumber", n)->WorldPosition(), mark("PuffSlot", n)->WorldPosition()) << "mark " << n;
        for (int other = 1; other < n; ++other)
            EXPECT_GT(glm::distance(mark("PuffSlot", n)->WorldPosition(), mark("PuffSlot", other)->WorldPosition()),
                      0.04f)
                << "marks " << other << " and " << n;
    }
    int litFrames = 0;
    for (int frame = 0; frame < 23 * 60; ++frame) {
        for (int n = 1; n <= 5; ++n) {
            ASSERT_TRUE(mark("PuffSlot", n)->IsActive()) << "mark " << n << " at frame " << frame;
            if (mark("PuffNumber", n)->IsActive()) ++litFrames;
        }
        player->Frames(1);
    }
    EXPECT_GT(litFrames, 0) << "the lit numbers still come in turn";
}

// A tap on the grill, in the middle of a round, puts the puffs down and starts the round again from its first
// swelling, with a sound, so that the count can be read from 1.
TEST_F(NewYear, ATapOnTheGrillStartsThePuffsAgainFromOne) {
    struct Ear : AudioOutput {
        Voice Play(const std::shared_ptr<const Sound>&, float, bool loop) override {
            if (!loop) ++effects;
            return 0;
        }
        int effects = 0;
    };
    auto ear = std::make_shared<Ear>();
    options.changeServices = [ear](Services& services) { services.audio = ear; };
    ContinueWith({Upto(kRiceCakeBaked)});
    Go(kRiceCakeScreen);
    auto lit = [] {
        std::vector<int> shown;
        for (int n = 1; n <= 5; ++n)
            if (RoomObject(fmt::format("{}/MochiYaketa/PuffNumber{}", kMochiPath, n))->IsActive()) shown.push_back(n);
        return shown;
    };
    // Halfway through the third swelling.
    for (int frame = 0; frame < 23 * 60 && !(lit() == std::vector<int>{3} && Puff(3)->Scale().x > 3); ++frame)
        player->Frames(1);
    ASSERT_THAT(lit(), ElementsAre(3));
    const int before = ear->effects;
    player->Tap("PuffsButton");
    player->Frames(2);
    EXPECT_GT(ear->effects, before);
    EXPECT_THAT(lit(), IsEmpty());
    for (int puff = 1; puff <= 3; ++puff) EXPECT_FLOAT_EQ(Puff(puff)->Scale().x, 1) << "puff " << puff;
    // The round's first swelling follows its pause.
    player->Seconds(2);
    EXPECT_THAT(lit(), ElementsAre(1));
    EXPECT_GT(Puff(1)->Scale().x, 2);
    EXPECT_FLOAT_EQ(Puff(3)->Scale().x, 1);
}

// The grandfather pays no heed until the kites, the mikan and the banner have all been looked at, whichever comes
// last. Then a tap has him take out the envelope, and the next hands it over; opened, it gives the banknote and the
// box key, on a tinted frame whose colour is given back although the key's view takes its place.
TEST_F(NewYear, TheGrandfatherGivesTheEnvelopeOnlyOnceTheThreeCluesAreFound) {
    for (int last : {kKitesSeen, kMikanLifted, kBannerSeen}) {
        SCOPED_TRACE(fmt::format("event {} last", last));
        ContinueWith({Upto(kBannerSeen, {last}), {kScope}});
        Go(kGrandfatherScreen);
        TapAndRest("NezumiButton");
        EXPECT_FALSE(IsEventSet(kEnvelopeTakenOut));
        Walkthrough(*player).Play(last);
        EXPECT_TRUE(IsEventSet(kCluesFound));
    }
    Go(kGrandfatherScreen);
    player->Tap("NezumiButton");
    player->Frames(2);
    EXPECT_TRUE(IsEventSet(kEnvelopeTakenOut));
    player->Tap("NezumiButton");
    player->Frames(2);
    EXPECT_FALSE(IsEventSet(kEnvelopeGiven)) << "a tap while he takes it out";
    player->Settle();
    EXPECT_TRUE(Below(Controller().m_CharaNezumiJijiObj, "Otoshidama")->IsActive()) << "he holds it out";
    TapAndRest("NezumiButton");
    EXPECT_TRUE(IsEventSet(kEnvelopeGiven));
    EXPECT_THAT(Bar(), Contains(kEnvelope));

    Walkthrough(*player).CloseBoards();
    const Color untinted = ZoomFrameColor();
    Walkthrough(*player).Zoom(kEnvelope);
    EXPECT_NE(ZoomFrameColor(), untinted);
    TapAndRest("ZoomItemBoard/ItemButton");
    EXPECT_TRUE(IsEventSet(kEnvelopeOpened));
    EXPECT_THAT(Bar(), ElementsAre(kScope, kBanknote, kBoxKey));
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), untinted) << "the key's view took the envelope's place";
    Walkthrough(*player).Zoom(kScope);
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), untinted);
    TapAndRest("NezumiButton");
    EXPECT_THAT(Bar(), ElementsAre(kScope, kBanknote, kBoxKey)) << "he has nothing more to give";
}

// The scope on the open window shows the kites and the kite mouse's banner together, whichever of them it is put
// to, so either look counts for both and, with the mikan looked under, the grandfather wakes.
TEST_F(NewYear, TheScopeOnTheKitesOrOnTheBannerFindsBothClues) {
    for (std::string_view target : {"Banner", "r114_tako_shiro"}) {
        SCOPED_TRACE(target);
        std::vector<int> events = Upto(kWindowOpened);
        events.push_back(kMikanLifted);
        ContinueWith({events, {kScope}});
        Go(kWindowOpenScreen);
        Select(kScope);
        const NodeRef thing = Below(RoomObject(std::string(kTakoPath)), target);
        ASSERT_TRUE(thing);
        TapDrawn(thing);
        player->Settle();
        EXPECT_TRUE(IsEventSet(kKitesSeen));
        EXPECT_TRUE(IsEventSet(kBannerSeen));
        EXPECT_TRUE(IsEventSet(kCluesFound)) << "the grandfather wakes";
    }
}

// The open window is seen from nearer than anything that stands in the room, whatever is still shut: the closed slider
// door once stood between its view and the window. And the doors that solved locks opened stand
// open again after a restart, as they were left, so that the wide view shows them so.
TEST_F(NewYear, TheOpenWindowIsSeenWhateverIsShutAndOpenedThingsStayOpen) {
    ContinueWith({{kArrowsClueSeen, kWindowOpened}});
    Go(kWindowOpenScreen);
    const NodeRef window = RoomObject("ShikakeObj/ShikakeMadoShoji/ShojiL");
    const Vec3 camera = Camera::Main()->GetNode().WorldPosition();
    EXPECT_LT(std::abs(camera.z - window->WorldPosition().z),
              std::abs(SliderDoor()->WorldPosition().z - window->WorldPosition().z))
        << "the camera stands behind the slider door";

    EXPECT_LT(std::abs(SliderDoor()->Euler().y), 1) << "shut";

    ContinueWith({Upto(kPuffsSolved)});
    for (const NodeRef& leaf : {SliderDoor(), FindTagged("Hiraki1")->Find("r114_shikake_junban_button_hiraki")})
        EXPECT_GT(std::abs(leaf->Euler().y), 90) << leaf->Name() << " stands open";
}

// The characters answer every tap: the grandfather snores while he sleeps and after his envelope is given, his
// bubble bursts with a pop where the player finds the last clue, and the tiger and the rabbit thump on once their
// one cake is given.
TEST_F(NewYear, TheCharactersAnswerEveryTap) {
    struct Ear : AudioOutput {
        Voice Play(const std::shared_ptr<const Sound>&, float, bool loop) override {
            if (!loop) ++effects;
            return 0;
        }
        int effects = 0;
    };
    auto ear = std::make_shared<Ear>();
    options.changeServices = [ear](Services& services) { services.audio = ear; };
    const auto answers = [&](std::string_view area) {
        player->Seconds(2);
        const int before = ear->effects;
        player->Tap(area);
        player->Frames(2);
        return ear->effects > before;
    };

    // The mikan lifted, as the last clue or not.
    const auto lift = [&](std::initializer_list<int> without) {
        ContinueWith({Upto(kBannerSeen, without), {kScope}});
        Go(kMikanScreen);
        player->Seconds(2);
        const int before = ear->effects;
        player->Tap("MikanButton");
        player->Settle();
        return ear->effects - before;
    };
    const int alone = lift({kMikanLifted, kKitesSeen});
    EXPECT_FALSE(IsEventSet(kCluesFound));
    Go(kGrandfatherScreen);
    EXPECT_TRUE(answers("NezumiButton")) << "asleep";
    EXPECT_EQ(lift({kMikanLifted}), alone + 1) << "the pop as he wakes";
    EXPECT_TRUE(IsEventSet(kCluesFound));

    ContinueWith({Upto(kEnvelopeGiven), {kEnvelope}});
    Go(kGrandfatherScreen);
    EXPECT_TRUE(answers("NezumiButton")) << "asleep again, the envelope given";

    ContinueWith({{kRiceCakeTaken}});
    Go(kMochiScreen);
    EXPECT_TRUE(answers("MochiButton")) << "their cake given";

    ContinueWith({Upto(kWindowOpened, {kScopeTaken})});
    Go(kWindowOpenScreen);
    EXPECT_TRUE(answers("ScopeButton")) << "the open window without the scope";
}

// The colour paper over the locked cupboard has a close view of its own from the room, and what is read there counts:
// once the cupboard is open, the nine buttons take the spiral's order at once.
TEST_F(NewYear, TheColourPaperIsReadBeforeTheCupboardOpens) {
    ContinueWith({Upto(kPadlockKeyTaken), {kPadlockKey}});
    TapAndRest("ScreenButton213");
    EXPECT_TRUE(IsEventSet(kOrderClueSeen));
    Walkthrough(*player).Play(kPadlockOpened);
    EXPECT_FALSE(player->CanTap("ScreenButton213")) << "the paper is seen with the cupboard from then on";
    Walkthrough(*player).Play(kOrderSolved);
    EXPECT_TRUE(IsEventSet(kOrderSolved));
}

// A hit holds the player on the screen until it is judged, and the reset waits for it too. A wrong tier knocked
// out leaves the stack unsolvable until the reset; then the four tiers from the bottom solve it.
TEST_F(NewYear, ADarumaHitHoldsThePlayerAndAWrongTierNeedsTheReset) {
    ContinueWith({Upto(kHammerPlaced), {kScope}});
    Go(kDarumaScreen);
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    player->Tap("HitButton2");
    player->Frames(3);
    EXPECT_FALSE(player->CanTap("BackButton")) << "during the hit";
    player->Tap("ResetButton");
    player->Settle();
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9)) << "the reset was refused, and tier 1 is out";
    EXPECT_TRUE(player->CanTap("BackButton"));
    for (const char* button : {"HitButton1", "HitButton2", "HitButton3", "HitButton4"}) TapAndRest(button);
    EXPECT_FALSE(IsEventSet(kDarumaSolved));
    EXPECT_EQ(App::nowScreenNo, kDarumaScreen);
    TapAndRest("ResetButton");
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    for (const char* button : {"HitButton1", "HitButton2", "HitButton3", "HitButton4"}) TapAndRest(button);
    EXPECT_TRUE(IsEventSet(kDarumaSolved));
    EXPECT_THAT(Bar(), Not(Contains(kScope)));
}

// The answer to the nine buttons lights them one page at a time in the order of the spiral, from all dark; paging
// back puts out the last one lit, and closing gives the buttons the look they had.
TEST_F(NewYear, TheOrderAnswerLightsTheButtonsInTurnAndPutsThemBack) {
    ContinueWith({Upto(kOrderClueSeen)});
    Go(kOrderScreen);
    const NodeRef separate = RoomObject(fmt::format("{}/r114_shikake_junban_button", kJunbanButtonPath));
    auto lit = [&] {
        std::vector<int> on;
        for (int button = 1; button <= 9; ++button)
            if (separate->Find(fmt::format("r114_shikake_junban_button{}", button))->Get<Tinted>()->color.r > 0.5f)
                on.push_back(button);
        return on;
    };
    const std::vector<int> before = lit();
    const bool shown = separate->IsActiveSelf();
    TapAndRest("HintButton");
    while (player->CanTap("HintRightButton")) TapAndRest("HintRightButton");
    TapAndRest("HintAnswerButton");
    const std::array<int, 9> order{5, 8, 7, 4, 1, 2, 3, 6, 9};
    for (int page = 0; page < 9; ++page) TapAndRest("HintRightButton");
    EXPECT_THAT(lit(), IsEmpty()) << "the page before the first press";
    for (size_t press = 0; press < order.size(); ++press) {
        TapAndRest("HintRightButton");
        std::vector<int> expected(order.begin(), order.begin() + press + 1);
        std::ranges::sort(expected);
        EXPECT_EQ(lit(), expected) << "press " << press + 1;
    }
    EXPECT_FALSE(player->CanTap("HintRightButton")) << "the last page lights the ninth";
    TapAndRest("HintLeftButton");
    EXPECT_THAT(lit(), Not(Contains(9)));
    EXPECT_THAT(lit(), Contains(6));
    TapAndRest("HintCloseButton");
    EXPECT_EQ(lit(), before);
    EXPECT_EQ(separate->IsActiveSelf(), shown);
}

// Leaving the mikan's screen in the middle of the lift puts the mikan down for good.
TEST_F(NewYear, AMikanLeftInMidLiftStaysDown) {
    ContinueWith({Upto(kWindowOpened)});
    Go(kMikanScreen);
    const NodeRef mikan = RoomObject(fmt::format("{}/r114_hint_mikan", kMikanPath));
    const Vec3 rest = mikan->Position();
    player->Tap("MikanButton");
    player->Frames(6);
    ASSERT_NE(mikan->Position(), rest);
    player->Tap("BackButton");
    player->Settle();
    EXPECT_NE(App::nowScreenNo, kMikanScreen);
    EXPECT_LT(glm::distance(mikan->Position(), rest), 1e-5f);
    EXPECT_LT(glm::length(mikan->Euler()), 1e-3f);
}

// The fusuma that the last key has set ajar clears the room at a tap, also after the player has left while it
// opened, and the cinematic ends on the New Year image 16 s after it begins. Its faded congratulation shows again
// on the next room's clear.
TEST_F(NewYear, TheExitClearsTheRoomAgainAndTheNextClearStillCongratulates) {
    for (const std::vector<int>& set : {Upto(kFusumaAjar), Upto(kFusumaOpened)}) {
        SCOPED_TRACE(fmt::format("up to event {}", set.back()));
        ContinueWith({set});
        Go(kExitScreen);
        player->Tap("FusumaButton");
        player->RunUntil([] { return InterfaceObject("ClearUIObj")->IsActive(); }, "the clear screen");
        EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    }
    const NodeRef greeting = FindTagged(tag::kClearCanvas)->Find("HappyNewYear");
    player->Seconds(4.9f);
    EXPECT_TRUE(Congrats()->IsActive());
    player->Seconds(15.9f - 4.9f);
    EXPECT_FALSE(Congrats()->IsActive()) << "faded out";
    EXPECT_FALSE(greeting->IsActive());
    player->Seconds(0.2f);
    EXPECT_TRUE(greeting->IsActive());

    player->Enter(101);
    Walkthrough(*player).Solve();
    player->RunUntil([] { return InterfaceObject("ClearUIObj")->IsActive(); }, "the next clear screen");
    EXPECT_TRUE(Congrats()->IsActive());
    EXPECT_EQ(Congrats()->Get<CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace doors::r114
