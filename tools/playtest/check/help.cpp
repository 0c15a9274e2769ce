// Whether hints and answers work, and leave the room as they found it.
#include "core/core.h"
#include "engine/content/loader.h"
#include "tools/playtest/check/room_check.h"
#include "tools/playtest/walkthrough/help_reader.h"

namespace doors {
namespace {

// How one node stands and looks.
struct Look {
    NodeRef node;
    Vec3 position, scale;
    Quat rotation;
    bool active;
    Color color;
    // Field of view and near clip, or zero for a node without a camera.
    Vec2 lens;
};

// A hidden node is recorded but its children are not, so a branch that gets shown counts as one
// change, and changes inside a hidden branch go unseen.
void Collect(const NodeRef& node, std::vector<Look>& looks) {
    Ref<Tinted> tinted = node->TryGet<Tinted>();
    Ref<Camera> camera = node->TryGet<Camera>();
    looks.push_back({node, node->Position(), node->Scale(), node->Rotation(), node->IsActiveSelf(),
                     tinted ? tinted->color : kWhite, camera ? Vec2(camera->fieldOfView, camera->nearClip) : Vec2(0)});
    if (!node->IsActiveSelf()) return;
    for (const NodeRef& child : node->Children()) Collect(child, looks);
}

std::vector<Look> LookAround() {
    std::vector<Look> looks;
    Collect(FindTagged(tag::kRoomController), looks);
    Collect(Camera::Main()->GetNode(), looks);
    return looks;
}

// What has changed about the node since, or null.
const char* Change(const Look& before) {
    // A colour channel may be off by one step of 1/255, as rounding can cause, but not by two.
    constexpr float kLittle = 0.001f, kShade = 1.5f / 255;
    if (!before.node) return nullptr;
    const Node& node = *before.node;
    if (node.IsActiveSelf() != before.active) return before.active ? "hidden" : "shown";
    // Hidden then and now: whatever else changed cannot be seen.
    if (!before.active) return nullptr;
    if (glm::distance(node.Position(), before.position) > kLittle) return "moved";
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, so the limit of 0.99999 lets about half a degree
    // pass.
    if (std::abs(glm::dot(node.Rotation(), before.rotation)) < 1 - kLittle / 100) return "turned";
    if (glm::distance(node.Scale(), before.scale) > kLittle) return "scaled";
    if (Ref<Tinted> tinted = node.TryGet<Tinted>()) {
        const Color a = tinted->color, b = before.color;
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > kShade)
            return "in another colour";
    }
    Ref<Camera> camera = node.TryGet<Camera>();
    return camera && glm::distance(Vec2(camera->fieldOfView, camera->nearClip), before.lens) > kLittle
               ? "with another lens"
               : nullptr;
}

// The nodes that change while the player does nothing, such as a character's.
std::set<const Node*> FindRestless(Player& player) {
    // Often enough to catch a blink.
    constexpr int kGlances = 138, kFramesBetween = 5;
    const std::vector<Look> looks = LookAround();
    std::set<const Node*> restless;
    for (int i = 0; i < kGlances; ++i) {
        player.Frames(kFramesBetween);
        // Each glance compares with the same first look, and one difference is enough, so a node
        // that moves and comes back is still caught. The watch lasts 138 * 5 = 690 frames.
        for (const Look& look : looks)
            if (Change(look)) restless.insert(look.node.Get());
    }
    return restless;
}

void CheckHelpNow(RoomCheck& check, Player& player) {
    for (bool withAnswer : {false, true}) {
        // Taken anew for each round, so the answer is measured against the room as the hint left
        // it.
        const std::vector<Look> looks = LookAround();
        const int screen = App::nowScreenNo, handles = Content().HeldHandles();
        ReadHelp(player, withAnswer, [&](const std::string& page) {
            if (Camera::Main()->fieldOfView <= 0) check.Report("", page + " has no camera row");
        });

        const std::string title = fmt::format("{} {}", withAnswer ? "the answer of hint" : "hint", App::hintNo);
        if (App::nowScreenNo != screen || App::onMoveLock || !App::onPlayGame || !player.CanTap("HintButton"))
            throw PlayError(title + " does not give the game back to the player");
        // An equal count before and after shows that what the help loaded was let go again.
        if (Content().HeldHandles() != handles) check.Report("", title + " keeps its pages loaded");
        std::vector<std::pair<NodeRef, const char*>> changes;
        // Collected before FindRestless, which lets frames pass in which more could change.
        for (const Look& look : looks)
            if (const char* change = Change(look)) changes.emplace_back(look.node, change);
        // Spares the 690 frames of watching when there is nothing to explain.
        if (changes.empty()) continue;
        const std::set<const Node*> restless = FindRestless(player);
        for (const auto& [node, change] : changes)
            if (node && !restless.contains(node.Get()))
                check.Report("", fmt::format("{} leaves {} {}", title, node->Path(), change));
    }
}

}  // namespace

void CheckHelp(RoomCheck& check) {
    check.VisitHints([&](Player& player, int) { CheckHelpNow(check, player); });
}

}  // namespace doors
