#pragma once

#include "tools/playtest/player.h"

// What a walkthrough can read of the game.
namespace doors {

bool Holds(const Data& condition);

// An area is {name} or {subject}. Of several that a finger can reach, the topmost.
std::optional<TapTarget> FindArea(const Data& area, const std::vector<TapTarget>& targets = ReachableTargets());
std::string DescribeArea(const Data& area);

// The input of the unit on the screen, or the digits of a stored key.
std::vector<int> UnitEntry();
std::vector<int> StoredDigits(const std::string& key);

// The layer that holds the screen on show.
NodeRef ScreenLayer();
bool IsBelow(const Node& node, NodeRef above);

// One of the things that a tap area stands over: a node, or a box in a node's space.
struct Subject {
    std::string path;
    std::optional<std::pair<Vec3, Vec3>> box;

    NodeRef Find() const;
    bool operator==(const Subject&) const = default;
};
std::vector<Subject> ParseSubjects(const std::string& text);

}  // namespace doors
