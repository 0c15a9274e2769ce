/*
 * Measures the game in a real window: launch, rest at the title, entry into a room and rest there.
 * Visitor drives it, and its waits and taps all come down to Await, which runs the game's own loop
 * until a state holds. TryWindow's steps depend on their order, as each goes on from where the
 * last one left the game.
 */
#include "app/main_loop.h"
#include "app/windowed_game.h"
#include "core/core.h"
#include "core/navigation/screen_controller.h"
#include "tools/bench/gauges.h"
#include "tools/bench/trials.h"
#include "tools/playtest/player.h"

namespace doors {
namespace {

constexpr double kPatienceSeconds = 120;

// Finds only what can be tapped at this moment, so an empty result may just mean that the node is
// scrolled away or not loaded yet.
std::optional<Vec2> PointOf(std::string_view name) {
    for (const TapTarget& target : ReachableTargets())
        if (target.node->Name() == name) return target.point;
    return {};
}

// Plays in real time.
class Visitor {
public:
    explicit Visitor(const std::filesystem::path& dataFolder)
        : m_Windowed({.services = {.dataFolder = dataFolder}, .programStore = ProgramStore()}) {}

    // Returns how many pictures were drawn meanwhile.
    int Await(const std::function<bool()>& state) {
        const double deadline = WallSeconds() + kPatienceSeconds;
        const int draws =
            RunInWindow(m_Windowed.game, m_Windowed.window, [&] { return state() || WallSeconds() > deadline; });
        // The loop ends either on the state or on the deadline, and asking again tells which. A
        // state must therefore still hold when asked a second time.
        if (!state()) throw PlayError("the game in the window did not come to the awaited state");
        return draws;
    }
    int Wait(double seconds) {
        return Await([end = WallSeconds() + seconds] { return WallSeconds() >= end; });
    }
    void Settle() {
        Await([] { return !World::Current().IsBusy(); });
    }

    void Tap(std::string_view name) {
        constexpr float kScrollUnits = 300;
        constexpr int kMostScrolls = 40;
        TouchInput& touch = World::Current().Touch();
        Settle();
        // A name out of reach is looked for by scrolling from the middle of the screen, at most 40
        // times 300 units, with a rest after each so that positions are final.
        for (int scrolls = 0; !PointOf(name); ++scrolls) {
            if (scrolls == kMostScrolls) throw PlayError(fmt::format("cannot reach {}", name));
            touch.Scroll(Vec2(ScreenSize()) / 2.f, kScrollUnits);
            Settle();
        }
        // Tap does not run the loop after this, so a caller that needs the outcome must await it.
        touch.Press(*PointOf(name));
        touch.Release(*PointOf(name));
    }

    // A character that lives in view is drawn all the time, so this looks for a wall without one. The end of a row
    // of walls may have a way back only.
    void TurnFromMotion() {
        constexpr int kOtherWalls = 3;
        for (int turns = 0; turns < kOtherWalls; ++turns) {
            Settle();
            // Half a second without a new picture counts as a still wall.
            if (Wait(0.5) == 0) return;
            const char* way = PointOf("RightButton") ? "RightButton" : "LeftButton";
            if (!PointOf(way)) return;
            Tap(way);
        }
    }

    void WatchAtRest(const std::string& place, double seconds, Figures& figures) {
        Settle();
        // Lets the last effects of arriving die down outside the measurement: 1 second before the
        // usual 4.
        Wait(seconds / 4);
        const double wall = WallSeconds(), processor = ProcessorSeconds();
        figures[place + " draws"] = Wait(seconds);
        // Processor time of all threads against real time: 0.08 s over 4 s is 2% of a core.
        figures[place + " load"] = 100 * (ProcessorSeconds() - processor) / (WallSeconds() - wall);
    }

private:
    WindowedGame m_Windowed;
};

}  // namespace

Figures TryWindow(const Trial& trial) {
    const double restSeconds = trial.quick ? 0.2 : 4;
    Figures figures;
    TemporaryFolder data;
    Visitor visitor(data.Path());
    visitor.Await([] { return PointOf(fmt::format("Room{}Button", kFirstRoomNo)).has_value(); });
    // Counted from before the process was started, as the parent noted it.
    figures["launch"] = WallSeconds() - trial.startedAt;
    visitor.WatchAtRest("title", restSeconds, figures);

    visitor.Tap(fmt::format("Room{}Button", trial.room));
    visitor.Tap("NewGameButton");
    // The load begins when the button has sprung back, in the frame in which its board goes.
    double asked = WallSeconds();
    // While the board stands, each check moves the start forward, so it ends at the last check
    // that still found the board.
    visitor.Await([&] {
        if (!TryFindTagged(tag::kStartGameBoard)) return true;
        asked = WallSeconds();
        return false;
    });
    // The room counts as entered once its wall holds a screen.
    visitor.Await([] { return !FindTagged(tag::kPanelWall)->GetAllBelow<ScreenController>().empty(); });
    figures["entry"] = WallSeconds() - asked;
    visitor.TurnFromMotion();
    visitor.WatchAtRest("room", restSeconds, figures);
    figures["peak"] = PeakBytes() / kMiB;
    return figures;
}

}  // namespace doors
