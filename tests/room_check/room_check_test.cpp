/*
 * Runs CheckRoom on fixture rooms read from the program data "test-store" and looks at the text of
 * its findings. Two sound rooms must give an empty report at the points listed for them, while the
 * flawed room has other flaws at each point from 1 to 9, and its report must contain the fragments
 * given for that point. A separate test reads the catalog of the same store and keeps the
 * fixtures' room numbers out of the game's range.
 */
#include "tools/playtest/check/room_check.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "core/flow/addresses.h"
#include "core/state/const.h"
#include "engine/content/catalog.h"
#include "platform/files.h"

namespace doors {
namespace {

using testing::HasSubstr;

constexpr int kRoad = 122, kWorkshop = 124, kFlawed = 125;

// An empty string means that nothing was found; otherwise a failed comparison prints the findings
// one to a line.
std::string Findings(int room, int point) {
    return fmt::format("{}", fmt::join(CheckRoom({.programStore = ProgramData("test-store")}, room, point), "\n"));
}

// So that a room of the game and a fixture never share a number, and with it a hint order or a skip panel.
TEST(RoomCheck, FixturesTakeOnlyTheNumbersOfTestRooms) {
    const Catalog catalog = Catalog::Parse(ReadFile(ProgramData("test-store") / kCatalogFile).value());
    std::vector<int> rooms;
    // The catalog is asked by stage, which counts from 0, so kFirstRoomNo is added to get the room
    // number.
    for (int stage = 0; stage < kStageCapacity; ++stage)
        if (catalog.BundleHolding(RoomSceneName(stage))) rooms.push_back(kFirstRoomNo + stage);
    // Each also holds for an empty list, so it takes the next check to show that the fixtures were
    // found at all.
    EXPECT_THAT(rooms, testing::Each(testing::Ge(kFirstTestRoomNo)));
    EXPECT_THAT(rooms, testing::IsSupersetOf({kRoad, kWorkshop, kFlawed}));
}

TEST(RoomCheck, PassesSoundRooms) {
    for (int room : {kRoad, kWorkshop})
        for (int point : {1, 2, 3, 5, 8, 9})
            EXPECT_EQ(Findings(room, point), "") << "room " << room << ", point " << point;
    // These three points are checked in the first room alone.
    for (int point : {4, 6, 7}) EXPECT_EQ(Findings(kRoad, point), "") << "point " << point;
}

TEST(RoomCheck, FindsEachFlaw) {
    const std::map<int, std::vector<const char*>> flaws{
        {1, {"step 3: the tap area GetItemButton2 is hidden"}},
        {2, {"ScreenButton510 stands for \"Bell\", which cannot be seen there; the area shows mostly Curtain"}},
        {3, {"(new events: 4)", "no way to screen 520"}},
        {4, {"after skip button 2", "item 2 is not in the bar"}},
        {5, {"item 2 is not in the bar"}},
        {6, {"hint 2 leaves", "Bin moved"}},
        {7,
         {"there is no screen 777", "nothing is tagged Nobody", "Bin does not answer OpenTobira", "has no Nowhere",
          "does not answer PlaySilence", "\"Ring\" lacks zh-CN", "no hint 5", "no music"}},
        {8, {"after the tap on Screen100/UseKeyButton2, taps are refused for 2.0 s while nothing moves"}},
        {9, {"a tap on Screen100/SendMessageButton (over Vase) answers with no sound"}},
    };
    // A fragment has to occur somewhere in the report; further findings at the same point do not
    // fail the test.
    for (const auto& [point, messages] : flaws) {
        const std::string findings = Findings(kFlawed, point);
        for (const char* message : messages) EXPECT_THAT(findings, HasSubstr(message));
    }
    // The random taps keep each script that fails in the temporary folder: these failed on purpose.
    const std::string scripts = fmt::format("room{}-random-taps-{}-", kFlawed, getpid());
    // The process id in the prefix limits the removal to scripts of this run, so those of a test
    // run going on beside it stay.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (file.path().filename().string().starts_with(scripts)) std::filesystem::remove(file.path());
}

}  // namespace
}  // namespace doors
