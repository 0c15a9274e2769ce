// The real program is killed while it plays.
#include <random>

#include "faults/room_test.h"
#include "tools/playtest/commands.h"

namespace doors {
namespace {

constexpr int kKills = 8;

using Kill = InEveryRoom<FaultTest>;
DOORS_TEST_IN_EVERY_ROOM(Kill);

TEST_P(Kill, LeavesAWholeFrameWithAllThatWasSeenAndTheRoomCanBeFinished) {
    // A script always plays the same, so one undisturbed run tells every state that the store may be found in.
    std::vector<Values> frames(1);
    std::vector<size_t> frameAfterAnswers{0};
    std::string script;
    player = std::make_unique<Player>(options);
    player->onCommit = [&](const Values& values) { frames.push_back(values); };
    for (std::string line = fmt::format("enter {} new", room); !player->CanTap("GoTitleButton"); line = "step") {
        ASSERT_EQ(RunCommand(*player, line).value("error", ""), "");
        script += line + '\n';
        frameAfterAnswers.push_back(frames.size() - 1);
    }
    // However late the kill comes, the program is still there to be killed.
    script += "frames 2000000000\n";

    std::mt19937 random(room);
    int logsLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        Quit();
        std::filesystem::remove_all(data);
        ChildProcess playtest(Playtest(script));
        auto answers = [&]() -> size_t { return std::ranges::count(playtest.Output(), '\n'); };
        const size_t awaited = kill * (frameAfterAnswers.size() - 1) / kKills;
        ASSERT_TRUE(playtest.WaitUntil([&] { return exists(data) && answers() >= awaited; })) << playtest.Errors();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ASSERT_EQ(playtest.Stop(SIGKILL), -1) << playtest.Errors();
        std::error_code missing;
        logsLeft += std::filesystem::file_size(data / "save.sqlite-wal", missing) > 32 && !missing;

        const Values left = OpenSettingsStore(data)->All();
        SCOPED_TRACE(fmt::format("killed after {} answers, leaving {}", answers(), testing::PrintToString(left)));
        ASSERT_TRUE(std::find(frames.begin() + frameAfterAnswers.at(answers()), frames.end(), left) != frames.end());
        Launch();
        left.contains("StageStatus") ? Continue() : player->Enter(room);
        Finish();
    }
    EXPECT_THAT(log.lines, Not(HasLine("damaged")));
    // What was found after most kills was in the store's log.
    EXPECT_GT(logsLeft, kKills / 2);
}

TEST_F(FaultTest, ASecondGameOnAFolderInUseSaysSoInALineAndPlaysNothing) {
    const std::string script = fmt::format("enter {} new\nframes 2000000000\n", room);
    ChildProcess first(Playtest(script));
    ASSERT_TRUE(first.WaitUntil([&] { return !first.Output().empty(); })) << first.Errors();

    ChildProcess second(Playtest(fmt::format("enter {} new\n", room)));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Output(), "");
    EXPECT_THAT(second.Errors(), testing::MatchesRegex("playtest: the data folder .* is in use by another game\n"));

    // The lock goes with the program that held it.
    ASSERT_EQ(first.Stop(SIGKILL), -1);
    ChildProcess third(Playtest(fmt::format("enter {} continue\n", room)));
    EXPECT_EQ(third.Wait(), 0) << third.Errors();
}

}  // namespace
}  // namespace doors
