#pragma once

#include <nlohmann/json.hpp>

// Each trial runs in a process of its own, so that it starts cold and has its own peak of memory.
namespace doors {

struct Trial {
    int room = 0;
    // All the rooms measured, for a trial that goes through them all.
    std::vector<int> rooms;
    // When the process was asked for, by WallSeconds.
    double startedAt = 0;
    // Fewer rounds and shorter waits: enough to show that the benchmark works, not to measure.
    bool quick = false;
};

// Numbers and remarks, by the keys of the report's columns.
using Figures = nlohmann::json;

// The real window and its loop: launch, the title at rest, the way into the room, and a still wall of it.
Figures TryWindow(const Trial& trial);
// The walkthrough with every hint and answer that it meets: with sound and a store on disk, but nothing drawn.
Figures TryLogic(const Trial& trial);
// The same, drawing what each tap leads to.
Figures TryViews(const Trial& trial);
// Entering and leaving, again and again; and the room's size in the store.
Figures TryFootprint(const Trial& trial);
// A long session: every room entered and left in turn, three times over.
Figures TrySession(const Trial& trial);

}  // namespace doors
