/*
 * Answers questions about the running game for walkthrough data: whether a condition holds, which
 * reachable target a tap area means, and what a puzzle's entry reads. Holds picks a check by the
 * condition's "op" and calls itself for the combined ones. Areas are matched by the end of a
 * node's path, or by the subjects that ParseSubjects reads from text. Nothing is cached, so an
 * answer is good only until the game moves on.
 */
#include "tools/playtest/walkthrough/conditions.h"

#include <sstream>

#include "core/core.h"
#include "units/pieces/board_puzzle.h"
#include "units/pieces/screen_puzzle.h"
#include "units/unit_shikake.h"

namespace doors {
namespace {

Vec3 ToVec3(const Data& value) { return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}; }

NodeRef RoomNode(const std::string& path) {
    NodeRef room = FindTagged(tag::kRoomController);
    return path.empty() || path == "." ? room : room->TryFind(path);
}

// Whatever type a key holds comes back as text, so callers can compare without knowing it. The
// fallback stands for a missing key.
std::string StoredText(const std::string& key, const std::string& fallback) {
    auto found = Store().All().find(key);
    if (found == Store().All().end()) return fallback;
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

// Without "at" the whole text must match. With it, the text is cut into groups of "width"
// characters counted from 1, and the wanted value is padded with zeros: at 3 and width 2, "010203"
// gives start 4 and "03", which matches "3".
bool IsStored(const Data& condition) {
    std::string text = StoredText(condition["key"], condition.value("default", ""));
    const std::string wanted = condition["value"];
    if (!condition.contains("at")) return text == wanted;
    size_t width = condition.value("width", 1), start = (condition["at"].get<size_t>() - 1) * width;
    return start < text.size() && text.substr(start, width) == fmt::format("{:0>{}}", wanted, width);
}

bool IsPosed(const Data& condition) {
    constexpr float kNear = 0.002f, kAlike = 0.99995f;
    NodeRef node = RoomNode(condition["node"]);
    if (!node) throw PlayError("the room has no " + condition["node"].get<std::string>());
    if (condition.contains("at") && glm::distance(node->Position(), ToVec3(condition["at"])) > kNear) return false;
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets the two differ by a little over one degree.
    if (condition.contains("rot") && std::abs(glm::dot(node->Rotation(), FromEuler(ToVec3(condition["rot"])))) < kAlike)
        return false;
    return condition.value("active", node->IsActiveSelf()) == node->IsActiveSelf();
}

// Elements count from 1. One outside the entry is an error in the walkthrough, not a false
// condition.
bool HasEntry(const Data& condition) {
    std::vector<int> entry = UnitEntry();
    size_t at = condition["at"];
    if (at < 1 || at > entry.size()) throw PlayError(fmt::format("the unit's entry has no element {}", at));
    return entry[at - 1] == condition["value"];
}

// The area may stand over more than was asked for, but each thing asked for must be among its
// subjects, box included.
bool StandsOver(const Node& area, const std::vector<Subject>& things) {
    Ref<Button> button = area.TryGet<Button>();
    if (!button) return false;
    std::vector<Subject> own = ParseSubjects(button->subject);
    return std::ranges::all_of(things, [&](const Subject& thing) { return std::ranges::count(own, thing) > 0; });
}

}  // namespace

// Evaluation stops at the first condition that decides, so a later one that would throw may go
// unread. Of an empty list, "all" and "no" hold and "any" does not.
bool Holds(const Data& condition) {
    const std::string& op = condition["op"].get_ref<const std::string&>();
    if (op == "all") return std::ranges::all_of(condition["conditions"], Holds);
    if (op == "any") return std::ranges::any_of(condition["conditions"], Holds);
    if (op == "no") return std::ranges::none_of(condition["conditions"], Holds);
    if (op == "event") return IsEventSet(condition["event"]);
    if (op == "screen") return App::nowScreenNo == condition["screen"];
    if (op == "can_tap") return FindArea(condition["area"]).has_value();
    if (op == "has") return IsItemHeld(condition["item"]);
    if (op == "entry") return HasEntry(condition);
    if (op == "stored") return IsStored(condition);
    if (op == "posed") return IsPosed(condition);
    if (op == "placed") {
        int state = ItemState(condition["item"]);
        return state == Const::ItemInfo::PUT_ITEM || state == Const::ItemInfo::PUT_ITEM2;
    }
    throw PlayError(op + " is not a condition");
}

// The last match wins, which relies on targets being listed from bottom to top. A subject takes
// precedence over a name. The slash in the ending keeps "Button" from matching ".../HintButton".
std::optional<TapTarget> FindArea(const Data& area, const std::vector<TapTarget>& targets) {
    const std::string ending = "/" + area.value("name", "");
    const std::vector<Subject> things = ParseSubjects(area.value("subject", ""));
    std::optional<TapTarget> found;
    for (const TapTarget& target : targets)
        if (things.empty() ? target.node->Path().ends_with(ending) : StandsOver(*target.node, things)) found = target;
    return found;
}

std::string DescribeArea(const Data& area) {
    return area.contains("name") ? area["name"].get<std::string>() : "over " + area["subject"].get<std::string>();
}

std::vector<int> UnitEntry() {
    for (const Ref<UnitShikake>& unit : ScreenLayer()->GetAllBelow<UnitShikake>()) return unit->Entry();
    for (const Ref<ScreenPuzzle>& puzzle : ScreenLayer()->GetAllBelow<ScreenPuzzle>()) return puzzle->Entry();
    // Or the puzzle that an open zoom board shows.
    for (NodeRef board : FindAllTagged(tag::kZoomItemBoard))
        for (const Ref<BoardPuzzle>& puzzle : board->GetAllBelow<BoardPuzzle>())
            if (puzzle->GetNode().IsActive()) return puzzle->Entry();
    throw PlayError(fmt::format("screen {} has no unit whose entry could be read", App::nowScreenNo));
}

// "312" gives 3, 1, 2, and a missing key gives no digits.
std::vector<int> StoredDigits(const std::string& key) {
    std::vector<int> digits;
    for (char digit : StoredText(key, "")) digits.push_back(digit - '0');
    return digits;
}

NodeRef ScreenLayer() { return FindTagged(tag::kPanelWall)->Find("PanelWallCanvas"); }

// A node counts as below itself.
bool IsBelow(const Node& node, NodeRef above) {
    for (const Node* at = &node; at; at = at->Parent().Get())
        if (at == above.Get()) return true;
    return false;
}

NodeRef Subject::Find() const { return RoomNode(path); }

std::vector<Subject> ParseSubjects(const std::string& text) {
    std::vector<Subject> subjects;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        size_t bar = part.find('|');
        // Without a bar, substr takes the whole part as the path. The reference is good only until
        // the next emplace_back, so the box is filled in within the same round.
        Subject& subject = subjects.emplace_back(Subject{part.substr(0, bar)});
        if (bar == std::string::npos) continue;
        auto& [low, high] = subject.box.emplace();
        std::istringstream(part.substr(bar + 1)) >> low.x >> low.y >> low.z >> high.x >> high.y >> high.z;
    }
    return subjects;
}

}  // namespace doors
