/*
 * Runs the playtest program as a child process on written scripts, and also calls its commands
 * directly inside a running game. Each command gives one line of JSON, and the exit status tells
 * whether the whole script went well. The runs of one test share a temporary folder, which is how
 * recordings and saved progress pass from one run to the next.
 */
#include "support/child_process.h"
#include "support/game_test.h"
#include "tools/playtest/commands.h"

namespace doors {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class PlaytestProgram : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<Json> answers;
    };

    std::string File(const char* name) const { return m_Folder.Path() / name; }

    Outcome Play(const std::string& script, std::vector<std::string> arguments = {}) const {
        std::ofstream(File("script")) << script;
        // The program and its script go in front of the options that the caller gave.
        arguments.insert(arguments.begin(), {ProgramFolder() / "fixture-playtest", File("script")});
        ChildProcess playtest(arguments);
        Outcome outcome{playtest.Wait()};
        std::istringstream output(playtest.Output());
        // Parsing throws on a line that is not JSON, so stray output fails the test.
        for (std::string line; std::getline(output, line);) outcome.answers.push_back(Json::parse(line));
        return outcome;
    }

private:
    TemporaryFolder m_Folder;
};

TEST_F(PlaytestProgram, ARecordingReplaysToTheSameState) {
    Outcome played = Play("settle\ndrag 270 900 270 500\n\n# The tile is out of view now.\nenter 122 new\nframes 7\n",
                          {"--record", File("recording"), "--size", "540x1170"});
    ASSERT_EQ(played.status, 0);
    // The blank line and the comment give no answer, which leaves settle, drag, enter and frames.
    ASSERT_EQ(played.answers.size(), 4u);
    EXPECT_EQ(played.answers.back()["room"], 122);
    EXPECT_EQ(played.answers.back()["screen"], 100);

    std::ostringstream recording;
    recording << std::ifstream(File("recording")).rdbuf();
    // A recording holds nothing but waits and touches; "enter" must have been written as the
    // touches it made.
    EXPECT_THAT(recording.str(), testing::MatchesRegex("((frames|tap|drag)( [0-9.]+)+\n)+"));
    // The touches are recorded as positions, so the replay needs the same screen size.
    Outcome replayed = Play(recording.str(), {"--size", "540x1170"});

    ASSERT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.answers.back(), played.answers.back());
}

TEST_F(PlaytestProgram, ProgressStaysInTheDataFolderAndAShotIsAPng) {
    ASSERT_EQ(Play("enter 122 new", {"--data", File("data")}).status, 0);

    Outcome again = Play("get StageStatus\nget Nothing\nenter 122 continue\nshot " + File("shot.png"),
                         {"--data", File("data"), "--size", "180x320"});

    ASSERT_EQ(again.status, 0);
    // The 1 stands at index 21 of 30, which is 122 - 101. A separate process left it there, so it
    // was read from the data folder.
    EXPECT_EQ(again.answers[0]["value"], std::string(21, '0') + "1" + std::string(8, '0'));
    // An unknown key must still give a "value", holding null; at() throws if the member is absent.
    EXPECT_TRUE(again.answers[1].at("value").is_null());
    EXPECT_EQ(DecodePng(ReadFile(File("shot.png")).value()).value().height, 320);
}

TEST_F(PlaytestProgram, AFailedCommandOrAContentFaultFailsTheRun) {
    Outcome failed = Play("tap Nothing\nframes 1");
    EXPECT_EQ(failed.status, 1);
    // The script goes on after the failed tap, and the later success does not mend the exit
    // status.
    EXPECT_EQ(failed.answers.at(1)["ok"], true);

    Outcome faulty = Play("settle", {"--scene", "Nowhere"});
    EXPECT_EQ(faulty.status, 1);
    EXPECT_EQ(faulty.answers.at(0)["faults"].size(), 1u);
}

TEST_F(GameTest, ACommandThatCannotBePlayedSaysWhyAndPlaysNothing) {
    // Opens the dialog of room 101, which then lies over the tile that the first case tries to
    // tap.
    Launch().TapAndSettle("Room101Button");
    const std::pair<const char*, const char*> cases[] = {
        {"tap Room101Button", "covered"},  {"tap ContinueGameButton", "no tap area"},
        {"tap GameButton", "no tap area"}, {"tap 1 nan", "number"},
        {"frames 1.5", "number"},          {"frames -1", "negative"},
        {"enter 101 later", "form"},       {"jump", "form"},
    };
    // Taken once for all cases: a command has to be checked before it is played, or the frame
    // count would move.
    int frame = player->GetWorld().Frame();
    for (auto [command, reason] : cases) {
        Json answer = RunCommand(*player, command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << command;
        EXPECT_EQ(answer["frame"], frame) << command;
    }
}

TEST_F(GameTest, AStepOrAnEntryFindsItsWayFromWhereverThePlayerStands) {
    Launch();
    // Each pair puts the player somewhere, and then asks to go on from there.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Room101Button", "enter 122 new"},
        {"tap ScreenShotButton", "enter 122 continue"},
        {"tap HintButton", "enter 122 continue"},
        {"tap MenuButton", "enter 122 continue"},
        {"tap ScreenShotButton", "step"},
        {"solve", "enter 122 new"},
        {"tap MenuButton", "step"},
    };
    // The game is not launched anew between pairs, so each one starts from where the last command
    // ended.
    for (auto [there, command] : cases) {
        // If the player did not get there, the command after it would prove nothing, so this stops
        // the test.
        ASSERT_EQ(RunCommand(*player, there).value("error", ""), "") << there;
        player->Settle();
        EXPECT_EQ(RunCommand(*player, command).value("error", ""), "") << there << ", then " << command;
    }
}

TEST_F(GameTest, ThePlayerScrollsBothWaysToATileAndItsClockFollowsTheFrames) {
    // One second before the new year, so the frames spent on scrolling are enough to change the
    // year checked at the end.
    options.time = {2026, 12, 31, 23, 59, 59};
    ASSERT_FALSE(Launch().CanTap("Room121Button"));
    // The far tile comes first and the near one second, which makes the player scroll back as
    // well.
    for (const char* tile : {"Room121Button", "Room101Button"}) {
        player->ScrollTo(tile);
        EXPECT_TRUE(player->CanTap(tile));
    }
    EXPECT_EQ(ThisDevice().Now().year, 2027);
}

}  // namespace
}  // namespace doors
