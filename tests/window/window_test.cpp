/*
 * Tests the game from outside, on a virtual X display of its own: real clicks, wheel steps and
 * resizes, and whole processes. OpenWindowTest runs the game's loop inside the test and alternates
 * between sending input and running until the game rests, counting the pictures drawn. The other
 * tests start the built or installed program as a child and read its error output. The display's
 * number goes into the environment before a window opens, and child processes inherit it from
 * there.
 */
#include "app/main_loop.h"
#include "engine/motion/animator.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace doors {
namespace {

// Asks for the window to be closed once a condition holds, as its close button would.
struct Closer : System {
    void Tick() override {
        // The condition is dropped before the signal is raised, so one condition asks for one
        // close. Later ticks return at once until RunUntilStill sets the next.
        if (!done || !done()) return;
        done = {};
        raise(SIGTERM);
    }
    std::function<bool()> done;
};

// The display belongs to this base class, so a window or game held by a derived fixture is
// destroyed before it.
class WindowTest : public GameTest {
protected:
    void SetUp() override {
        // The server writes its number and then a newline, so the newline shows that the number is
        // complete: "7\n" becomes ":7".
        ASSERT_TRUE(m_Display.WaitUntil([this] { return m_Display.Output().ends_with('\n'); })) << m_Display.Errors();
        setenv("DISPLAY", fmt::format(":{}", std::stoi(m_Display.Output())).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    // Does something to the game's window, which is "%1".
    static void Xdotool(std::vector<std::string> action) {
        // The search fills xdotool's window stack, from which "%1" takes the first match. With
        // --sync it waits until a match exists. The name is a pattern, so it also finds a window
        // titled "Twenty-One Doors".
        action.insert(action.begin(), {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Doors"});
        ChildProcess xdotool(action);
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }
    static void Click(glm::ivec2 pixel, const char* button = "1") {
        Xdotool({"mousemove", "--window", "%1", std::to_string(pixel.x), std::to_string(pixel.y), "click", button});
    }

    TemporaryFolder data;

private:
    // With -displayfd the server picks a free number itself. Without -noreset it would reset
    // whenever its last client left, and each xdotool call is a client that comes and goes.
    ChildProcess m_Display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"}};
};

class OpenWindowTest : public WindowTest {
protected:
    void Open(std::string scene) {
        // The window comes first because the game is given its pixel size.
        m_Window.emplace("Doors", glm::ivec2(270, 480));
        m_Game.emplace(GameOptions{.services = {.dataFolder = data.Path(), .screenSize = m_Window->PixelSize()},
                                   .programStore = options.programStore,
                                   .scene = std::move(scene),
                                   .hasWindow = true});
        m_Closer = &World::Current().AddSystem<Closer>();
        RunUntilStill([] { return !ReachableTargets().empty(); });
    }

    // Runs until the condition has held, with the game at rest, for some frames. Returns how many pictures were drawn.
    int RunUntilStill(std::function<bool()> condition = [] { return true; }) {
        // The count starts at 0 for each run, and a single busy frame sets it back: three still
        // frames, a busy one and five still ones end the run at the ninth.
        m_Closer->done = [condition, frames = 0]() mutable {
            frames = condition() && !World::Current().IsBusy() ? frames + 1 : 0;
            return frames == 5;
        };
        return RunInWindow(*m_Game, *m_Window);
    }

    void TearDown() override {
        // TearDown also runs when SetUp has failed, and then there is no game to ask.
        if (!m_Game) return;
        EXPECT_THAT(World::Current().faults, testing::IsEmpty());
    }

private:
    // Declared before the game, so that the game is destroyed first, while its window still
    // exists.
    std::optional<Window> m_Window;
    std::optional<Game> m_Game;
    Closer* m_Closer = nullptr;
};

TEST_F(OpenWindowTest, AnswersAClickAndDrawsOnlyWhenThePictureChanges) {
    Open("Diorama");
    // The mouse never keeps still.
    for (const Ref<Animator>& animator : World::Current().Root().GetAllBelow<Animator>()) animator->GetNode().Hide();
    // This run draws what the hiding changed. The next has nothing left to draw.
    RunUntilStill();
    EXPECT_EQ(RunUntilStill(), 0);

    // The click is sent while the loop stands still, and is handled once the next run takes up the
    // window's events.
    Click(ReachableTargets().front().point);
    EXPECT_GT(RunUntilStill(), 0);
    EXPECT_EQ(Store().GetInt("LampTaps"), 1);
    EXPECT_EQ(RunUntilStill(), 0);

    Xdotool({"windowsize", "%1", "300", "400"});
    // The new size arrives as an event, so rest alone could be reached at the old size. The
    // condition rules that out.
    EXPECT_GT(RunUntilStill([] { return ScreenSize() == glm::ivec2(300, 400); }), 0);
    EXPECT_EQ(RunUntilStill(), 0);
}

TEST_F(OpenWindowTest, TheWheelScrollsTheStageList) {
    Open("");
    TapTarget tile = ReachableTargets().front();
    float before = tile.node->WorldPosition().y;

    // Button 5 is a downward wheel step in X. It moves the tiles up, toward a greater y.
    Click(tile.point, "5");
    RunUntilStill();

    EXPECT_GT(tile.node->WorldPosition().y, before);
}

TEST_F(WindowTest, TheProgramOpensOnTheTitleSavesAndEndsCleanly) {
    Vec2 tile = Launch().FindTarget("Room102Button").value().point;
    ChildProcess doors({ProgramFolder() / "doors", "--data", data.Path()});
    auto logs = [&](const char* text) {
        return doors.WaitUntil([&] { return doors.Errors().find(text) != std::string::npos; });
    };
    ASSERT_TRUE(logs("*** InitAdProc ***")) << doors.Errors();

    Click(tile);

    EXPECT_TRUE(logs("Stage = 1")) << doors.Errors();
    // Started while the first program still runs on the same folder, which is what must make it
    // refuse.
    ChildProcess second({ProgramFolder() / "doors", "--data", data.Path()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), testing::MatchesRegex("doors: the data folder .* is in use by another game\n"));
    EXPECT_EQ(doors.Stop(), 0);
    // Read only after the program has ended, so this sees what it left on disk.
    EXPECT_TRUE(OpenSettingsStore(data.Path())->Has("VersionNo"));
}

TEST_F(WindowTest, TheInstalledGameRunsFromAnywhereWithItsSettingsEntryAndIcon) {
    namespace fs = std::filesystem;
    auto run = [](std::vector<std::string> command) {
        ChildProcess program(command);
        EXPECT_EQ(program.Wait(), 0) << command[0] << ": " << program.Errors();
        return program.Output();
    };
    // The space in "my games" puts the quoting of the entry's Exec line to the test.
    const fs::path prefix = data.Path() / "my games", moved = data.Path() / "moved", link = data.Path() / "link";
    // The folder's own script, unlike `cmake --install`, leaves the manifest of a real installation as it is.
    run({DOORS_CMAKE, "-DCMAKE_INSTALL_PREFIX=" + prefix.string(), "-P", DOORS_INSTALL_SCRIPT});
    const fs::path entry = prefix / "share/applications/twenty-one-doors.desktop";
    EXPECT_EQ(run({"desktop-file-validate", entry}), "");
    EXPECT_THAT(run({"cat", entry}), testing::HasSubstr(fmt::format("Exec=\"{}/bin/doors\"", prefix.string())));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/twenty-one-doors.svg"));

    // Once the tree has moved, a path fixed at installation would lead nowhere. Starting through a
    // link outside the tree also requires the program to find its real place.
    fs::rename(prefix, moved);
    fs::create_symlink(moved / "bin/doors", link);
    EXPECT_THAT(run({link, "--version"}), testing::MatchesRegex("Twenty-One Doors [0-9.]+\n"));
    EXPECT_THAT(run({link, "--help"}), testing::HasSubstr("--content"));

    ASSERT_TRUE(exists(moved / "share/doors/doors.conf"));
    std::ofstream(moved / "share/doors/doors.conf", std::ios::app) << "version = 777\n";
    // The working folder is the root, so nothing can be found relative to it. The 777 written
    // above must come back from the settings, which shows that the moved configuration was read.
    ChildProcess doors({"env", "-C", "/", "XDG_DATA_HOME=" + data.Path().string(), link});
    ASSERT_TRUE(doors.WaitUntil([&] { return doors.Errors().find("InitAdProc") != std::string::npos; }))
        << doors.Errors();
    // The icon property begins with its width and height, the two values printed here.
    EXPECT_THAT(run({"xprop", "-name", "Twenty-One Doors", "-f", "_NET_WM_ICON", "32c", "=$0,$1", "_NET_WM_ICON"}),
                testing::EndsWith("=128,128"));
    EXPECT_EQ(doors.Stop(), 0);
    EXPECT_EQ(OpenSettingsStore(data.Path() / "twenty-one-doors")->GetInt("VersionNo"), 777);
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndPointsToPlaytest) {
    // The emptied environment keeps out the display that earlier tests set in this process.
    ChildProcess doors({"env", "-i", "DISPLAY=:none", "XDG_RUNTIME_DIR=/nowhere", ProgramFolder() / "doors"});

    EXPECT_EQ(doors.Wait(), 1);
    EXPECT_THAT(doors.Errors(), testing::HasSubstr("playtest"));
    EXPECT_EQ(std::ranges::count(doors.Errors(), '\n'), 1) << doors.Errors();
}

}  // namespace
}  // namespace doors
