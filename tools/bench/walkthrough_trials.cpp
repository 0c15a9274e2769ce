#include "core/core.h"
#include "core/flow/addresses.h"
#include "engine/content/catalog.h"
#include "engine/draw/display_list.h"
#include "engine/draw/renderer.h"
#include "tools/bench/gauges.h"
#include "tools/bench/trials.h"
#include "tools/playtest/walkthrough/help_reader.h"
#include "tools/playtest/walkthrough/walkthrough.h"

namespace doors {
namespace {

PlayerOptions AsPlayed() {
    PlayerOptions options{.changeServices = [](Services& services) { services.audio = OpenAudioOutput(); }};
    // A store that is named is decoded at every load, as in the game.
    options.settings.content.store = options.programStore;
    return options;
}

// `look` runs whenever the game has come to rest after a tap.
void PlayThrough(const Trial& trial, Player& player, const std::function<void()>& look) {
    Walkthrough walkthrough(player);
    walkthrough.afterTap = look;
    look();
    do {
        walkthrough.GoWhereHelpIsOffered();
        ReadHelp(player, true, [&](const std::string&) { look(); });
        walkthrough.Step();
    } while (!walkthrough.IsCleared() && !trial.quick);
}

std::string Whereabouts() {
    if (App::onDispHint || App::onDispAnswer)
        return fmt::format("{} {}", App::onDispAnswer ? "answer" : "hint", App::hintNo);
    return fmt::format("screen {}", App::nowScreenNo);
}

// True if the value is the highest so far.
bool KeepHighest(Figures& figures, const std::string& key, double value) {
    if (figures.contains(key) && figures[key] >= value) return false;
    figures[key] = value;
    return true;
}

double MillisecondsToDraw(Renderer& renderer) {
    renderer.Invalidate();
    const double start = WallSeconds();
    renderer.Capture();
    return 1000 * (WallSeconds() - start);
}

std::vector<Stage> StagesInView() {
    std::vector<Stage> stages;
    for (auto& step : GatherDisplayList().steps)
        if (auto* pass = std::get_if<CameraPass>(&step)) stages.push_back(std::move(pass->stage));
    return stages;
}

// Whether the window would keep drawing a picture in which nothing changes.
bool MovesUnseen(Player& player) {
    constexpr int kGlances = 3, kFramesBetween = 17;
    if (App::onDispHint || App::onDispAnswer) return false;
    Renderer& renderer = player.GetRenderer();
    const Bitmap first = renderer.Capture();
    renderer.DrawIfChanged();
    for (int glance = 0; glance < kGlances; ++glance) {
        player.Frames(kFramesBetween);
        if (!renderer.DrawIfChanged() || renderer.Capture().rgba != first.rgba) return false;
    }
    return true;
}

}  // namespace

Figures TryLogic(const Trial& trial) {
    Player player(AsPlayed());
    player.Enter(trial.room);
    Figures figures;
    double start = 0, processorAtStart = 0, total = 0;
    int frames = 0;
    player.beforeFrame = [&] {
        processorAtStart = ThreadSeconds();
        start = WallSeconds();
    };
    player.onFrame = [&] {
        const double milliseconds = 1000 * (WallSeconds() - start);
        KeepHighest(figures, "busiest", 1000 * (ThreadSeconds() - processorAtStart));
        total += milliseconds;
        ++frames;
        if (KeepHighest(figures, "slowest", milliseconds)) figures["where"] = Whereabouts();
    };
    PlayThrough(trial, player, [] {});
    figures["frames"] = frames;
    figures["mean"] = total / frames;
    return figures;
}

Figures TryViews(const Trial& trial) {
    Player player(AsPlayed());
    Renderer& renderer = player.GetRenderer();
    player.Settle();
    renderer.Capture();
    player.Enter(trial.room);

    Figures figures{{"time", 0}};
    std::vector<Stage> last;
    std::set<int> restless, watched;
    PlayThrough(trial, player, [&] {
        const std::vector<Stage> before = std::exchange(last, StagesInView());
        if (last == before) {
            renderer.Capture();
            return;
        }
        double milliseconds = MillisecondsToDraw(renderer);
        // The best of three leaves out first uploads, and whatever else the machine was doing.
        for (int again = 0; again < 2 && milliseconds > figures["time"]; ++again)
            milliseconds = std::min(milliseconds, MillisecondsToDraw(renderer));
        if (KeepHighest(figures, "time", milliseconds)) figures["slowest at"] = Whereabouts();
        KeepHighest(figures, "calls", renderer.Stats().drawCalls);
        if (KeepHighest(figures, "triangles", renderer.Stats().triangles)) figures["fullest at"] = Whereabouts();
        // Watching lets time pass, which would upset a step that waits for a moment; so each screen is watched
        // only the first time it shows.
        if (watched.insert(App::nowScreenNo).second && MovesUnseen(player)) restless.insert(App::nowScreenNo);
    });
    figures["unseen"] = restless.size();
    figures["unseen at"] = fmt::format("{}", fmt::join(restless, " "));
    figures["peak"] = PeakBytes() / kMiB;
    return figures;
}

// Into the room, a look at it, and back to the title by the menu. Returns what the game's heap then holds.
double EnterAndLeave(Player& player, int room) {
    player.Enter(room);
    player.Shot();
    player.TapAndSettle("MenuButton");
    player.TapAndSettle("GoTitleButton");
    player.Shot();
    // The player's own record of the taps is no part of the game.
    return HeapBytes() - player.Recording().size();
}

Figures TryFootprint(const Trial& trial) {
    // The first visits fill the caches of the driver and the fonts.
    const int warmingVisits = trial.quick ? 1 : 5, visits = trial.quick ? 1 : 50;
    Player player(AsPlayed());
    auto visit = [&](int times) {
        double heap = 0;
        for (int i = 0; i < times; ++i) heap = EnterAndLeave(player, trial.room);
        return heap;
    };
    const double before = visit(warmingVisits), after = visit(visits);
    const Catalog catalog = Catalog::Parse(ReadFile(ProgramStore() / kCatalogFile).value());
    return {{"growth", (after - before) / kMiB},
            {"peak", PeakBytes() / kMiB},
            {"download", catalog.BundleHolding(RoomSceneName(trial.room - kFirstRoomNo))->size / kMiB}};
}

Figures TrySession(const Trial& trial) {
    Player player(AsPlayed());
    player.Settle();
    player.Shot();
    const double atStart = HeapBytes() - player.Recording().size();
    auto round = [&] {
        double heap = 0;
        for (int room : trial.rooms) heap = EnterAndLeave(player, room);
        return heap;
    };
    // The first round fills the caches of the driver and the fonts, as the first visits do.
    const double afterOne = round(), afterTwo = (round(), round());
    return {{"rooms", fmt::format("{}", trial.rooms.size())},
            {"start", atStart / kMiB},
            {"first", afterOne / kMiB},
            {"last", afterTwo / kMiB},
            {"growth", (afterTwo - afterOne) / kMiB},
            {"peak", PeakBytes() / kMiB}};
}

}  // namespace doors
