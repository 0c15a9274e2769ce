#pragma once

#include <deque>

#include "engine/canvas/controls.h"

namespace doors {

// One finger, in pixels from the top left. What is queued here is played at the start of the next frames, one tap a
// frame. The topmost graphic that takes taps gets the press; a tap fires on release, and a drag is no tap.
class TouchInput {
public:
    void Press(Vec2 pixel) { m_Queue.push_back({Phase::Press, pixel}); }
    void Move(Vec2 pixel) { m_Queue.push_back({Phase::Move, pixel}); }
    void Release(Vec2 pixel) { m_Queue.push_back({Phase::Release, pixel}); }
    // Lifts the finger without a tap.
    void Cancel() { m_Queue.push_back({Phase::Cancel, {}}); }
    // A mouse wheel over a scroll view, in canvas units.
    void Scroll(Vec2 pixel, float amount) { m_Queue.push_back({Phase::Scroll, pixel, amount}); }

    void Tick();
    bool IsBusy() const { return !m_Queue.empty(); }

private:
    enum class Phase { Press, Move, Release, Cancel, Scroll };
    struct Event {
        Phase phase;
        Vec2 pixel;
        float amount = 0;
    };

    void OnPress(Vec2 pixel);
    void OnMove(Vec2 pixel);
    void OnRelease(std::optional<Vec2> pixel);

    std::deque<Event> m_Queue;
    Ref<Button> m_Button;
    Ref<Draggable> m_Draggable;
    glm::mat3 m_PixelsToDraggable{1};
    Vec2 m_Start{0}, m_Last{0};
    bool m_Down = false, m_Dragging = false;
};

// A button or slider that a finger can reach now.
struct TapTarget {
    NodeRef node;
    Rect rect;
    // A pixel at which nothing covers it.
    Vec2 point;
};

std::vector<TapTarget> ReachableTargets();
// The node of the topmost graphic that takes taps at this pixel.
NodeRef NodeAt(Vec2 pixel);

}  // namespace doors
