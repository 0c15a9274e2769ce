// The points which ask that the room can be finished: on every screen shape, and after a restart, a skip or mischief.
#include <fstream>

#include "core/core.h"
#include "devtools/skip/skip_panel.h"
#include "tools/playtest/check/room_check.h"
#include "ui/hints/hint_number.h"

namespace doors {
namespace {

constexpr int kMischiefStarts = 8, kMischiefTaps = 400;

void Finish(Player&, Walkthrough& walkthrough) { walkthrough.Solve(); }

// "0110101" gives 1, 2, 4, 6, in ascending order, which the set difference in CheckRestarts relies
// on. A room without an entry gives an empty list.
std::vector<int> EventsOf(const SettingsStore::Values& values, int room) {
    std::vector<int> events;
    auto found = values.find(EventsKey(room));
    const std::string flags = found == values.end() ? "" : std::get<std::string>(found->second);
    for (size_t event = 0; event < flags.size(); ++event)
        if (flags[event] == '1') events.push_back(static_cast<int>(event));
    return events;
}

// How likely a restless player is to tap this, against the others. The menu and the camera lead out of the room.
double Appeal(const TapTarget& target) {
    const std::string& name = target.node->Name();
    if (name == "MenuButton" || name == "ScreenShotButton") return 0;
    if (name == "HintButton") return 0.1;
    // Only the ratios count. With one ordinary target, one item cell and the hint button, the
    // chances are 1, 0.3 and 0.1 out of 1.4, or about 71, 21 and 7 percent.
    return target.node->Tag() == tag::kItemCell ? 0.3 : 1;
}

// Many of the taps come while the last one's motion still runs.
void TapAtRandom(Player& player, std::mt19937& random) {
    for (int taps = 0; taps < kMischiefTaps && !IsEventSet(kRoomClearedEvent); ++taps) {
        std::vector<TapTarget> targets = ReachableTargets();
        // Removed rather than left at weight 0, so that an empty list means there is nothing to
        // tap and the weights below never add up to nothing.
        std::erase_if(targets, [](const TapTarget& target) { return Appeal(target) == 0; });
        std::vector<double> appeals;
        std::ranges::transform(targets, std::back_inserter(appeals), Appeal);
        if (!targets.empty())
            player.Tap(targets[std::discrete_distribution<size_t>(appeals.begin(), appeals.end())(random)].point);
        // With no target, waiting is the only way on. Otherwise half of the taps are followed by a
        // full rest and half by 0 to 19 frames.
        targets.empty() || random() % 2 ? player.Settle() : player.Frames(static_cast<int>(random() % 20));
    }
}

}  // namespace

void CheckScreenShapes(RoomCheck& check) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), {768, 1024}, {820, 1180}, {640, 960}, {540, 1080}, {540, 1170}}) {
        check.options.size = size;
        const bool sound = check.Visit(fmt::format("at {}x{}", size.x, size.y), [](Player&, Walkthrough& walkthrough) {
            // On the plain road, a player must not have to leave a screen and try again.
            walkthrough.attempts = 1;
            walkthrough.Solve();
            if (int unset = GetHintNo::GetRoomHintNo(App::gameStage))
                throw PlayError(fmt::format("the room is cleared, but event {} of the hint order is not set", unset));
        });
        if (!sound) return;
    }
}

void CheckRestarts(RoomCheck& check) {
    const std::vector<SettingsStore::Values> commits = check.CollectCommits();
    // A finding from the collecting, or from an earlier check, ends this one before a commit is
    // played.
    if (!check.findings.empty()) return;
    std::vector<int> earlier;
    for (const SettingsStore::Values& saved : commits) {
        std::vector<int> events = EventsOf(saved, check.room), added;
        // With {1, 2} before and {1, 2, 4} now, the visit is named after event 4. Events that a
        // commit has cleared are not named.
        std::ranges::set_difference(events, earlier, std::back_inserter(added));
        earlier = events;
        check.Visit(fmt::format("restarted after commit {} of {} (new events: {})", &saved - commits.data() + 1,
                                commits.size(), added.empty() ? "none" : fmt::format("{}", fmt::join(added, ", "))),
                    Finish, &saved);
    }
}

void CheckSkips(RoomCheck& check) {
    check.options.settings.debug = true;
    for (int button = 1; button <= std::ssize(SkipPanel::StepsOf(check.room)); ++button) {
        std::optional<SettingsStore::Values> saved;
        const std::string context = fmt::format("after skip button {}", button);
        // Two visits for each button: this one presses it and takes the store's values, the next
        // starts from those values and finishes the room. If the press fails, `saved` stays empty
        // and the second is left out.
        check.Visit(context, [&](Player& player, Walkthrough&) {
            if (!player.Skip(button)) throw PlayError("the button does nothing");
            saved = Store().All();
        });
        if (saved) check.Visit(context, Finish, &*saved);
    }
}

void CheckRandomTaps(RoomCheck& check) {
    for (int start = 0; start < kMischiefStarts; ++start) {
        check.Visit("after random taps", [&](Player& player, Walkthrough& walkthrough) {
            // Spreads the starts over the solution: of 40 steps, 0, 5, 10 and so on to 35 are done
            // first. Multiplying before dividing matters for short rooms: 6 * 7 / 8 is 5, but 6 /
            // 8 * 7 is 0.
            const size_t steps = walkthrough.StepCount() * start / kMischiefStarts;
            for (size_t i = 0; i < steps && !walkthrough.IsCleared(); ++i) walkthrough.Step();
            // Each start has its own sequence, and neighbouring seeds share none: seed 3 covers 24
            // to 31, seed 4 begins at 32.
            std::mt19937 random(check.options.seed * kMischiefStarts + start);
            TapAtRandom(player, random);
            // Taken before Solve, so that the script ends with the random taps and not with the
            // attempt to recover.
            const std::string mischief = player.Recording();
            try {
                walkthrough.Solve();
            } catch (const PlayError& error) {
                // The process id and the start keep the scripts of parallel runs apart.
                const auto script = std::filesystem::temp_directory_path() /
                                    fmt::format("room{}-random-taps-{}-{}.txt", check.room, getpid(), start);
                std::ofstream(script) << mischief;
                check.Report("after the random taps of " + script.string(), error.what());
            }
        });
    }
}

}  // namespace doors
