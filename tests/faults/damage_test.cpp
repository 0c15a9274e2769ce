// The saved game is damaged, or cannot be written.
#include "faults/room_test.h"
#include "support/bad_disk.h"
#include "tools/playtest/check/room_check.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using Value = SettingsStore::Value;
using Bytes = std::vector<uint8_t>;

struct Damage {
    Value value;
    // Else the game cannot tell it from a value of its own.
    bool plain = true;
};

std::vector<Damage> DamagesOf(const Value& sound) {
    const auto* text = std::get_if<std::string>(&sound);
    if (!text) return {{"seven"}, {-7}, {INT_MAX}, {kItemCount - 1, false}};
    return {
        {7}, {"\xff-x" + std::string(500, '1')}, {text->substr(0, 1), false}, {std::string(text->size(), '9'), false}};
}

// For each key, the store half way through the commits that change it.
std::map<std::string, SettingsStore::Values> MomentsOfEachKey(const std::vector<SettingsStore::Values>& commits) {
    std::map<std::string, std::vector<const SettingsStore::Values*>> changes;
    for (const SettingsStore::Values& commit : commits)
        for (const auto& [key, value] : commit)
            if (auto& list = changes[key]; list.empty() || list.back()->at(key) != value) list.push_back(&commit);
    std::map<std::string, SettingsStore::Values> moments;
    for (const auto& [key, list] : changes) moments[key] = *list[(list.size() - 1) / 2];
    return moments;
}

using DamagedValue = InEveryRoom<RoomTest>;
DOORS_TEST_IN_EVERY_ROOM(DamagedValue);

TEST_P(DamagedValue, InAnyKeyIsLoggedAndCostsAtMostThisRoomsProgress) {
    const Values others{{"EventInfoR121", "011"}, {"Item1R121", 4}, {"MusicVolume", 0.5f}};
    auto store = std::make_shared<SettingsStore>();
    RoomCheck check(options, room.number);
    const auto moments = MomentsOfEachKey(check.CollectCommits());
    ASSERT_THAT(check.findings, testing::IsEmpty());
    options.changeServices = [&](Services& services) { services.store = store; };

    for (const auto& [key, moment] : moments) {
        // The first two are written anew whatever they hold; without the others, only a new game may be left.
        const bool unchecked = key == "VersionNo" || key.ends_with("ThumbnailInfo");
        const bool vital = key.starts_with("EventInfo") || key.starts_with("ItemInfo");
        for (const Damage& damage : DamagesOf(moment.at(key))) {
            SCOPED_TRACE(key + " = " + testing::PrintToString(damage.value).substr(0, 80));
            store = std::make_shared<SettingsStore>();
            for (const Values* values : {&others, &moment})
                for (const auto& [name, value] : *values) store->Set(name, value);
            store->Set(key, damage.value);
            log.lines.clear();

            Launch();
            App::stageStatus[room.number - kFirstRoomNo] == Const::StageStatus::NO_PLAY ? player->Enter(room.number)
                                                                                        : Continue();
            try {
                Finish();
            } catch (const PlayError& error) {
                EXPECT_TRUE(vital) << error.what();
                Begin();
                Finish();
            }
            if (damage.plain && !unchecked) {
                EXPECT_THAT(log.lines, HasLine(key + " is damaged"));
            }
            for (const auto& [name, value] : others)
                EXPECT_TRUE(moment.contains(name) || store->All().at(name) == value);
            Quit();
        }
    }
}

TEST_F(RoomTest, ItemStatesThatAreNegativeNumbersCountAsMissing) {
    const std::string key = "ItemInfoR" + std::to_string(room.number);
    options.saved = {{"StageStatus", "1"}, {key, ToDigits(std::vector<int>(kItemCount, -1))}};
    Launch();
    Continue();
    Finish();
    EXPECT_THAT(log.lines, HasLine(key + " is damaged"));
}

class SavedGame : public RoomTest {
protected:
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
        EXPECT_EQ(player->State()["events"], events);
        Finish();
        EXPECT_THAT(log.lines, HasLine("Cannot save to " + file.string()));
        Quit();
    }

    const fs::path file = data / "save.sqlite";
    nlohmann::json events;
};

TEST_F(SavedGame, ThatIsDamagedIsSetAsideWholeAndTheGameStartsAfresh) {
    constexpr size_t kPage = 4096;
    Quit();
    const Bytes sound = ReadFile(file).value();
    ASSERT_GE(sound.size(), 2 * kPage);
    Bytes noHeader = sound, noRows = sound, cutShort(sound.begin(), sound.begin() + kPage / 2);
    std::fill_n(noHeader.begin(), 100, 0);
    std::fill_n(noRows.begin() + kPage, kPage, 0xff);

    int number = 0;
    for (const Bytes& damaged : {noHeader, noRows, cutShort}) {
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        WriteFileAtomically(file, damaged);
        Begin();
        EXPECT_THAT(log.lines, HasLine("kept as " + aside));
        EXPECT_EQ(ReadFile(aside), damaged);
        PlayHalf();
        Launch();
        Continue();
        EXPECT_EQ(player->State()["events"], events);
        Quit();
    }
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
            fs::remove_all(data);
            fs::copy(state, data, fs::copy_options::recursive);
            if (full) {
                FullDisk disk(0);
                ExpectToPlayOnUnsaved();
            } else {
                Forbidden folder(data, fs::perms::owner_write);
                ExpectToPlayOnUnsaved();
            }
            EXPECT_EQ(OpenSettingsStore(data)->All(), saved);
        }
    }
}

TEST_F(SavedGame, CatchesUpOnceTheDiskHasRoomAgain) {
    Quit();
    {
        FullDisk disk(0);
        Launch();
        Continue();
        Walkthrough(*player).Step();
    }
    Walkthrough(*player).Step();
    EXPECT_EQ(OpenSettingsStore(data)->All(), Store().All());
}

TEST_F(RoomTest, TheProgramPlaysEvenWhereNoDataFolderCanBeMade) {
    std::ofstream(data) << "a file in the folder's place";
    ChildProcess playtest(Playtest(fmt::format("enter {} new\nsolve\n", room.number)));
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
    EXPECT_THAT(playtest.Errors(), testing::HasSubstr("Cannot save to " + data.string()));
}

}  // namespace
}  // namespace doors
