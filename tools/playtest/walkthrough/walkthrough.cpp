// Steps and their actions.
#include "tools/playtest/walkthrough/walkthrough.h"

#include "core/core.h"
#include "engine/content/loader.h"
#include "tools/playtest/walkthrough/conditions.h"

namespace doors {
namespace {

// Patience is counted in waits of one second of play, each followed by a rest.
constexpr int kMostRepeats = 100, kPatienceSeconds = 15;

Template LoadScript(Player& player) {
    if (!IsRoomSelected() || !TryFindTagged(tag::kRoomController)) throw PlayError("the player is in no room");
    const std::string address = fmt::format("Room{}Walkthrough", kFirstRoomNo + App::gameStage);
    LoadHandle load = Content().LoadTemplate(address);
    // The game keeps running while the script loads. The template is taken from the handle before
    // that is released.
    player.RunUntil([&] { return load.IsDone(); }, address);
    if (!load.Succeeded()) throw PlayError("cannot load " + address);
    Template script = load.GetTemplate();
    load.Release();
    return script;
}

std::string DescribeReach() {
    std::vector<std::string> names;
    for (const TapTarget& target : ReachableTargets()) names.push_back(target.node->Name());
    return fmt::format("on screen {}{}, with these in reach: {}", App::nowScreenNo, App::onMoveLock ? ", locked" : "",
                       fmt::join(names, ", "));
}

}  // namespace

// m_Record is read from m_Script, so the members must stay declared in that order. The screen map,
// steps and exits are pointers into m_Record's data, which must stay in place as long as this
// object lives.
Walkthrough::Walkthrough(Player& player)
    : m_Player(player), m_Script(LoadScript(player)), m_Record(m_Script.tree->Read()) {
    for (const Data& screen : Script()["screens"]) m_Screens[screen["number"]] = &screen;
}

bool Walkthrough::IsCleared() const { return IsEventSet(kRoomClearedEvent) && m_Player.CanTap("GoTitleButton"); }

// The search starts from the top each time, so an earlier step that has come undone is played
// again before later ones.
const Data* Walkthrough::NextStep() const {
    if (IsCleared()) return nullptr;
    for (const Data& step : Script()["steps"])
        if (!Holds(step["done"])) return &step;
    return nullptr;
}

std::optional<int> Walkthrough::NextEvent() const {
    const Data* step = NextStep();
    return step ? std::optional<int>((*step)["event"]) : std::nullopt;
}

std::vector<int> Walkthrough::StepEvents() const {
    std::vector<int> events;
    for (const Data& step : Script()["steps"]) events.push_back(step["event"]);
    return events;
}

// Without a step in play this is false, so Go and TapArea then work on until their own goal is
// met. Clearing the room ends any step.
bool Walkthrough::IsStepDone() const { return m_Step && (Holds((*m_Step)["done"]) || IsCleared()); }

void Walkthrough::Step() {
    Rest();
    const Data* step = NextStep();
    if (!step) throw PlayError(IsCleared() ? "the room is cleared" : "every step is done, but no clear screen shows");
    PlayStep(step);
}

// If the step is done already, nothing is tapped.
void Walkthrough::Play(int event) {
    Rest();
    for (const Data& step : Script()["steps"])
        if (step["event"] == event) return PlayStep(&step);
    throw PlayError(fmt::format("no step sets event {}", event));
}

void Walkthrough::PlayStep(const Data* step) {
    m_Step = step;
    std::string failure;
    for (int attempt = 0; attempt < attempts && !IsStepDone(); ++attempt) try {
            // A screen decides what takes taps as it is made, so another try starts from a fresh one.
            m_MustLeave = attempt > 0;
            Perform((*step)["actions"]);
            if (!Await([this] { return IsStepDone(); })) throw PlayError("all was played, but the step is not done");
        } catch (const PlayError& error) {
            // The first failure is kept, as later attempts start from whatever state it left
            // behind.
            if (failure.empty()) failure = fmt::format("{}; {}", error.what(), DescribeReach());
        }
    // This must be read before m_Step is reset, since without a step the answer is false. An
    // attempt that threw still counts if the step turns out done.
    const bool done = IsStepDone();
    m_Step = nullptr;
    m_MustLeave = false;
    if (!done)
        throw PlayError(fmt::format("{}: step {}: {}", step->value("place", ""), step->value("event", 0), failure));
}

void Walkthrough::Solve() {
    Rest();
    // A step may undo an earlier one, but not for ever.
    for (size_t played = 0; !IsCleared(); ++played) {
        // With 10 steps, 31 may be played before this gives up.
        if (played > 3 * StepCount()) throw PlayError(fmt::format("step {} keeps coming undone", *NextEvent()));
        Step();
    }
}

void Walkthrough::Perform(const Data& actions) {
    // A step may be done halfway through its actions; the rest are then skipped, as further taps
    // could undo it.
    for (const Data& action : actions)
        if (!IsStepDone()) PerformOne(action);
}

void Walkthrough::PerformOne(const Data& action) {
    const std::string op = action["op"];
    if (op == "go") {
        Go(action["screens"].get<std::vector<int>>());
    } else if (op == "revisit") {
        // Without this, Go would return at once, the player being there already.
        m_MustLeave = true;
        Go({App::nowScreenNo});
    } else if (op == "tap") {
        for (int i = 0; i < action["times"] && !IsStepDone(); ++i) TapArea(action["area"]);
    } else if (op == "hold") {
        CloseBoards();
        action.contains("item") ? Select(action["item"]) : Deselect();
    } else if (op == "zoom") {
        Zoom(action["item"]);
        // Select leaves the zoom view open, so the second item is in hand when the zoomed one is
        // tapped.
        if (action.contains("with")) Select(action["with"]);
        for (int i = 0; i < action["taps"] && !IsStepDone(); ++i) TapArea({{"name", "ItemButton"}});
    } else if (op == "when") {
        if (Holds(action["condition"])) Perform(action["actions"]);
    } else if (op == "repeat") {
        Repeat(action);
    } else if (op == "swap") {
        Swap(action);
    } else if (op == "wait") {
        m_Player.Seconds(action.value("seconds", 0.f));
        if (action.contains("condition"))
            m_Player.RunUntil([&] { return Holds(action["condition"]); }, action["condition"].dump());
        Rest();
    } else {
        throw PlayError(op + " is not an action");
    }
}

// The condition is tested before each round, so there may be no rounds at all.
void Walkthrough::Repeat(const Data& action) {
    for (int rounds = 0; !IsStepDone() && !Holds(action["condition"]); ++rounds) {
        if (rounds == kMostRepeats)
            throw PlayError(fmt::format("{} rounds did not bring about {}", rounds, action["condition"].dump()));
        Perform(action["actions"]);
    }
}

// Puts pieces right from left to right, one swap a round, reading the order anew each time. To
// make 1 2 3 of 3 1 2, it taps areas 0 and 1, giving 1 3 2, then areas 1 and 2.
void Walkthrough::Swap(const Data& action) {
    const auto wanted = action["wanted"].get<std::vector<int>>();
    auto read = [&] {
        std::vector<int> order = action.contains("key") ? StoredDigits(action["key"]) : UnitEntry();
        // Both lists must be equally long for the comparison below; -1 marks places that have no
        // reading.
        order.resize(wanted.size(), -1);
        return order;
    };
    for (int rounds = 0; rounds < kMostRepeats; ++rounds) {
        if (IsStepDone()) return;
        const std::vector<int> order = read();
        size_t wrong = std::ranges::mismatch(order, wanted).in1 - order.begin();
        if (wrong == order.size()) return;
        // The search starts at the wrong place, so pieces already settled before it are not taken
        // away again.
        size_t source = std::find(order.begin() + wrong, order.end(), wanted[wrong]) - order.begin();
        if (source == order.size()) break;
        TapArea(action["areas"][wrong]);
        // If a piece had been left lifted, that tap has already swapped something.
        if (!IsStepDone() && read() == order) TapArea(action["areas"][source]);
    }
    throw PlayError(fmt::format("cannot swap {} into {}", fmt::join(read(), " "), fmt::join(wanted, " ")));
}

void Walkthrough::Tap(const TapTarget& target) {
    if (beforeTap) beforeTap(target);
    // This must come before the tap, so that the set holds just the screens seen from here on,
    // which Rest records.
    m_Passed.clear();
    m_Player.Tap(target.point);
    Rest();
    if (afterTap) afterTap();
}

// An area in reach is tapped with any board left open, as it may lie on that board. Boards are
// closed only when it cannot be found.
void Walkthrough::TapArea(const Data& area) {
    if (std::optional<TapTarget> target = FindArea(area)) return Tap(*target);
    CloseBoards();
    if (!Await([&] { return IsStepDone() || FindArea(area); }))
        throw PlayError(fmt::format("the tap area {} is hidden or covered", DescribeArea(area)));
    // The target is looked up again, because the wait tells only that one exists, or that the step
    // was done meanwhile.
    if (!IsStepDone()) Tap(*FindArea(area));
}

void Walkthrough::Rest() {
    int frames = 0;
    m_Player.RunUntil(
        [&] {
            // Recorded at each check, so that Go also notices screens that lead on by themselves.
            // The first check cannot end the wait, which gives a tap a chance to make the game
            // busy.
            m_Passed.insert(App::nowScreenNo);
            return frames++ > 0 && !m_Player.GetWorld().IsBusy();
        },
        "the game to come to rest");
}

// The state is tested before any waiting, so one that holds already costs no time. It is tested
// once more after the last wait.
bool Walkthrough::Await(const std::function<bool()>& state) {
    for (int waited = 0; !state(); ++waited) {
        if (waited == kPatienceSeconds) return false;
        m_Player.Seconds(1);
        Rest();
    }
    return true;
}

}  // namespace doors
