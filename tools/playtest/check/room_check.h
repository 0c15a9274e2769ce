#pragma once

#include <set>

#include "tools/playtest/walkthrough/walkthrough.h"

// The check that every room must pass; docs/rooms.md lists its points.
namespace doors {

inline constexpr int kRoomCheckPoints = 9;

// What is wrong with the room on that point, counted from 1. Each finding is one line.
std::vector<std::string> CheckRoom(const PlayerOptions& options, int room, int point);

// The settings store's key of the room's event flags.
inline std::string EventsKey(int room) { return fmt::format("EventInfoR{}", room); }

// What the points share. A point may throw a PlayError in place of a last finding.
class RoomCheck {
public:
    RoomCheck(PlayerOptions options, int room) : options(std::move(options)), room(room) {}

    using Play = std::function<void(Player&, Walkthrough&)>;
    // Launches a game, enters the room and plays. With `saved`, it continues from that store. Errors and content faults
    // become findings, each after `context`; false if there were any.
    bool Visit(const std::string& context, const Play& play, const SettingsStore::Values* saved = nullptr);
    // Plays the walkthrough, and gives the store as it stood after each commit that made a difference.
    std::vector<SettingsStore::Values> CollectCommits();
    // Calls `read` with the hint's number before every step, and then for each hint that the walkthrough has not met.
    void VisitHints(const std::function<void(Player&, int)>& read);
    // One that has been reported already is dropped.
    void Report(const std::string& context, const std::string& finding);

    PlayerOptions options;
    const int room;
    std::vector<std::string> findings;

private:
    std::set<std::string> m_Reported;
};

void CheckScreenShapes(RoomCheck& check);
void CheckTapAreas(RoomCheck& check);
void CheckRestarts(RoomCheck& check);
void CheckSkips(RoomCheck& check);
void CheckRandomTaps(RoomCheck& check);
void CheckHelp(RoomCheck& check);
void CheckNames(RoomCheck& check);
void CheckHeldInput(RoomCheck& check);
void CheckSilentTaps(RoomCheck& check);

}  // namespace doors
