#pragma once

#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace doors {

struct PressStyle {
    float punch = 0.5f;
    // Empty for a silent button.
    std::string_view sound = "PlaySystemButtonTapSound";
    float seconds = 0.2f;
};

inline constexpr PressStyle kSmallPress{}, kLargePress{.punch = 0.2f}, kConfirmPress{.sound = "PlayTapSound"};

// A component with interface buttons, of which one at a time can be at work.
class Pressable : public Component {
public:
    bool m_OnButton = false;

protected:
    // Unless a button is at work: plays the sound, punches the image, and then runs the action. The flag is cleared
    // afterwards, unless the action destroyed this node.
    void Press(NodeRef image, std::function<void()> action, PressStyle style = kSmallPress);
    // A press that ends by destroying this node, after `action` if there is one.
    void PressToClose(NodeRef image, std::function<void()> action = {}, PressStyle style = kSmallPress);
};

// Makes a board at the centre of the board layer, above those that are open.
NodeRef OpenBoard(const Template& board);

}  // namespace doors
