/*
 * Plays queued finger events against the current canvas layout. A press finds the topmost graphic
 * and remembers the nearest button and draggable at or above it; later moves and the release go to
 * those two, wherever the finger is by then. A button and a draggable can share one press, and
 * passing the slip threshold turns it from a tap into a drag. The search for reachable targets
 * uses the same hit test, so it agrees with what a press would find.
 */
#include "engine/canvas/touch.h"

#include <ranges>

#include "engine/scene/guard.h"

namespace doors {
namespace {

std::vector<CanvasItem> TapTakers() {
    std::vector<CanvasItem> items = LayOutCanvases();
    std::erase_if(items, [](const CanvasItem& item) { return !item.graphic->takesTaps; });
    return items;
}

NodeRef Topmost(const std::vector<CanvasItem>& items, Vec2 pixel) {
    for (const CanvasItem& item : items | std::views::reverse)
        if (item.Contains(pixel)) return item.graphic->GetNode();
    return {};
}

template <class T>
Ref<T> Handler(NodeRef node) {
    for (; node; node = node->Parent())
        if (Ref<T> handler = node->TryGet<T>()) return handler->IsLive() ? handler : nullptr;
    return {};
}

NodeRef TargetOf(const NodeRef& hit) {
    if (Ref<Button> button = Handler<Button>(hit)) return button->GetNode();
    Ref<Slider> slider = Handler<Slider>(hit);
    return slider && slider->interactive ? NodeRef(slider->GetNode()) : nullptr;
}

glm::mat3 PixelsTo(const Node& node) {
    const Canvas* top = nullptr;
    for (const Node* above = &node; above; above = above->Parent().Get())
        if (Ref<Canvas> canvas = above->TryGet<Canvas>()) top = canvas.Get();
    Mat4 world = node.WorldMatrix();
    Vec2 origin = top->ToPixels(world[3]);
    // Maps the node's origin and its two axes to pixels and inverts the result. The origin is
    // subtracted from the axes because ToPixels also adds the viewport's centre.
    return glm::inverse(glm::mat3(Vec3(top->ToPixels(world[3] + world[0]) - origin, 0),
                                  Vec3(top->ToPixels(world[3] + world[1]) - origin, 0), Vec3(origin, 1)));
}

// How far a finger may slip and still tap.
float DragThreshold() { return 0.03f * static_cast<float>(std::min(ScreenSize().x, ScreenSize().y)); }

}  // namespace

void TouchInput::Tick() {
    // Stops after one release, so whatever a tap changes is in place before the next press is
    // played; a cancel does not end the loop.
    for (bool lifted = false; !lifted && !m_Queue.empty();) {
        Event event = m_Queue.front();
        m_Queue.pop_front();
        lifted = event.phase == Phase::Release;
        Guarded(nullptr, "a touch", [&] {
            switch (event.phase) {
                case Phase::Press: return OnPress(event.pixel);
                case Phase::Move: return OnMove(event.pixel);
                case Phase::Release: return OnRelease(event.pixel);
                case Phase::Cancel: return OnRelease({});
                case Phase::Scroll:
                    if (auto view = Handler<ScrollView>(NodeAt(event.pixel)))
                        view->SetOffset(view->Offset() + event.amount);
            }
        });
    }
}

void TouchInput::OnPress(Vec2 pixel) {
    // A second press before the release is ignored.
    if (std::exchange(m_Down, true)) return;
    NodeRef hit = NodeAt(pixel);
    m_Start = m_Last = pixel;
    m_Dragging = false;
    m_Button = Handler<Button>(hit);
    m_Draggable = Handler<Draggable>(hit);
    if (m_Draggable) {
        m_PixelsToDraggable = PixelsTo(m_Draggable->GetNode());
        m_Draggable->OnPress(m_PixelsToDraggable * Vec3(pixel, 1));
    }
    if (m_Button) m_Button->Fire(m_Button->onPress);
}

void TouchInput::OnMove(Vec2 pixel) {
    // Once a drag, it stays one until release, even if the finger returns to its start. With a
    // short side of 750 pixels the threshold is 22.5.
    m_Dragging = m_Down && (m_Dragging || glm::distance(pixel, m_Start) > DragThreshold());
    if (!m_Dragging) return;
    // m_Last still holds the press point when the threshold is crossed, so the first drag includes
    // the whole slip and nothing is lost.
    Vec2 moved = pixel - std::exchange(m_Last, pixel);
    // The 1 makes a point, which is shifted to the node's origin; the 0 makes a movement, which is
    // only scaled and turned.
    if (m_Draggable && m_Draggable->IsLive())
        m_Draggable->OnDrag(m_PixelsToDraggable * Vec3(pixel, 1), m_PixelsToDraggable * Vec3(moved, 0));
}

void TouchInput::OnRelease(std::optional<Vec2> pixel) {
    // Counts the last stretch too: a release far from the press is a drag even if no move came
    // between.
    if (pixel) OnMove(*pixel);
    if (!std::exchange(m_Down, false)) return;
    if (m_Draggable) m_Draggable->OnRelease();
    if (!m_Button) return;
    // Something may have covered the button since the press.
    bool tapped = pixel && !m_Dragging && Handler<Button>(NodeAt(m_Start)) == m_Button;
    // `tapped` is settled before this, since the operation may change what lies under the finger.
    m_Button->Fire(m_Button->onRelease);
    if (tapped) m_Button->Fire(m_Button->onTap);
}

NodeRef NodeAt(Vec2 pixel) { return Topmost(TapTakers(), pixel); }

std::vector<TapTarget> ReachableTargets() {
    constexpr std::array kSpots{0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.04f, 0.96f};
    std::vector<CanvasItem> items = TapTakers();
    std::vector<TapTarget> targets;
    for (const CanvasItem& item : items) {
        NodeRef node = TargetOf(item.graphic->GetNode());
        Rect rect = item.Bounds();
        // A node may own several graphics. It is listed once, but a later graphic gets its turn if
        // the earlier ones were covered.
        if (!node || rect.IsEmpty() || std::ranges::find(targets, node, &TapTarget::node) != targets.end()) continue;
        // Tries a 7 x 7 grid, centre first and x fastest: i = 8 is 0.3 of the way across and down.
        for (size_t i = 0; i < kSpots.size() * kSpots.size(); ++i) {
            Vec2 point = glm::floor(rect.min + rect.size * Vec2(kSpots[i % kSpots.size()], kSpots[i / kSpots.size()]));
            if (TargetOf(Topmost(items, point)) != node) continue;
            targets.push_back({node, rect, point});
            break;
        }
    }
    return targets;
}

}  // namespace doors
