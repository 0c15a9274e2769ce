#pragma once

#include "engine/canvas/canvas.h"

namespace doors {

// Takes the presses and taps that land on a graphic at or below its node, and passes them on as messages.
class Button : public Component {
public:
    // Operation names; each may be empty.
    std::string onTap, onPress, onRelease;
    // Who gets them. Without it: the nearest node, from this one up, that has the operation.
    NodeRef target;
    // Sent with each of them.
    int argument = 0;
    // For checks and tools: the path of the 3-D thing that this area stands over.
    std::string subject;

    void Fire(const std::string& operation);
};

// Takes the drags that begin on a graphic at or below its node. Points are in the node's own space.
class Draggable : public Component {
public:
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 point, Vec2 moved) = 0;
    virtual void OnRelease() {}
};

// A value from 0 to 1 across the node's width.
class Slider : public Draggable {
public:
    // `fill` grows from the left end, and `handle` rides on the value. Both are optional children.
    NodeRef fill, handle;
    bool interactive = true;
    // Sent with the new value whenever it changes, to the nearest node that has the operation.
    std::string onChange;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPress(Vec2 point) override { OnDrag(point, {}); }
    void OnDrag(Vec2 point, Vec2 moved) override;

private:
    void OnCreate() override { SetValueSilently(m_Value); }

    float m_Value = 0;
};

// Slides `content`, a taller child, up and down behind the node's rectangle, and lets it coast. Pair it with a
// ClipRect.
class ScrollView : public Draggable {
public:
    NodeRef content;

    // How far the content's top is above the view's, in canvas units.
    float Offset() const { return m_Offset; }
    float MaxOffset() const;
    void SetOffset(float offset);

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    void OnRelease() override { m_Held = false; }
    bool IsBusy() const override { return !m_Held && m_Speed != 0; }

private:
    void Start() override { SetOffset(m_Offset); }
    void Update() override;

    float m_Offset = 0, m_Speed = 0, m_Dragged = 0;
    bool m_Held = false;
};

}  // namespace doors
