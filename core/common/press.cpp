/*
 * Lets one button press of a component run at a time: a flag goes up as the image is punched, and
 * comes down once the action has run at the end of the tween. Closing is such a press whose action
 * also destroys the node.
 */
#include "core/common/press.h"

#include "core/common/lookup.h"
#include "core/common/sound.h"
#include "engine/engine.h"

namespace doors {

void Pressable::Press(NodeRef image, std::function<void()> action, PressStyle style) {
    if (m_OnButton) return;
    Tween punch = Animate(image).PunchScale(Vec3(style.punch), style.seconds);
    m_OnButton = true;
    if (!style.sound.empty()) PlaySound(style.sound);
    punch.Then(this, [this, action = std::move(action)] {
        action();
        // Stays set if the action destroyed the node, so a further press on it is ignored.
        m_OnButton = GetNode().IsDestroyed();
    });
}

void Pressable::PressToClose(NodeRef image, std::function<void()> action, PressStyle style) {
    auto close = [this, action = std::move(action)] {
        // PressToClose may be given no action, and calling an empty std::function throws.
        if (action) action();
        GetNode().Destroy();
    };
    Press(image, close, style);
}

NodeRef OpenBoard(const Template& board) { return InstantiateAtOrigin(board, InterfaceObject("PanelCanvas")); }

}  // namespace doors
