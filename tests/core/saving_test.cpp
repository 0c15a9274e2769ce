/*
 * Feeds the store with damaged, old or half-deleted values and checks what the game makes of them,
 * then plays and checks what it writes back. Values are put into the options before the launch, as
 * they are read from there on. Flags, item states and slots are kept as strings and numbers under
 * keys that end in the room's id; a room can have further keys, such as the count of visits used
 * here.
 */
#include "core/state/progress.h"
#include "support/road_test.h"

namespace doors {
namespace {

using namespace road;
using Saving = RoadTest;

TEST_F(Saving, DamagedSettingsTakeTheirDefaultsAndTheRestIsKept) {
    options.language = "ko-KR";
    options.saved = {{"StageStatus",
                      "2x17"
                      "9" +
                          std::string(60, '2')},
                     {"Language", 77},
                     {"SoundOn", "off"},
                     {"MusicVolume", 8.5f},
                     {"EffectVolume", 0.25f},
                     {"VersionNo", 999}};
    Launch();
    // The x and the 7 become 0, the 2, the 1 and the 9 stay, and the 65 characters are cut to 30.
    EXPECT_EQ(ToDigits(App::stageStatus), "20109" + std::string(25, '2'));
    EXPECT_EQ(player->GetWorld().language, "ko");
    EXPECT_TRUE(IsSoundOn());
    EXPECT_EQ(App::musicVolume, 1);
    EXPECT_EQ(App::effectVolume, 0.25f);
    EXPECT_EQ(App::versionNo, 999);
}

TEST_F(Saving, DamagedProgressTakesItsDefaultsAndHeldItemsGetSlots) {
    options.saved = {{"EventInfoR122", "01?71"}, {"ItemInfoR122", "071252" + std::string(40, '0') + "1"},
                     {"Item1R122", -3},          {"Item2R122", int{kBlade}},
                     {"Item3R122", 30},          {"Item4R122", "5"},
                     {"HintInfoR122", 4}};
    ContinueSaved();
    // The characters count from 0, so 1 and 4 are set; the ? and the 7 count as unset.
    EXPECT_EQ(Events(), Json({1, 4}));
    // Only the blade has a valid slot, the second, and keeps it. The other slots hold -3, a number
    // past the 30 items and a string, so the bow, the honey and the key move into the free ones.
    EXPECT_EQ(Bar(), (Items{kBow, kBlade, kHoney, kKey}));
    EXPECT_EQ(player->Get("ItemInfoR122"), "001111" + std::string(24, '0'));
    EXPECT_EQ(player->Get("Item1R122"), kBow);
}

TEST_F(Saving, TheRoomsOwnKeysSurviveAContinueButNoNewGame) {
    Begin();
    Resume();
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 2);
    player->Restart();
    player->Enter(kRoad, Player::Entry::New);
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 1);
}

TEST_F(Saving, ANewGameCutShortBeforeItsRoomLoadedStillStartsAfresh) {
    Begin();
    TakeTin();
    player->Restart();
    player->Settle();
    player->ScrollTo(Tile());
    Taps({Tile(), "NewGameButton"});
    player->Tap("CheckButton");
    // Stops in the gap where the progress is gone but the room's own keys are not. Settling would
    // run past it.
    player->RunUntil([] { return !Store().Has("EventInfoR122"); });
    ASSERT_TRUE(kVisitsKey.Exists());

    Resume();
    // The old count would have made this 2.
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 1);
    EXPECT_TRUE(Bar().empty());
}

TEST_F(Saving, ALateSaveOnTheTitleWritesNothing) {
    Begin();
    TakeTin();
    SendToUI("DispTitleFromMenu");
    // Taken after the return to the title, so that what the return itself writes does not count.
    SettingsStore::Values before = Store().All();
    SaveEvent(kBearFed);
    App::SaveItemInfoProc();
    App::SaveItemTBLProc(0);
    WriteProgress();
    kVisitsKey.SaveInt(7);
    kVisitsKey.SaveDigits(std::vector{1, 2});
    kVisitsKey.Delete();
    EXPECT_EQ(Store().All(), before);
}

TEST_F(Saving, OnlyAChangeOfAFlagIsWritten) {
    Begin();
    // Runs one frame after the change before it compares the commit counts, so a write held back
    // until the frame runs is counted too.
    auto writes = [this](auto change) {
        int before = Store().CommitCount();
        change();
        player->Frames(1);
        return Store().CommitCount() != before;
    };
    EXPECT_TRUE(writes([] { SaveEvent(99); }));
    EXPECT_FALSE(writes([] { SaveEvent(99); }));
    // One new flag among those given is enough for a write: 99 is set already, 98 is not.
    EXPECT_TRUE(writes([] { SaveEvent(99, 98); }));
    EXPECT_FALSE(writes([] { ClearEvent(97); }));
    EXPECT_TRUE(writes([] { ClearEvent(99); }));
    EXPECT_EQ(player->Get("EventInfoR122"), std::string(98, '0') + "10");
    EXPECT_THROW(SaveEvent(100), ContentFault);
}

TEST_F(Saving, ANewGameInTheSameProcessInheritsNothing) {
    Begin();
    TakeTin();
    // This is state of the process, not of the store, so a launch has to empty it itself.
    App::shikakePass["Dial4"] = "1234";
    Launch();
    EXPECT_FALSE(IsEventSet(kTinTaken));
    EXPECT_TRUE(App::shikakePass.empty());
}

TEST(Digits, AreParsedWholeOrNotAtAll) {
    // The limit is exclusive: 11 passes below 12, while "0712" fails on its 12. Two values of
    // width 2 need exactly four characters.
    EXPECT_EQ(ParseDigits(ToDigits(std::array{7, 11}, 2), 2, 12, 2), (std::vector{7, 11}));
    for (const char* bad : {"0712", "071", "07111", "07-1", ""}) EXPECT_FALSE(ParseDigits(bad, 2, 12, 2)) << bad;
}

// A value past nine, kept in one digit each, would be read back as nothing, and the input lost without a word.
TEST(Digits, AreWidenedWhereAValueNeedsItAndReadBackAlike) {
    // The 11 needs two digits, so all four values get two. The reader finds the width from the
    // length: 8 characters for 4 values make 2, 4 make 1, and 6 fit no common width.
    const std::vector<int> turns{3, 11, 0, 7};
    EXPECT_EQ(ToWidenedDigits(turns, 1), "03110007");
    EXPECT_EQ(ParseWidenedDigits(ToWidenedDigits(turns, 1), 4, 12, 1), turns);
    EXPECT_EQ(ParseWidenedDigits("3107", 4, 12, 1), (std::vector{3, 1, 0, 7})) << "the narrow form still reads";
    EXPECT_FALSE(ParseWidenedDigits("311007", 4, 12, 1)) << "elements of mixed widths";
    EXPECT_FALSE(ParseWidenedDigits("03110007", 4, 11, 1)) << "a value past the limit";
}

}  // namespace
}  // namespace doors
