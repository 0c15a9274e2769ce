/*
 * Plays a room through its walkthrough and takes pictures on the way, through hooks that run
 * around taps and frames. WriteSheets shares one RoomCheck among the wanted kinds and gives each
 * its own ContactSheets, while LookAt plays only as far as a single picture needs. The filters in
 * SheetOptions narrow what is kept; an empty one lets everything through. Findings gathered by the
 * RoomCheck are thrown at the end.
 */
#include "tools/playtest/sheets/sheets.h"

#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "tools/playtest/check/room_check.h"
#include "tools/playtest/sheets/contact_sheet.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "tools/playtest/walkthrough/help_reader.h"

namespace doors {
namespace {

// A cut-scene is shot this long after it began.
constexpr int kFramesIntoCutScene = 55;

template <class T>
bool Takes(const std::set<T>& wanted, const T& value) {
    return wanted.empty() || wanted.contains(value);
}

// Outlines straight after the capture, with no frame in between, so that the areas match the
// picture.
Bitmap Shoot(Player& player, const SheetOptions& options) {
    Bitmap shot = player.Shot();
    if (options.outlineAreas) OutlineTapAreas(shot);
    return shot;
}

// Empty if there is no zoom board, or if the board found lacks the component.
std::optional<int> ZoomedItem() {
    NodeRef board = TryFindTagged(tag::kZoomItemBoard);
    Ref<ZoomItemCameraBoard> zoom = board ? board->TryGet<ZoomItemCameraBoard>() : nullptr;
    return zoom ? std::optional(zoom->m_ItemNo) : std::nullopt;
}

// Every screen when it can first be reached, each cut-scene in passing, and the screen on which each step ends.
class ScreenShooter {
public:
    ScreenShooter(Player& player, Walkthrough& walkthrough, const SheetOptions& options, ContactSheets& sheets)
        : m_Player(player), m_Walkthrough(walkthrough), m_Options(options), m_Sheets(sheets) {}

    // Alternates between exploring what can be reached and playing the next step, while the hooks
    // take most of the pictures. The hooks hold `this`, so they may run only while the shooter
    // exists.
    void Play() {
        m_Player.onFrame = [this] { WatchCutScene(); };
        m_Walkthrough.beforeTap = [this](const TapTarget& target) {
            m_TouchedRoom = m_TouchedRoom || IsBelow(*target.node, ScreenLayer());
        };
        m_Walkthrough.afterTap = [this] {
            // Leaves out the zoom view, which ShootItems covers, and the state after the end,
            // which belongs to ShootEnding.
            if (!m_Seen.contains(App::nowScreenNo) && !ZoomedItem() && !m_Walkthrough.IsCleared()) Add("");
        };
        // The event is still -1 at the first Add, so the opening screen is left out when
        // particular steps were asked for.
        for (Add(""); !m_Walkthrough.IsCleared();) {
            m_Event = m_Walkthrough.NextEvent().value_or(0);
            if (Takes(m_Options.steps, m_Event)) Explore();
            // Asked again, since exploring makes moves of its own. The flag is cleared for the
            // same reason: only taps made by the step itself should count.
            m_Event = m_Walkthrough.NextEvent().value_or(0);
            m_TouchedRoom = false;
            m_Walkthrough.Step();
            if (m_Walkthrough.IsCleared()) break;
            // Boards are closed first, so that the picture shows the screen that they would cover.
            m_Walkthrough.CloseBoards();
            // Add notes the screen and events of its last picture; if neither has changed, the
            // step would only repeat that picture.
            if (m_TouchedRoom && m_Last != std::pair(App::nowScreenNo, App::eventInfo))
                Add(fmt::format(", after step {}", m_Event));
        }
        std::vector<int> unseen;
        for (int screen : m_Walkthrough.Screens())
            if (Takes(m_Options.screens, screen) && !m_Seen.contains(screen)) unseen.push_back(screen);
        // With steps named, Explore does nothing, so unseen screens are to be expected and are not
        // reported.
        if (!unseen.empty() && m_Options.steps.empty()) fmt::print("never on show: {}\n", fmt::join(unseen, ", "));
    }

private:
    // With steps named, only what they pass is wanted.
    void Explore() {
        if (!m_Options.steps.empty()) return;
        for (int screen : m_Walkthrough.Screens()) {
            if (!Takes(m_Options.screens, screen) || m_Seen.contains(screen)) continue;
            m_Walkthrough.CloseBoards();
            // Takes no picture itself: the afterTap hook does so on arrival. A screen that cannot
            // be reached yet is tried again before the next step.
            if (m_Walkthrough.CanVisit(screen)) m_Walkthrough.Go({screen});
        }
    }

    void WatchCutScene() {
        // std::exchange stores the present screen and returns the previous one. The count is 0 on
        // the first frame of a screen and grows by one with each frame spent there.
        m_FramesHere = std::exchange(m_Screen, App::nowScreenNo) == App::nowScreenNo ? m_FramesHere + 1 : 0;
        // Tests for equality, so one stay on a screen gives at most one picture. Only passages
        // count here, as other screens are shot after a tap.
        if (m_FramesHere == kFramesIntoCutScene && !m_Seen.contains(m_Screen) && m_Walkthrough.IsPassage(m_Screen))
            Add(", in passing");
    }

    void Add(const std::string& note) {
        // A screen that the filters refuse is not marked as seen, so it can still be taken during
        // a later step that is wanted.
        if (!Takes(m_Options.screens, App::nowScreenNo) || !Takes(m_Options.steps, m_Event)) return;
        m_Seen.insert(App::nowScreenNo);
        m_Last = {App::nowScreenNo, App::eventInfo};
        m_Sheets.Add(fmt::format("screen {}{}", App::nowScreenNo, note), Shoot(m_Player, m_Options));
    }

    Player& m_Player;
    Walkthrough& m_Walkthrough;
    const SheetOptions& m_Options;
    ContactSheets& m_Sheets;
    std::set<int> m_Seen;
    // The screen and events of the last picture taken, against which Play compares the end of a
    // step.
    std::pair<int, Flags> m_Last{};
    int m_Event = -1, m_Screen = 0, m_FramesHere = 0;
    // A step that is played in the zoom view alone leaves nothing new to see.
    bool m_TouchedRoom = false;
};

void ShootScreens(RoomCheck& run, const SheetOptions& options, ContactSheets& sheets) {
    run.Visit("screens", [&](Player& player, Walkthrough& walkthrough) {
        ScreenShooter(player, walkthrough, options, sheets).Play();
    });
}

// Each item when it is first in the bar, and again whenever a tap on its model has changed something.
void ShootItems(RoomCheck& run, const SheetOptions& options, ContactSheets& sheets) {
    run.Visit("items", [&](Player& player, Walkthrough& walkthrough) {
        std::set<int> seen;
        bool tappedModel = false, wanted = false;
        walkthrough.beforeTap = [&](const TapTarget& target) { tappedModel = target.node->Name() == "ItemButton"; };
        walkthrough.afterTap = [&] {
            const std::optional<int> item = ZoomedItem();
            // The insertion comes before the test of `wanted`, so an item first zoomed during an
            // unwanted step counts as seen and returns only after a tap on its model.
            if (item && (seen.insert(*item).second || tappedModel) && wanted)
                sheets.Add(fmt::format("item {}{}", *item, tappedModel ? ", after a tap" : ""), player.Shot());
        };
        while (!walkthrough.IsCleared()) {
            // Set before the step, so it also covers the items zoomed right after it.
            wanted = Takes(options.steps, walkthrough.NextEvent().value_or(0));
            walkthrough.Step();
            // Zooming makes taps, and the hook above then takes the picture and marks the item as
            // seen. Items not in the bar, or met while moves are locked, wait for a later step.
            for (int item : walkthrough.Items())
                if (!seen.contains(item) && SlotOf(item) && !App::onMoveLock) walkthrough.Zoom(item);
        }
    });
}

void ShootHints(RoomCheck& run, const SheetOptions& options, ContactSheets& sheets) {
    std::set<int> seen;
    run.VisitHints([&](Player& player, int hint) {
        // The filter for steps is compared with the hint number here. It is tested first, so
        // refused hints are not marked as seen, and each wanted hint is read once however often it
        // comes up.
        if (Takes(options.steps, hint) && seen.insert(hint).second)
            ReadHelp(player, true, [&](const std::string& page) { sheets.Add(page, player.Shot()); });
    });
}

void ShootEnding(RoomCheck& run, const SheetOptions&, ContactSheets& sheets) {
    run.Visit("clear", [&](Player& player, Walkthrough& walkthrough) {
        walkthrough.Solve();
        sheets.Add("clear screen", player.Shot());
        player.TapAndSettle("GoTitleButton");
        // Brings this room's own tile into view, so that the picture of the title shows how it
        // looks after the room is cleared.
        player.ScrollTo(fmt::format("Room{}Button", run.room));
        sheets.Add("title", player.Shot());
    });
}

// Joins all findings into one error, a line for each.
void ThrowFindings(const RoomCheck& run) {
    if (!run.findings.empty()) throw PlayError(fmt::format("{}", fmt::join(run.findings, "\n")));
}

}  // namespace

void WriteSheets(const PlayerOptions& player, const SheetOptions& options, const std::filesystem::path& folder) {
    RoomCheck run(player, options.room);
    for (auto [kind, shoot] :
         {std::pair("screens", &ShootScreens), {"items", ShootItems}, {"hints", ShootHints}, {"clear", ShootEnding}}) {
        if (!Takes<std::string>(options.kinds, kind)) continue;
        // Lives for one kind only: its destructor writes the last, partly filled sheet before the
        // next kind begins, and also when shooting throws. Sheets of kinds that were not asked for
        // stay on disk.
        ContactSheets sheets(folder, kind);
        shoot(run, options, sheets);
    }
    // Comes after the loop, so the sheets are already written when findings are reported.
    ThrowFindings(run);
}

Bitmap LookAt(const PlayerOptions& player, const SheetOptions& options, int screen, std::optional<int> beforeStep) {
    RoomCheck run(player, options.room);
    Bitmap shot;
    run.Visit("", [&](Player& player, Walkthrough& walkthrough) {
        // With a step given, plays until that step is the next one; without, until the screen can
        // first be visited. In both cases nothing is played if that already holds, and reaching
        // the end of the room is an error.
        while (beforeStep ? walkthrough.NextEvent() != beforeStep : !walkthrough.CanVisit(screen)) {
            walkthrough.Step();
            if (walkthrough.IsCleared()) throw PlayError("the walkthrough ends before there is a way there");
            walkthrough.CloseBoards();
        }
        walkthrough.Go({screen});
        shot = Shoot(player, options);
    });
    // Findings take precedence over the picture, which is then not returned.
    ThrowFindings(run);
    return shot;
}

}  // namespace doors
