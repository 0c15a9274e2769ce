#pragma once

#include <set>

#include "tools/playtest/player.h"

namespace doors {

// Plays a room's walkthrough, which is content (docs/rooms.md). It reads whatever it likes, and acts by taps alone.
// What cannot be played throws a PlayError that names the step and its place in the room's files.
class Walkthrough {
public:
    // For the room that the player is in.
    explicit Walkthrough(Player& player);

    // Plays the first step that is not done, from wherever the player stands.
    void Step();
    // Plays the step of that event, out of its turn.
    void Play(int event);
    // Steps until the clear screen shows.
    void Solve();
    bool IsCleared() const;
    // The event of the step that Step would play.
    std::optional<int> NextEvent() const;
    std::vector<int> StepEvents() const;
    size_t StepCount() const { return Script()["steps"].size(); }

    // To any of the screens, or through it if it leads on by itself.
    void Go(const std::vector<int>& screens);
    // Whether there is a way, as things stand, to a screen that the player can rest on and leave again.
    bool CanVisit(int screen) const;
    // Whether the player has no way off the screen, which therefore leads on by itself.
    bool IsPassage(int screen) const { return ExitsOf(screen).empty(); }
    // Closes any board, and leaves a screen that hides the hint button.
    void GoWhereHelpIsOffered();
    void CloseBoards();
    // Taps the item's cell, paging the bar to it, unless the item is selected already.
    void Select(int item);
    // Opens the zoom view of an item in the bar.
    void Zoom(int item);

    std::vector<int> Screens() const;
    std::vector<int> Items() const { return Script()["items"].get<std::vector<int>>(); }

    // How often a step that ends undone is played.
    int attempts = 3;
    // These run just before each tap, and when the game has come to rest after it.
    std::function<void(const TapTarget&)> beforeTap;
    std::function<void()> afterTap;

private:
    const Data& Script() const { return *m_Record; }
    const Data* NextStep() const;
    bool IsStepDone() const;
    void PlayStep(const Data* step);

    void Perform(const Data& actions);
    void PerformOne(const Data& action);
    void Repeat(const Data& action);
    void Swap(const Data& action);

    void Tap(const TapTarget& target);
    void TapArea(const Data& area);
    void Rest();
    // Gives what goes on in the background some time to bring the state about.
    bool Await(const std::function<bool()>& state);

    void TapCell(int item);
    void Deselect();

    // The first tap of the cheapest way, or null.
    const Data* FindWay(const std::vector<int>& goals, const std::map<const Data*, int>& tries) const;
    // The screens that show, one after another, when this one is asked for.
    std::vector<int> Arrivals(int screen) const;
    const Data& ExitsOf(int screen) const;

    Player& m_Player;
    Template m_Script;
    std::shared_ptr<const Data> m_Record;
    std::map<int, const Data*> m_Screens;
    // The step being played.
    const Data* m_Step = nullptr;
    // The screens that have shown since the last tap.
    std::set<int> m_Passed;
    // The screen on show does not count as reached until it has been left.
    bool m_MustLeave = false;
};

}  // namespace doors
