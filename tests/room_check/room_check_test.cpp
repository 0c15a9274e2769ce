#include "tools/playtest/check/room_check.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace doors {
namespace {

using testing::HasSubstr;

constexpr int kRoad = 105, kWorkshop = 110, kFlawed = 111;

std::string Findings(int room, int point) {
    return fmt::format("{}", fmt::join(CheckRoom({.programStore = ProgramData("test-store")}, room, point), "\n"));
}

TEST(RoomCheck, PassesSoundRooms) {
    for (int room : {kRoad, kWorkshop})
        for (int point : {1, 2, 3, 5, 8, 9})
            EXPECT_EQ(Findings(room, point), "") << "room " << room << ", point " << point;
    for (int point : {6, 7}) EXPECT_EQ(Findings(kRoad, point), "");
}

TEST(RoomCheck, FindsEachFlaw) {
    const std::map<int, std::vector<const char*>> flaws{
        {1, {"step 3: the tap area GetItemButton2 is hidden"}},
        {2, {"ScreenButton510 stands for \"Bell\", which cannot be seen there; the area shows mostly Curtain"}},
        {3, {"(new events: 4)", "no way to screen 520"}},
        // The skip buttons are those of the real room of that number.
        {4, {"after skip button 2", "item 2 is not in the bar"}},
        {5, {"item 2 is not in the bar"}},
        {6, {"hint 2 leaves", "Bin moved"}},
        {7,
         {"there is no screen 777", "nothing is tagged Nobody", "Bin does not answer OpenTobira", "has no Nowhere",
          "does not answer PlaySilence", "\"Ring\" lacks zh-CN", "no hint 5", "no music"}},
        {8, {"after the tap on Screen100/UseKeyButton2, taps are refused for 2.0 s while nothing moves"}},
        {9, {"a tap on Screen100/SendMessageButton (over Vase) answers with no sound"}},
    };
    for (const auto& [point, messages] : flaws) {
        const std::string findings = Findings(kFlawed, point);
        for (const char* message : messages) EXPECT_THAT(findings, HasSubstr(message));
    }
    // The random taps keep each script that fails in the temporary folder: these failed on purpose.
    const std::string scripts = fmt::format("room{}-random-taps-{}-", kFlawed, getpid());
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (file.path().filename().string().starts_with(scripts)) std::filesystem::remove(file.path());
}

}  // namespace
}  // namespace doors
