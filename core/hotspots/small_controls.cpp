// Small components that a template may carry, and on which nothing else depends. Where one sends a message that the
// game does not answer, the template has to bring the receiver.
#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

// Shifts the drawn part of a button while it is held down.
class ShikakeButton : public Component {
public:
    NodeRef m_Obj;

    void OnPointerDown() { m_Obj->SetPosition({2, -2, 0}); }
    void OnPointerUp() { m_Obj->SetPosition(Vec3(0)); }
};
DOORS_COMPONENT(ShikakeButton, FIELDS(m_Obj), OPERATIONS(OnPointerDown, OnPointerUp));

// Rocks a thing for a moment when its tap area only makes a sound or refuses an item, so that the answer is seen too.
class Wobble : public Component {
public:
    // Below the room controller.
    std::string m_WobblePath;

    void OnSendMessageButton() { Rock(); }
    void Refused() { Rock(); }

private:
    void Rock() {
        if (m_WobblePath.empty() || std::exchange(m_Rocking, true)) return;
        NodeRef thing = RoomObject(m_WobblePath);
        constexpr float kTilt = 5, kStep = 0.07f;
        Sequence()
            .Append(Animate(thing).TurnBy({0, 0, kTilt}, kStep))
            .Append(Animate(thing).TurnBy({0, 0, -2 * kTilt}, 2 * kStep))
            .Append(Animate(thing).TurnBy({0, 0, kTilt}, kStep))
            .Then(this, [this] { m_Rocking = false; });
    }

    bool m_Rocking = false;
};
DOORS_COMPONENT(Wobble, FIELDS(m_WobblePath), OPERATIONS(OnSendMessageButton, Refused));

class TamaPuzzleButton : public Component {
public:
    int m_ButtonNo = 0;
    NodeRef m_SendObj;

    void OnPuzzleButton() { m_SendObj->SendOptional("OnPuzzleButton", m_ButtonNo); }
};
DOORS_COMPONENT(TamaPuzzleButton, FIELDS(m_ButtonNo, m_SendObj), OPERATIONS(OnPuzzleButton));

class ToriNekoButton : public Component {
public:
    int m_ButtonNo = 0;

    void OnToriNekoButton() { GetNode().Parent()->SendOptional("OnToriNekoButton", m_ButtonNo); }
};
DOORS_COMPONENT(ToriNekoButton, FIELDS(m_ButtonNo), OPERATIONS(OnToriNekoButton));

class RightButton : public Component {
public:
    void OnRightButton() { SendToOptional(tag::kGameController, "RightButtonProc"); }
    void HideButton() { Find("Image")->Get<Image>()->SetEnabled(false); }
    void UnHideButton() { Find("Image")->Get<Image>()->SetEnabled(true); }
};
DOORS_COMPONENT(RightButton, OPERATIONS(OnRightButton, HideButton, UnHideButton));

class DispMemoButton : public Component {
public:
    void OnDispMemoButton() { SendToOptional(tag::kUIController, "DispZoomMemoBoard"); }
};
DOORS_COMPONENT(DispMemoButton, OPERATIONS(OnDispMemoButton));

// Hides the item bar's cells and background, or shows them again.
class UnDispItemButton : public Component {
public:
    void OnUnDispItemButton() {
        std::vector<NodeRef> parts = FindTagged(tag::kItemContent)->Children();
        parts.push_back(InterfaceObject("GameUIObj/GameUIItemCanvas/ItemObj/ItemFrameBG"));
        for (NodeRef part : parts) part->SetActive(!part->IsActiveSelf());
    }
};
DOORS_COMPONENT(UnDispItemButton, OPERATIONS(OnUnDispItemButton));

// These only mark a node.
#define DOORS_MARKER(Class)            \
    class Class : public Component {}; \
    DOORS_COMPONENT(Class)
DOORS_MARKER(ScreenControllerAddButton);
DOORS_MARKER(ScreenControllerShikakeTakasaAwase);
DOORS_MARKER(ShikakeButtonOshiLR);
DOORS_MARKER(ShikakeIroAwase);
DOORS_MARKER(ShikakeJyogeSwitch);
DOORS_MARKER(ShikakeTakasaawase);
DOORS_MARKER(ShikakeTokei);
DOORS_MARKER(ShikakeZukei);
DOORS_MARKER(UseItemSample);

}  // namespace doors
