// From the launch to a cleared room, by taps alone.
#include "engine/content/loader.h"
#include "support/road_test.h"
#include "ui/title/stage_tile.h"

namespace doors {
namespace {

using namespace road;

// Splits the way through the room into legs, so that a test can do something between them, such as
// noting the bar or restarting the game.
class MainRoad : public RoadTest {
protected:
    // Each leg starts on the first screen, as a continued game does, and ends there.
    std::vector<std::function<void()>> Legs() {
        // The order matters, since legs rely on the cells that earlier ones left. They yield the
        // tin, turn it into the bow, fetch the honey, trade it for the blade, and join bow and
        // blade into the key.
        return {
            [this] {
                Taps({"ScreenButton510", "BackButton"});
            },
            [this] {
                TakeTin();
                Taps({"CloseButton", "BackButton", "BackButton"});
            },
            [this] {
                TapCell(0);
                TapCell(0);
                Taps({"ItemButton", "CloseButton"});
            },
            [this] {
                Taps({"ScreenButton530", "GetItemButton3", "CloseButton", "BackButton"});
            },
            [this] {
                Taps({"RightButton", "ScreenButton540"});
                TapCell(1);
                Taps({"FukidashiController3", "GetItemButton4", "CloseButton", "BackButton", "LeftButton"});
            },
            [this] {
                // The bow is zoomed by two taps and the blade then selected, so that tapping the
                // bow's model joins the two.
                TapCell(0);
                TapCell(0);
                TapCell(1);
                Taps({"ItemButton", "CloseButton"});
            },
        };
    }

    void UseKey() {
        Taps({"RightButton", "ScreenButton550"});
        TapCell(0);
        // Returns without settling, so that a caller can step in while the key is still turning.
        player->Tap("UseKeyButton5");
    }

    // The store on the title afterwards, apart from the count of visits.
    SettingsStore::Values Play(const std::function<void()>& betweenLegs) {
        Begin();
        for (const auto& leg : Legs()) {
            leg();
            betweenLegs();
        }
        UseKey();
        player->Settle();
        Taps({"GoTitleButton"});
        // Restarting enters the room more often, so this count would differ between runs that are
        // otherwise equal.
        Store().Delete(kVisitsKey.key);
        return Store().All();
    }
};

TEST_F(MainRoad, LeadsFromTheTitleToATileInColour) {
    std::vector<Items> bars;
    Play([&] { bars.push_back(Bar()); });

    // One bar after each leg: empty, tin (1), bow (2), bow and honey (3), bow and blade (4), key
    // (5). The key is used after the last note.
    EXPECT_EQ(Json(bars), Json::parse("[[], [1], [2], [2, 3], [2, 4], [5]]"));
    EXPECT_EQ(player->Get("EventInfoR122"), std::string(9, '1') + std::string(91, '0'));
    // Items 1 to 5 end as used up (9); item 0 was not touched.
    EXPECT_EQ(player->Get("ItemInfoR122"), "099999" + std::string(24, '0'));
    EXPECT_EQ(player->Get("StageStatus"), std::string(21, '0') + "2" + std::string(8, '0'));
    Ref<SelectStageRoomButton> tile = SelectStageRoomButton::Of(Const::STAGE::TEST_ROOM122);
    EXPECT_EQ(tile->Find("RoomImage")->Get<Image>()->picture, tile->m_RoomSprite);
    // Without this, the check above could pass on a tile whose two pictures are the same.
    EXPECT_NE(tile->m_RoomSprite, tile->m_RoomGreySprite);
    EXPECT_FALSE(player->GetWorld().FindScene("Room122Scene"));
}

TEST_F(MainRoad, EndsTheSameWhenRestartedAlongTheWay) {
    SettingsStore::Values straight = Play([] {});
    EXPECT_EQ(Play([this] { Resume(); }), straight);
}

TEST_F(MainRoad, EveryCommitHoldsWholeTaps) {
    Begin();
    std::vector<SettingsStore::Values> commits;
    // Keeps a copy of what each commit saved, since any of them may be the last before the game is
    // killed.
    player->onCommit = [&](const SettingsStore::Values& values) { commits.push_back(values); };
    for (const auto& leg : Legs()) leg();

    // More commits than legs, so states within a leg are looked at as well.
    ASSERT_GT(commits.size(), Legs().size());
    for (SettingsStore::Values& saved : commits) {
        auto events = std::get<std::string>(saved["EventInfoR122"]),
             items = std::get<std::string>(saved["ItemInfoR122"]);
        SCOPED_TRACE(events.substr(0, 9) + " " + items.substr(0, 6));
        for (auto [event, item] :
             {std::pair{kTinTaken, kTin}, {kTinOpened, kBow}, {kBladeTaken, kBlade}, {kKeyMade, kKey}}) {
            // The event and the item's state must reach the store in the same commit. With one of
            // them missing, a resumed game could offer the item twice or not at all.
            EXPECT_EQ(events[event] == '1', items[item] != '0');
            bool inSlot = std::ranges::any_of(saved, [item](const auto& entry) {
                return entry.first.starts_with("Item") && entry.second == SettingsStore::Value(int{item});
            });
            // Held (1), selected (2) and zoomed (5) items fill a slot; those not yet found (0) or
            // used up (9) must not.
            EXPECT_EQ(inSlot, std::string_view("125").find(items[item]) != std::string_view::npos);
        }
    }
}

TEST_F(MainRoad, AKillWhileTheKeyTurnsLeavesTheExitOpen) {
    Begin();
    for (const auto& leg : Legs()) leg();
    UseKey();
    // Restarts right after the tap. The key is gone from the bar by then, so the unlocking must
    // have been saved too, or the exit would be closed for good.
    Resume();
    EXPECT_TRUE(Bar().empty());
    Taps({"RightButton", "ScreenButton550"});
    EXPECT_TRUE(player->CanTap("GoTitleButton"));
}

TEST_F(MainRoad, LeavingARoomReleasesAllThatItLoaded) {
    Launch();
    // Taken on the title, before the room loads anything, so that an equal count later means
    // nothing of the room is still held.
    int held = Content().HeldHandles();
    player->Enter(kRoad);
    TakeTin();
    Taps({"CloseButton", "MenuButton", "GoTitleButton"});

    EXPECT_EQ(Content().HeldHandles(), held);
    EXPECT_FALSE(TryFindTagged(tag::kRoomController));
    EXPECT_FALSE(TryFindTagged(tag::kItemCell));
}

}  // namespace
}  // namespace doors
