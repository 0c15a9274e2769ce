/*
 * Lets two objects of a row trade places over two taps. Tap notes where an object rests and starts
 * its motion; Swap builds the crossing, and its end calls Settle, which commits the new order
 * through ChangeShikakePass. Every path ends in Cancel, which puts the noted objects on their
 * rests and forgets them. m_Raised, m_Lifted and m_Tapped therefore hold something only between
 * the first tap and that point.
 */
#include "units/pieces/swap_row.h"

namespace doors {
namespace {

constexpr float kMoveTime = 0.2f;

// Objects need not be equally tall, so each keeps its own height.
Vec3 AtHeight(Vec3 place, float y) { return {place.x, y, place.z}; }

}  // namespace

void SwapRow::SetUp(Ref<Object> owner, std::vector<NodeRef> objects, float liftHeight, Swapped swapped) {
    m_Owner = std::move(owner);
    m_Objects = std::move(objects);
    m_LiftHeight = liftHeight;
    m_Swapped = std::move(swapped);
}

void SwapRow::Tap(int slot) {
    NodeRef object = m_Objects[slot];
    if (m_Lifted == slot) {
        m_Motion = Animate(object).MoveTo(m_Raised[0].rest, kMoveTime).Then(m_Owner, [this] { Cancel(); });
        return;
    }

    // The rest is noted before the object moves. The order matters: entry 0 is the lifted object
    // and entry 1 the tapped one, as the swap expects.
    m_Raised.push_back({object, object->Position()});
    if (m_Lifted) {
        m_Motion = Swap(slot).Then(m_Owner, [this] { Settle(); });
    } else {
        m_Lifted = slot;
        m_Motion = Animate(object).MoveBy({0, m_LiftHeight, 0}, kMoveTime);
    }
}

// The tapped object rises twice as high as the lifted one, so that the two pass each other.
Tween SwapRow::Swap(int slot) {
    m_Tapped = slot;
    const Raised &lifted = m_Raised[0], &tapped = m_Raised[1];
    // With a lift of 0.1 and both resting at height 0, the lifted object crosses at 0.1 and the
    // tapped one at 0.2. Rise, crossing and descent take 0.2 s each, 0.6 s in all.
    float liftedY = lifted.rest.y + m_LiftHeight, tappedY = tapped.rest.y + 2 * m_LiftHeight;
    return Sequence()
        .Append(Animate(tapped.object).MoveTo(Axis::y, tappedY, kMoveTime))
        .Append(Animate(tapped.object).MoveTo(AtHeight(lifted.rest, tappedY), kMoveTime))
        .Join(Animate(lifted.object).MoveTo(AtHeight(tapped.rest, liftedY), kMoveTime))
        .Append(Animate(tapped.object).MoveTo(Axis::y, tapped.rest.y, kMoveTime))
        .Join(Animate(lifted.object).MoveTo(Axis::y, lifted.rest.y, kMoveTime));
}

void SwapRow::Settle() {
    // m_Tapped is set only while a swap is under way; with just a lifted object there is nothing
    // to commit and it is put down.
    if (m_Tapped)
        ChangeShikakePass();
    else
        Cancel();
}

void SwapRow::ChangeShikakePass() {
    // Copied, because Cancel empties both before the callback needs them.
    int lifted = *m_Lifted, tapped = *m_Tapped;
    Vec3 &liftedRest = m_Raised[0].rest, &tappedRest = m_Raised[1].rest;
    // Only x and z change hands, so each object keeps its own resting height.
    std::swap(liftedRest.x, tappedRest.x);
    std::swap(liftedRest.z, tappedRest.z);
    std::swap(m_Objects[lifted], m_Objects[tapped]);
    // Places both objects at their new rests first, so the callback finds the row settled and
    // ready for another tap.
    Cancel();
    m_Swapped(lifted, tapped);
}

void SwapRow::Cancel() {
    // The motion is stopped before the objects are placed, or it could carry them off again.
    m_Motion.Kill();
    for (const Raised& raised : m_Raised)
        if (raised.object) raised.object->SetPosition(raised.rest);
    m_Raised.clear();
    m_Lifted = m_Tapped = std::nullopt;
}

void SwapRow::Arrange(const std::vector<NodeRef>& starts) {
    // Leaves the row alone if one of its objects is missing, since its place could not be read.
    if (std::ranges::count(m_Objects, NodeRef()) > 0) return;
    // All places are read before anything moves, because starts lists the same objects in another
    // order. It needs an entry for each slot.
    std::vector<Vec3> places;
    for (const NodeRef& object : m_Objects) places.push_back(object->Position());
    for (size_t slot = 0; slot < places.size(); ++slot)
        starts[slot]->SetPosition(AtHeight(places[slot], starts[slot]->Position().y));
    m_Objects = starts;
}

}  // namespace doors
