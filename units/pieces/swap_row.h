#pragma once

#include <optional>

#include "engine/motion/tween.h"

namespace doors {

// A row of objects of the room: a tap lifts one, a second tap puts it down or swaps it with another.
class SwapRow {
public:
    using Swapped = std::function<void(int slot, int otherSlot)>;

    // `objects` stand in the slots in this order. `swapped` is told at the end of each swap, while `owner` lives.
    void SetUp(Ref<Object> owner, std::vector<NodeRef> objects, float liftHeight, Swapped swapped);

    // No tap may come while something moves.
    bool IsMoving() const { return m_Motion.IsPlaying(); }
    void Tap(int slot);
    std::optional<int> LiftedSlot() const { return m_Lifted; }

    // Both put everything down at once. A swap under way is finished by the first and undone by the second.
    void Settle();
    void Cancel();
    // Puts the objects back in the slots in which `starts` lists them. Nothing may be lifted.
    void Arrange(const std::vector<NodeRef>& starts);

private:
    // An object that is off its place, and where it rests.
    struct Raised {
        NodeRef object;
        Vec3 rest;
    };

    Tween Swap(int slot);
    void ChangeShikakePass();

    Ref<Object> m_Owner;
    std::vector<NodeRef> m_Objects;
    float m_LiftHeight = 0;
    Swapped m_Swapped;

    std::optional<int> m_Lifted, m_Tapped;
    // The lifted object, then the tapped one.
    std::vector<Raised> m_Raised;
    Tween m_Motion;
};

}  // namespace doors
