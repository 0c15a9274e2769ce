// Finding the way from screen to screen.
#include <queue>

#include "core/core.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "tools/playtest/walkthrough/walkthrough.h"

namespace doors {
namespace {

constexpr int kMostMoves = 80;
// A tap that has not led to the goal (back follows the history, say) is put off in favour of other ways.
constexpr int kCostOfTry = 4;

Data AreaOf(const Data& exit) { return {{"name", exit["tap"]}}; }

}  // namespace

// Numbers come in ascending order, as the map keeps them.
std::vector<int> Walkthrough::Screens() const {
    std::vector<int> screens;
    for (const auto& [number, screen] : m_Screens) screens.push_back(number);
    return screens;
}

const Data& Walkthrough::ExitsOf(int screen) const {
    if (!m_Screens.contains(screen)) throw PlayError(fmt::format("the room has no screen {}", screen));
    return (*m_Screens.at(screen))["exits"];
}

// Follows the first redirect that holds from each screen. The loop ends when no redirect applies,
// as the number is then already listed, or when redirects run in a circle. The last element is
// where the player comes to rest.
std::vector<int> Walkthrough::Arrivals(int screen) const {
    std::vector<int> arrivals;
    while (std::ranges::count(arrivals, screen) == 0) {
        arrivals.push_back(screen);
        for (const Data& redirect : (*m_Screens.at(screen))["redirects"]) {
            if (!Holds(redirect["when"])) continue;
            screen = redirect["to"];
            break;
        }
    }
    return arrivals;
}

// A cheapest-first search over exits. Only the first exit must be in reach now; later ones are
// judged by their "when" alone, against the present state of the game.
const Data* Walkthrough::FindWay(const std::vector<int>& goals, const std::map<const Data*, int>& tries) const {
    struct Way {
        int cost, order, screen;
        bool arrives;
        const Data* firstExit;
        // Reversed, because priority_queue puts the largest on top: the lowest cost comes out
        // first, and among equals the way found first.
        bool operator<(const Way& other) const { return std::tie(cost, order) > std::tie(other.cost, other.order); }
    };
    std::priority_queue<Way> open;
    int order = 0;
    const std::vector<TapTarget> inReach = ReachableTargets();
    auto extend = [&](const Way& way) {
        for (const Data& exit : ExitsOf(way.screen)) {
            if (!Holds(exit["when"]) || (!way.firstExit && !FindArea(AreaOf(exit), inReach))) continue;
            const std::vector<int> arrivals = Arrivals(exit["to"]);
            // An exit tried twice costs 1 + 2 * 4 = 9, so an untried way of up to 8 taps is
            // preferred to it. A way arrives even if a goal is merely passed through.
            open.push({way.cost + 1 + (tries.contains(&exit) ? tries.at(&exit) * kCostOfTry : 0), ++order,
                       arrivals.back(), std::ranges::find_first_of(arrivals, goals) != arrivals.end(),
                       way.firstExit ? way.firstExit : &exit});
        }
    };

    // The screen on show may be passed again: made anew, it may offer taps that it lacks now.
    extend({0, 0, App::nowScreenNo, false, nullptr});
    for (std::set<int> seen; !open.empty();) {
        const Way way = open.top();
        open.pop();
        if (way.arrives) return way.firstExit;
        if (seen.insert(way.screen).second) extend(way);
    }
    return nullptr;
}

// Beyond the screen on show, a screen must have exits, must not redirect elsewhere at present, and
// must have a way to it.
bool Walkthrough::CanVisit(int screen) const {
    return screen == App::nowScreenNo ||
           (!IsPassage(screen) && Arrivals(screen).back() == screen && FindWay({screen}, {}));
}

// The offer is tested before each move, so the walk stops at the first screen that has it. If none
// does, it ends without an error.
void Walkthrough::GoWhereHelpIsOffered() {
    CloseBoards();
    for (int screen : Screens()) {
        if (m_Player.CanTap("HintButton") && !App::onMoveLock) return;
        if (CanVisit(screen)) Go({screen});
    }
}

void Walkthrough::Go(const std::vector<int>& screens) {
    auto isHere = [](int screen) { return screen == App::nowScreenNo; };
    auto leadsHere = [&](int screen) { return isHere(Arrivals(screen).back()); };
    CloseBoards();
    // The exchange uses up the demand to leave, so it affects this one call.
    if (!std::exchange(m_MustLeave, false) && std::ranges::any_of(screens, isHere)) return;

    std::map<const Data*, int> tries;
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const Data* exit = FindWay(screens, tries);
        // With no way left, it is enough to stand on a goal, or on the screen that a goal now
        // redirects to.
        if (!exit && (std::ranges::any_of(screens, isHere) || std::ranges::any_of(screens, leadsHere))) return;
        // The wait also sets exit as soon as a way opens. It may end with exit still null because
        // the step is done, so that check must come before exit is used.
        if (!exit && !Await([&] { return IsStepDone() || (exit = FindWay(screens, tries)); })) break;
        if (IsStepDone()) return;

        ++tries[exit];
        if (exit->contains("hold")) (*exit)["hold"].is_number() ? Select((*exit)["hold"]) : Deselect();
        const int from = App::nowScreenNo;
        TapArea(AreaOf(*exit));
        // Rest can still record the old screen just after the tap. Left in, it would make a
        // revisit look finished as soon as the player had left.
        if (App::nowScreenNo != from) m_Passed.erase(from);
        if (IsStepDone()) return;
        CloseBoards();
        if (std::ranges::any_of(screens, [&](int screen) { return m_Passed.contains(screen); })) return;
    }
    throw PlayError(fmt::format("there is no way to screen {}", fmt::join(screens, " or ")));
}

}  // namespace doors
