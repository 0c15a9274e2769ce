/*
 * Launches the whole game inside this process and plays it frame by frame. Each move becomes touch
 * input followed by calls of Step, which advances the world by a fixed time, waits for downloads
 * and runs the hooks. Moves by name are first resolved to a pixel among the targets that a finger
 * can reach. Idle frames are counted and moves are written down as they are made, which together
 * form a script that can be played again. Restart drops the game and launches another on the same
 * data folder, carrying the faults over.
 */
#include "tools/playtest/player.h"

#include <thread>

#include "engine/draw/renderer.h"

namespace doors {
namespace {

constexpr int kPatienceSeconds = 60;

// Its clock runs with the game's, and the links that it is asked to open are only noted.
class SteppedDevice : public Device {
public:
    SteppedDevice(const PlayerOptions& options, std::vector<std::string>& links)
        : m_Start(options.time), m_Language(options.language), m_Links(links) {}

    LocalTime Now() const override {
        using namespace std::chrono;
        // The integer division makes the clock move in whole seconds: frames 60 to 119 all read
        // one second after the start.
        auto now = SinceEpoch(m_Start) + seconds(World::Current().Frame() / Player::kFramesPerSecond);
        year_month_day date(floor<days>(now));
        hh_mm_ss clock(now - floor<days>(now));
        // Months and days convert only to unsigned, hence the extra step for those two below.
        auto whole = [](auto part) { return static_cast<int>(part); };
        return {whole(date.year()),           whole(unsigned(date.month())),  whole(unsigned(date.day())),
                whole(clock.hours().count()), whole(clock.minutes().count()), whole(clock.seconds().count())};
    }
    std::string Language() const override { return m_Language; }
    void OpenLink(const std::string& url) override { m_Links.push_back(url); }

private:
    LocalTime m_Start;
    std::string m_Language;
    // Belongs to the Player, which declares it before the game, so it outlives the game and its
    // device.
    std::vector<std::string>& m_Links;
};

// The slash put before both sides lets only whole names match: CloseButton fits
// MenuBoard/CloseButton but not MenuBoard/BigCloseButton.
bool PathEndsIn(const Node& node, std::string_view name) {
    return ("/" + node.Path()).ends_with(fmt::format("/{}", name));
}

// The search starts at the node itself, and an empty node gives an empty result.
template <class T>
Ref<T> FindAbove(NodeRef node) {
    for (; node; node = node->Parent())
        if (Ref<T> found = node->TryGet<T>()) return found;
    return {};
}

}  // namespace

// Returns the first match and does not object to a second one, unlike FindTarget.
NodeRef FindShownButton(std::string_view name) {
    for (const Ref<Button>& button : World::Current().Root().GetAllBelow<Button>())
        if (button->IsLive() && PathEndsIn(button->GetNode(), name)) return button->GetNode();
    return {};
}

Player::Player(PlayerOptions options) : m_Options(std::move(options)) {
    // The path is kept in the options, so that Restart finds the same folder again.
    if (m_Options.dataFolder.empty()) m_Options.dataFolder = m_TemporaryData.emplace().Path();
    // Done here and not in Launch, so that a restart keeps what the game has stored since. The
    // store goes out of scope before Launch opens its own.
    if (!m_Options.saved.empty()) {
        auto store = OpenSettingsStore(m_Options.dataFolder);
        for (const auto& [key, value] : m_Options.saved) store->Set(key, value);
        store->Flush();
        store->Commit();
    }
    Launch();
}

Player::~Player() = default;

void Player::Launch() {
    Services services{.store = OpenSettingsStore(m_Options.dataFolder),
                      .http = OpenHttpClient({.caFile = m_Options.settings.content.caFile}),
                      .device = std::make_shared<SteppedDevice>(m_Options, m_OpenedLinks),
                      .dataFolder = m_Options.dataFolder,
                      .screenSize = m_Options.size,
                      .seed = m_Options.seed};
    // Comes after the usual services are filled in and before they are moved into the game, the
    // last moment at which they can be replaced here.
    if (m_Options.changeServices) m_Options.changeServices(services);
    m_Game = std::make_unique<Game>(GameOptions{.settings = m_Options.settings,
                                                .services = std::move(services),
                                                .programStore = m_Options.programStore,
                                                .scene = m_Options.scene,
                                                .keepBundlesDecoded = m_Options.settings.content.store.empty()});
}

void Player::Restart() {
    // Must come before the game is reset, since Faults also reads the current world. The result
    // already includes those of earlier launches.
    m_EarlierFaults = Faults();
    m_Recording.clear();
    m_UnrecordedFrames = 0;
    // The old game is gone before the new one opens the same data folder.
    m_Game.reset();
    Launch();
}

// Does not count the frame as unrecorded; Frames does that. Tap and Drag call this directly,
// because their own line in the recording already stands for the frames they take.
void Player::Step() {
    Services& services = GetWorld().services;
    int commits = services.store->CommitCount();
    if (beforeFrame) beforeFrame();
    GetWorld().Step(1.f / kFramesPerSecond);
    // Downloads end between frames, so that the network's speed never shows in a run.
    while (services.http->IsBusy()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        services.http->Poll();
    }
    // Compares counts from before and after, so several commits in one frame lead to a single
    // call.
    if (onCommit && services.store->CommitCount() != commits) onCommit(services.store->All());
    if (onFrame) onFrame();
}

void Player::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        ++m_UnrecordedFrames;
        Step();
    }
}

// Tests before the first frame, so nothing is played if the state already holds. Otherwise up to
// 60 * 60 = 3600 frames pass, with a last test after the final one.
void Player::RunUntil(const std::function<bool()>& done, std::string_view what) {
    for (int frames = 0; !done(); ++frames) {
        if (frames == kPatienceSeconds * kFramesPerSecond)
            throw PlayError(fmt::format("waited {} s in vain for {}", kPatienceSeconds, what));
        Frames(1);
    }
}

void Player::Settle() {
    // One frame always plays first, so that the game can take up what was just done before it is
    // asked whether it is busy.
    Frames(1);
    RunUntil([this] { return !GetWorld().IsBusy(); }, "the game to come to rest");
}

void Player::Tap(Vec2 pixel) {
    Record(fmt::format("tap {} {}", pixel.x, pixel.y));
    GetWorld().Touch().Press(pixel);
    // Press and release both precede the one Step, which is why a tap takes a single frame.
    GetWorld().Touch().Release(pixel);
    Step();
}

void Player::Tap(std::string_view name) {
    // Passes on the pixel, so a recording holds the place that was tapped and not the name. The
    // two errors below tell a button that is shown but out of reach from one that is not shown.
    if (auto target = FindTarget(name)) return Tap(target->point);
    if (FindShownButton(name)) throw PlayError(fmt::format("{} is covered or out of view", name));
    throw PlayError(fmt::format("no tap area {} is shown", name));
}

void Player::TapAndSettle(std::string_view name) {
    Tap(name);
    Settle();
}

void Player::Drag(Vec2 from, Vec2 to) {
    // The finger rests before it lifts, so that what it drags does not coast on.
    constexpr int kMovingFrames = 8, kRestingFrames = 12;
    Record(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    TouchInput& touch = GetWorld().Touch();
    touch.Press(from);
    for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
        Step();
        // Moves after the step, so the first frame sees the finger at its start. Dragging from y
        // 800 to 400 goes to 750 first and reaches 400 with the eighth move; twelve more frames
        // then rest there, and the release takes one more, 21 in all.
        if (frame <= kMovingFrames) touch.Move(glm::mix(from, to, static_cast<float>(frame) / kMovingFrames));
    }
    touch.Release(to);
    Step();
}

void Player::ScrollTo(std::string_view name) {
    constexpr int kMostDrags = 40;
    // Looks everything up afresh on each pass, since the last drag has moved the button. A button
    // that is not shown has no view above it and so ends in the error.
    for (int drags = 0; !CanTap(name); ++drags) {
        NodeRef button = FindShownButton(name);
        Ref<ScrollView> view = FindAbove<ScrollView>(button);
        if (!view || drags == kMostDrags) throw PlayError(fmt::format("cannot scroll to {}", name));
        Node& frame = view->GetNode();
        Ref<Canvas> canvas = FindAbove<Canvas>(frame);
        Vec2 middle(frame.WorldPosition());
        // A quarter of the view's height, signed towards the button. The finger goes from that
        // side across the middle to the other: in a view 800 high it travels 400, pulling the
        // button towards the middle.
        Vec2 reach(0, std::copysign(frame.size.y / 4, button->WorldPosition().y - middle.y));
        Drag(canvas->ToPixels(middle + reach), canvas->ToPixels(middle - reach));
        Settle();
    }
}

// Goes through the whole list even after a match, because a name that fits two reachable targets
// is an error. CanTap can therefore throw as well; a longer path tells the two apart.
std::optional<TapTarget> Player::FindTarget(std::string_view name) const {
    std::optional<TapTarget> found;
    for (const TapTarget& target : ReachableTargets()) {
        if (!PathEndsIn(*target.node, name)) continue;
        if (found)
            throw PlayError(fmt::format("{} names both {} and {}", name, found->node->Path(), target.node->Path()));
        found = target;
    }
    return found;
}

Bitmap Player::Shot() { return GetRenderer().Capture(); }

void Player::Shot(const std::filesystem::path& file) {
    if (!WriteFileAtomically(file, EncodePng(Shot()))) throw PlayError("cannot write " + file.string());
}

std::vector<std::string> Player::Faults() const {
    std::vector<std::string> faults = m_EarlierFaults;
    faults.insert(faults.end(), GetWorld().faults.begin(), GetWorld().faults.end());
    return faults;
}

void Player::Record(std::string line) {
    // Recording() closes the idle frames into a line of their own before the new one is added: 30
    // frames and then a tap give "frames 30" followed by the tap. The count may be cleared only
    // after that.
    m_Recording = Recording() + line + '\n';
    m_UnrecordedFrames = 0;
}

// Adds the pending frames to the returned text alone, so asking for it midway does not split the
// count.
std::string Player::Recording() const {
    return m_UnrecordedFrames == 0 ? m_Recording : fmt::format("{}frames {}\n", m_Recording, m_UnrecordedFrames);
}

}  // namespace doors
