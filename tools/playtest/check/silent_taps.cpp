// The point which asks that every tap area of a screen answers a tap: with a sound, a move, or something seen to
// change.
#include "core/core.h"
#include "engine/canvas/controls.h"
#include "tools/playtest/check/motion.h"
#include "tools/playtest/check/room_check.h"

namespace doors {
namespace {

using Values = SettingsStore::Values;

// How long the screen is watched before a tap, to know whether it moves by itself, and after it.
constexpr int kQuietFrames = 30, kAnswerFrames = Player::kFramesPerSecond;

// Counts the effects that are played; music, which loops, does not count.
struct EffectCounter : AudioOutput {
    Voice Play(const SoundRef&, float, bool loop) override {
        if (!loop) ++effects;
        return 0;
    }
    int effects = 0;
};

// The tap areas of the screen on show, by path.
std::vector<std::string> ScreenAreas() {
    NodeRef screens = FindTagged(tag::kPanelWall)->Find("PanelWallCanvas");
    std::vector<std::string> paths;
    for (const TapTarget& target : ReachableTargets())
        for (NodeRef above = target.node; above; above = above->Parent())
            if (above == screens) paths.push_back(target.node->Path());
    return paths;
}

bool IsAtRest() {
    return IsRoomSelected() && App::nowScreenNo != 0 && !App::onMoveLock && App::onPlayGame &&
           !IsEventSet(kRoomClearedEvent) && !TryFindTagged(tag::kZoomItemBoard);
}

// What the thing under the area is called, for the finding.
std::string Subject(const Node& area) {
    Ref<Button> button = area.TryGet<Button>();
    if (!button) return "";
    // The path of the thing, and after a bar the box of air that a region stands for.
    const std::string path = button->subject.substr(0, button->subject.find('|'));
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.empty() ? "" : fmt::format(" (over {})", name);
}

class Probe {
public:
    Probe(RoomCheck& check, std::shared_ptr<EffectCounter> ear) : m_Check(check), m_Ear(std::move(ear)) {}

    // Taps each area of the screen, each in a game of its own that continues from `saved`.
    void Screen(int screen, const Values& saved) {
        std::vector<std::string> areas;
        const bool reached = m_Check.Visit(
            fmt::format("on the way to screen {}", screen),
            [&](Player& player, Walkthrough& walkthrough) {
                if (!GoTo(player, walkthrough, screen)) return;
                areas = ScreenAreas();
            },
            &saved);
        if (!reached) return;
        for (const std::string& area : areas)
            m_Check.Visit(
                fmt::format("on screen {}", screen),
                [&](Player& player, Walkthrough& walkthrough) {
                    if (GoTo(player, walkthrough, screen)) Tap(player, area);
                },
                &saved);
    }

private:
    static bool GoTo(Player& player, Walkthrough& walkthrough, int screen) {
        if (!walkthrough.CanVisit(screen)) return false;
        walkthrough.Go({screen});
        player.Settle();
        return App::nowScreenNo == screen && IsAtRest();
    }

    void Tap(Player& player, const std::string& path) {
        std::optional<TapTarget> target;
        for (const TapTarget& reachable : ReachableTargets())
            if (reachable.node->Path() == path) target = reachable;
        if (!target) return;

        // Where the screen moves by itself, what is seen to change tells nothing of the tap.
        DisplayList before = SeenPicture();
        bool moving = false;
        for (int frame = 0; frame < kQuietFrames && !moving; ++frame) {
            player.Frames(1);
            moving = SeenPicture() != before;
        }
        const int screen = App::nowScreenNo, effects = m_Ear->effects;
        player.Tap(target->point);
        bool answered = false;
        for (int frame = 0; frame < kAnswerFrames && !answered; ++frame) {
            answered = m_Ear->effects != effects || App::nowScreenNo != screen || (!moving && SeenPicture() != before);
            player.Frames(1);
        }
        if (!answered && !moving)
            m_Check.Report(fmt::format("on screen {}", screen),
                           fmt::format("a tap on {}{} answers with no sound, no move and nothing that changes",
                                       NameOf(*target->node), Subject(*target->node)));
    }

    RoomCheck& m_Check;
    std::shared_ptr<EffectCounter> m_Ear;
};

}  // namespace

void CheckSilentTaps(RoomCheck& check) {
    auto ear = std::make_shared<EffectCounter>();
    check.options.changeServices = [ear](Services& services) { services.audio = ear; };
    // The first state in which the walkthrough rests on each screen.
    std::map<int, Values> rests;
    const bool sound = check.Visit("", [&](Player&, Walkthrough& walkthrough) {
        walkthrough.afterTap = [&] {
            if (IsAtRest()) rests.try_emplace(App::nowScreenNo, Store().All());
        };
        walkthrough.Solve();
    });
    if (!sound) return;
    Probe probe(check, ear);
    for (const auto& [screen, saved] : rests) probe.Screen(screen, saved);
}

}  // namespace doors
