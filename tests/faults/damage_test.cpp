// The saved game is damaged, or cannot be written.
#include "faults/room_test.h"
#include "support/bad_disk.h"
#include "tools/playtest/check/room_check.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using Value = SettingsStore::Value;
using Bytes = std::vector<uint8_t>;

// A value to put in the place of a sound one, and whether the game has to report it as damaged.
struct Damage {
    Value value;
    // Else the game cannot tell it from a value of its own.
    bool plain = true;
};

// The kind of the sound value decides: a number is replaced by text and by numbers out of range, a
// text by a number and by texts that are malformed. "011", for example, becomes 7, a long string
// with a byte that is invalid in UTF-8, "0" and "999".
std::vector<Damage> DamagesOf(const Value& sound) {
    const auto* text = std::get_if<std::string>(&sound);
    if (!text) return {{"seven"}, {-7}, {INT_MAX}, {kItemCount - 1, false}};
    return {
        {7}, {"\xff-x" + std::string(500, '1')}, {text->substr(0, 1), false}, {std::string(text->size(), '9'), false}};
}

// For each key, the store half way through the commits that change it.
std::map<std::string, SettingsStore::Values> MomentsOfEachKey(const std::vector<SettingsStore::Values>& commits) {
    // The lists point into commits, which must stay unchanged until the moments have been copied
    // out below.
    std::map<std::string, std::vector<const SettingsStore::Values*>> changes;
    for (const SettingsStore::Values& commit : commits)
        for (const auto& [key, value] : commit)
            if (auto& list = changes[key]; list.empty() || list.back()->at(key) != value) list.push_back(&commit);
    std::map<std::string, SettingsStore::Values> moments;
    // The middle change, or the earlier of the two middle ones: of five it takes index 2, of two
    // index 0. No list is empty, because a key enters the map together with its first commit.
    for (const auto& [key, list] : changes) moments[key] = *list[(list.size() - 1) / 2];
    return moments;
}

using DamagedValue = InEveryRoom<FaultTest>;
DOORS_TEST_IN_EVERY_ROOM(DamagedValue);

TEST_P(DamagedValue, InAnyKeyIsLoggedAndCostsAtMostThisRoomsProgress) {
    // The progress of another room, which this room's damage must leave alone.
    const std::string other = room == 121 ? "R120" : "R121";
    const Values others{{"EventInfo" + other, "011"}, {"Item1" + other, 4}, {"MusicVolume", 0.5f}};
    auto store = std::make_shared<SettingsStore>();
    RoomCheck check(options, room);
    const auto moments = MomentsOfEachKey(check.CollectCommits());
    // Moments taken from a playthrough with findings would not be sound stores to damage.
    ASSERT_THAT(check.findings, testing::IsEmpty());
    // Captured by reference, so each launch gets the store that the loop below has just filled.
    options.changeServices = [&](Services& services) { services.store = store; };

    for (const auto& [key, moment] : moments) {
        // The first two are written anew whatever they hold; without the others, only a new game may be left.
        const bool unchecked = key == "VersionNo" || key.ends_with("ThumbnailInfo");
        const bool vital = key.starts_with("EventInfo") || key.starts_with("ItemInfo");
        for (const Damage& damage : DamagesOf(moment.at(key))) {
            SCOPED_TRACE(key + " = " + testing::PrintToString(damage.value).substr(0, 80));
            store = std::make_shared<SettingsStore>();
            // The room's own values are written second and win where both have a key, which is why
            // the check at the end leaves out the names that moment contains. The damage goes in
            // last.
            for (const Values* values : {&others, &moment})
                for (const auto& [name, value] : *values) store->Set(name, value);
            store->Set(key, damage.value);
            // Otherwise a line from the damage before could satisfy the check for this one.
            log.lines.clear();

            Launch();
            // If no play of the room is left in the store, it is entered anew, else continued.
            App::stageStatus[room - kFirstRoomNo] == Const::StageStatus::NO_PLAY ? player->Enter(room) : Continue();
            try {
                Finish();
            } catch (const PlayError& error) {
                // A failure to play is accepted only where a vital key was damaged, and even then
                // a new game must run to its end.
                EXPECT_TRUE(vital) << error.what();
                Begin();
                Finish();
            }
            if (damage.plain && !unchecked) {
                EXPECT_THAT(log.lines, HasLine(key + " is damaged"));
            }
            // A key that the room's damage removed altogether makes at() throw, so a loss is
            // noticed as well as a change.
            for (const auto& [name, value] : others)
                EXPECT_TRUE(moment.contains(name) || store->All().at(name) == value);
            Quit();
        }
    }
}

TEST_F(FaultTest, ItemStatesThatAreNegativeNumbersCountAsMissing) {
    const std::string key = "ItemInfoR" + std::to_string(room);
    // Written as digits, each -1 brings a minus sign into the text. The game has to report the key
    // and still be playable to the end.
    options.saved = {{"StageStatus", "1"}, {key, ToDigits(std::vector<int>(kItemCount, -1))}};
    Launch();
    Continue();
    Finish();
    EXPECT_THAT(log.lines, HasLine(key + " is damaged"));
}

class SavedGame : public FaultTest {
protected:
    // The game is still running when a test begins, half played, and events is the progress that
    // later launches are compared with.
    SavedGame() {
        Begin();
        PlayHalf();
        events = player->State()["events"];
    }

    // The game goes on from where it was, and to the end, although it can keep nothing.
    void ExpectToPlayOnUnsaved() {
        log.lines.clear();
        Launch();
        Continue();
        // Reading must still work where writing does not, so this comes before anything new is
        // played.
        EXPECT_EQ(player->State()["events"], events);
        Finish();
        EXPECT_THAT(log.lines, HasLine("Cannot save to " + file.string()));
        Quit();
    }

    const fs::path file = data / "save.sqlite";
    nlohmann::json events;
};

TEST_F(SavedGame, ThatIsDamagedIsSetAsideWholeAndItsLastGoodStateComesBackWithANotice) {
    constexpr size_t kPage = 4096;
    // A clean end empties the log into the store, so the file alone holds the whole game.
    Quit();
    const Bytes sound = ReadFile(file).value();
    ASSERT_GE(sound.size(), 2 * kPage);
    // Four kinds of damage: the 100 bytes of the SQLite header zeroed, the second page
    // overwritten, a file cut to half a page, and one bit changed in the name of a key. The last
    // turns the E of EventInfo into a D and leaves the size as it was.
    Bytes noHeader = sound, noRows = sound, cutShort(sound.begin(), sound.begin() + kPage / 2), flipped = sound;
    std::fill_n(noHeader.begin(), 100, 0);
    std::fill_n(noRows.begin() + kPage, kPage, 0xff);
    const std::string key = fmt::format("EventInfoR{}", room);
    *std::search(flipped.begin(), flipped.end(), key.begin(), key.end()) ^= 1;

    // Counts across all launches, as each damaged file is kept under the next number and none
    // replaces an earlier one.
    int number = 0;
    auto launchOn = [&](const Bytes& damaged, const std::string& notice) {
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        WriteFileAtomically(file, damaged);
        Launch();
        EXPECT_THAT(log.lines, HasLine("kept as " + aside));
        // The file is set aside byte for byte, and not after an attempt to repair it.
        EXPECT_EQ(ReadFile(aside), damaged);
        EXPECT_TRUE(player->CanTap(notice + "/CloseButton"));
    };
    // The store was new when the last launch opened it, so it has no good copy yet.
    launchOn(noHeader, "AfreshSaveBoard");
    // Nothing could be restored, so the room is played again up to the same point before a good
    // copy can be made of it.
    player->Enter(room);
    PlayHalf();
    EXPECT_EQ(player->State()["events"], events);
    // A launch that finds the store sound keeps a copy of it.
    Launch();
    Quit();

    // The good copy has to serve five times in a row, so restoring from it must not use it up. The
    // last case is an empty file.
    for (const Bytes& damaged : {noHeader, noRows, cutShort, flipped, Bytes()}) {
        launchOn(damaged, "RestoredSaveBoard");
        Continue();
        EXPECT_EQ(player->State()["events"], events);
        Quit();
    }
    Launch();
    Continue();
    Finish();
}

// After a kill the log holds the room's latest commits. A damaged frame among them costs only what came after it.
TEST_F(SavedGame, WhoseLogIsDamagedComesBackAsItWasBeforeTheDamageWithANotice) {
    // The layout of SQLite's write-ahead log: a header of 32 bytes, then frames of a 24-byte
    // header and one page.
    constexpr size_t kHeader = 32, kFrame = 24 + 4096;
    const fs::path wal = file.string() + "-wal";
    // The frames since the log last began again, whose salts are those of its header.
    auto framesOfThisPass = [&] {
        const Bytes written = ReadFile(wal).value_or(Bytes());
        size_t frames = 0;
        // SQLite overwrites the log from its start and leaves older frames behind. Bytes 16 to 23
        // of the log hold the current salts and each frame repeats them from its byte 8, so the
        // first that differs ends the pass. The size is tested first, to stay inside what was
        // read.
        while (written.size() >= kHeader + (frames + 1) * kFrame &&
               std::equal(&written[16], &written[24], &written[kHeader + frames * kFrame + 8]))
            ++frames;
        return frames;
    };
    // With three frames, the damaged second one has a sound frame before it and at least one after
    // it.
    for (Walkthrough walkthrough(*player); framesOfThisPass() < 3;) walkthrough.Step();
    const nlohmann::json reached = player->State()["events"];
    // Quitting would empty the log, so the folder is copied while the game runs and put back
    // afterwards, as a kill would have left it.
    TemporaryFolder killed;
    fs::copy(data, killed.Path(), fs::copy_options::recursive);
    Quit();
    fs::remove_all(data);
    fs::copy(killed.Path(), data, fs::copy_options::recursive);
    Bytes damaged = ReadFile(wal).value();
    // Skips the header, the first frame and the header of the second, and lands 100 bytes into its
    // page, so the frame no longer matches its checksum.
    damaged[kHeader + kFrame + 24 + 100] ^= 1;
    WriteFileAtomically(wal, damaged);

    Launch();
    EXPECT_THAT(log.lines, HasLine("its log is damaged at frame 2"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1-wal"), damaged);
    EXPECT_TRUE(player->CanTap("RestoredSaveBoard/CloseButton"));
    Continue();
    const auto restored = player->State()["events"].get<std::vector<int>>();
    EXPECT_NE(restored, reached.get<std::vector<int>>());
    // What comes back must be an earlier state of the same game: fewer events, and none that had
    // not been reached. The comparison needs both lists in ascending order.
    EXPECT_TRUE(std::ranges::includes(reached.get<std::vector<int>>(), restored));
    Finish();
}

TEST_F(SavedGame, InAFullOrReadOnlyFolderIsStillReadAndNeverHarmed) {
    const Values saved = Store().All();
    // After a kill the newest progress is in the store's log; after a clean end there is no log.
    TemporaryFolder killed, ended;
    fs::copy(data, killed.Path(), fs::copy_options::recursive);
    Quit();
    fs::copy(data, ended.Path(), fs::copy_options::recursive);

    for (const fs::path& state : {killed.Path(), ended.Path()}) {
        for (bool full : {true, false}) {
            SCOPED_TRACE(
                fmt::format("{}, {}", full ? "full" : "read-only", state == killed.Path() ? "killed" : "ended"));
            // Each of the four cases starts from an untouched copy, so nothing one run leaves
            // behind reaches the next.
            fs::remove_all(data);
            fs::copy(state, data, fs::copy_options::recursive);
            if (full) {
                FullDisk disk(0);
                ExpectToPlayOnUnsaved();
            } else {
                Forbidden folder(data, fs::perms::owner_write);
                ExpectToPlayOnUnsaved();
            }
            // Opened once the disk or folder is usable again. It must hold what was saved before,
            // with the progress from the log and without the unsaved play.
            EXPECT_EQ(OpenSettingsStore(data)->All(), saved);
        }
    }
}

TEST_F(SavedGame, ThatCannotBeWrittenIsToldOnceWhileItLastsAndCatchesUpOnceTheDiskHasRoom) {
    Quit();
    Launch();
    int told = 0;
    bool shown = false;
    player->onFrame = [&] {
        bool now = FindTagged(tag::kCanvasUI)->TryFind("PanelCanvas/CannotSaveBoard") != nullptr;
        // Counts the frames in which the board appears, not those in which it stays, so a notice
        // left open counts once.
        told += now && !shown;
        shown = now;
    };
    {
        FullDisk disk(0);
        Continue();
        Walkthrough(*player).Step();
        // A second change fails for the same lasting reason and must not bring the notice up
        // again.
        Walkthrough(*player).Step();
        EXPECT_EQ(told, 1);
    }
    // With no change, it is tried again within seconds.
    player->Seconds(6);
    EXPECT_FALSE(Store().IsFailing());
    // Opens the store a second time from the disk, to compare what was written with what the game
    // holds in memory.
    EXPECT_EQ(OpenSettingsStore(data)->All(), Store().All());
    {
        FullDisk disk(0);
        Walkthrough(*player).Step();
        // The disk had recovered in between, so this is a new failure and is told again.
        EXPECT_EQ(told, 2);
    }
    // This change comes after the disk has room again, and is saved without waiting for a retry.
    Walkthrough(*player).Step();
    EXPECT_EQ(OpenSettingsStore(data)->All(), Store().All());
}

// Each return to the title empties the log into the store.
TEST_F(FaultTest, TheLogStaysSmallWhileTwoRoomsArePlayed) {
    const fs::path wal = data / "save.sqlite-wal";
    auto logBytes = [&] {
        // With an error code, a log that does not exist counts as 0 bytes instead of throwing.
        std::error_code missing;
        uintmax_t bytes = fs::file_size(wal, missing);
        return missing ? 0 : bytes;
    };
    uintmax_t largest = 0;
    Launch();
    // Measured in each frame, because the log is largest between two returns to the title.
    player->onFrame = [&] { largest = std::max(largest, logBytes()); };
    const std::vector<StoredRoom> rooms = AllRooms();
    ASSERT_GE(rooms.size(), 3u);
    for (const StoredRoom& played : {rooms[0], rooms[1]}) {
        player->Enter(played.number);
        Finish();
        player->TapAndSettle("GoTitleButton");
        EXPECT_EQ(logBytes(), 0u);
    }
    // At 4120 bytes a frame, this leaves room for 24 pages.
    EXPECT_LT(largest, 100'000u);
    RecordProperty("LargestLogBytes", std::to_string(largest));
}

TEST_F(FaultTest, TheProgramPlaysEvenWhereNoDataFolderCanBeMade) {
    // The stream is closed at the end of this statement, so the file is in place before the
    // program starts.
    std::ofstream(data) << "a file in the folder's place";
    ChildProcess playtest(Playtest(fmt::format("enter {} new\nsolve\n", room)));
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
    EXPECT_THAT(playtest.Errors(), testing::HasSubstr("Cannot save to " + data.string()));
}

}  // namespace
}  // namespace doors
