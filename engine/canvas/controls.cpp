/*
 * Turns presses and drags into messages and positions. A button sends its operation to its target,
 * or up the tree to the first node that takes it. A slider clamps its value, places its parts and
 * reports changes up the tree. A scroll view places its content by an offset, which drags move and
 * a fading speed carries on after release.
 */
#include "engine/canvas/controls.h"

#include "engine/engine.h"

namespace doors {
namespace {

void SendUpwards(Node& from, const std::string& operation, const std::any& argument) {
    for (NodeRef node = from; node; node = node->Parent())
        if (node->SendOptional(operation, argument)) return;
    if (!from.IsDestroyed()) ReportFault(fmt::format("no receiver for \"{}\" at or above {}", operation, from.Path()));
}

}  // namespace

DOORS_COMPONENT(Button, FIELDS(onTap, onPress, onRelease, target, argument, subject));
DOORS_COMPONENT(Slider, FIELDS(fill, handle, interactive, onChange));
DOORS_COMPONENT(ScrollView, FIELDS(content));

void Button::Fire(const std::string& operation) {
    if (operation.empty()) return;
    // The operation may rebind this button.
    std::string name = operation;
    target ? target->Send(name, argument) : SendUpwards(GetNode(), name, argument);
}

void Slider::SetValueSilently(float value) {
    // NaN would pass through the clamp, so it becomes 0.
    m_Value = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    float width = GetNode().size.x, left = -width / 2;
    if (handle) handle->SetPosition(Axis::x, left + width * m_Value);
    // With width 200 and value 0.25, the handle sits at -50, and the fill is 50 wide, centred at
    // -75.
    if (fill) {
        fill->size.x = width * m_Value;
        fill->SetPosition(Axis::x, left + fill->size.x / 2);
    }
}

void Slider::SetValue(float value) {
    float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before && !onChange.empty()) SendUpwards(GetNode(), onChange, m_Value);
}

void Slider::OnDrag(Vec2 point, Vec2) {
    if (interactive) SetValue(point.x / GetNode().size.x + 0.5f);
}

float ScrollView::MaxOffset() const { return std::max(content->size.y - GetNode().size.y, 0.f); }

void ScrollView::SetOffset(float offset) {
    m_Offset = std::clamp(offset, 0.f, MaxOffset());
    // Running into either end stops the coasting.
    if (m_Offset != offset) m_Speed = 0;
    // For a view 400 high and content 1000 high, offset 0 puts the content at -300, tops level,
    // and 600 puts it at 300, bottoms level.
    content->SetPosition(Axis::y, (GetNode().size.y - content->size.y) / 2 + m_Offset);
}

void ScrollView::OnPress(Vec2) {
    m_Held = true;
    m_Speed = m_Dragged = 0;
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    m_Dragged += moved.y;
    SetOffset(m_Offset + moved.y);
}

// Placing the content every frame also follows a change in the size of either rectangle.
void ScrollView::Update() {
    constexpr float kFriction = 4, kFollow = 20, kSlowest = 15, kFastest = 4000;
    float seconds = DeltaTime();
    if (m_Held && seconds > 0) {
        float speed = std::clamp(std::exchange(m_Dragged, 0) / seconds, -kFastest, kFastest);
        // Smooths the finger's speed independently of frame rate: at 60 frames a second the old
        // speed keeps about 72% of the weight.
        m_Speed = std::lerp(speed, m_Speed, std::exp(-kFollow * seconds));
        return;
    }
    m_Speed = std::abs(m_Speed) < kSlowest ? 0 : m_Speed * std::exp(-kFriction * seconds);
    SetOffset(m_Offset + m_Speed * seconds);
}

}  // namespace doors
