#pragma once

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/canvas/touch.h"
#include "platform/files.h"

namespace doors {

// A move that could not be made: no such tap area, a game that never comes to rest.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayerOptions {
    Settings settings;
    std::filesystem::path programStore = ProgramStore();
    // The address of a scene to open in place of the boot scene.
    std::string scene;
    // Empty for a temporary folder that goes with the player.
    std::filesystem::path dataFolder;
    glm::ivec2 size{540, 960};
    // The device's.
    std::string language = "en";
    unsigned seed = 1;
    LocalTime time;
    // Put into the settings store before the first launch.
    SettingsStore::Values saved;
    // Runs before every launch, to put other services in place of the usual ones.
    std::function<void(Services&)> changeServices;
};

// The button whose path ends in `name`, if it is on show, whether or not a finger can reach it.
NodeRef FindShownButton(std::string_view name);

// Plays the game with no window and no audio device, on a stepped clock and by taps alone. It starts at frame 0.
// A move that cannot be made throws a PlayError.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Player(PlayerOptions options = {});
    ~Player();

    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * kFramesPerSecond))); }
    // Runs until the game waits for the player.
    void Settle();
    // Runs until `done` holds; `what` names it in the error if it never does.
    void RunUntil(const std::function<bool()>& done, std::string_view what = "the awaited state");

    // A tap takes one frame, and does not settle. Pixels count from the top left.
    void Tap(Vec2 pixel);
    // `name` is the end of a tap area's path, in whole names: "CloseButton", "MenuBoard/CloseButton".
    void Tap(std::string_view name);
    void TapAndSettle(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    // Drags the scroll view that holds the tap area until a finger can reach it.
    void ScrollTo(std::string_view name);
    // The tap area of that name, if a finger can reach it now.
    std::optional<TapTarget> FindTarget(std::string_view name) const;
    bool CanTap(std::string_view name) const { return FindTarget(name).has_value(); }

    enum class Entry { New, Continue };
    // Taps from wherever the player stands, by way of the title, into a room (101 ...), and settles.
    void Enter(int room, Entry entry = Entry::New);
    // The button that closes the topmost board, if a finger can reach it.
    std::optional<TapTarget> FindBoardCloser() const;
    // With the debug flag: taps through the menu to that skip button, and settles. If the button has no label, it
    // closes the board again and returns false.
    bool Skip(int button);

    // Ends the game as a kill would, losing what was not committed, and launches it on the same data.
    void Restart();

    Bitmap Shot();
    void Shot(const std::filesystem::path& file);
    // frame, room, screen, locked, hint, events, items, faults and targets.
    nlohmann::json State() const;
    // That key of the settings store, or null.
    nlohmann::json Get(std::string_view key) const;
    // The content faults of every launch so far.
    std::vector<std::string> Faults() const;
    // Every link that the game has opened.
    const std::vector<std::string>& OpenedLinks() const { return m_OpenedLinks; }
    // All that was played since the launch, as a script of `frames`, `tap X Y` and `drag` lines.
    std::string Recording() const;

    World& GetWorld() const { return m_Game->GetWorld(); }
    Renderer& GetRenderer() const { return m_Game->GetRenderer(); }
    const std::filesystem::path& DataFolder() const { return m_Options.dataFolder; }
    // Changes take effect at the next Restart.
    PlayerOptions& Options() { return m_Options; }

    // Runs after each frame that committed the store, with all that a kill at that moment would leave.
    std::function<void(const SettingsStore::Values&)> onCommit;
    // These run before and after every frame. They may look and take shots, but not play.
    std::function<void()> beforeFrame, onFrame;

private:
    void Launch();
    void Step();
    void Record(std::string line);

    PlayerOptions m_Options;
    std::optional<TemporaryFolder> m_TemporaryData;
    std::vector<std::string> m_EarlierFaults, m_OpenedLinks;
    std::string m_Recording;
    int m_UnrecordedFrames = 0;
    std::unique_ptr<Game> m_Game;
};

}  // namespace doors
