#pragma once

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"

namespace doors::r105 {

// The lamp by the present box: each press lights the next of three lamps, and the first time records it. Which lamp
// is lit lives in memory only, so every visit starts dark.
class R105ShikakeLamp : public Component {
public:
    static constexpr int kStates = 4;

    NodeRef m_PanelButtonObj;
    std::vector<PictureRef> m_ButtonTexture = std::vector<PictureRef>(kStates);
    std::vector<NodeRef> m_LampObj = std::vector<NodeRef>(kStates);

    // 0 until the first press, then 1 to 3.
    int State() const { return m_ShikakeLampPass; }

    // The callback is dropped if its owner, a screen, is gone by the time the button is back up.
    void TapButton(Callback onTapButtonComplete);
    void SetLamp1ForHit() { Show(1); }
    void SetLamp2ForHit() { Show(2); }
    void SetLamp3ForHit() { Show(3); }
    void ModosuLampForHit() { Show(m_ShikakeLampPass); }
    void SetButtonTexture();
    void CheckUpdateEvent() const;

    // The state after a press: 1, 2, 3, and from 3 back to 1.
    static int NextState(int state) { return state % (kStates - 1) + 1; }

private:
    void OnCreate() override;
    void Show(int state);

    Ref<MeshRenderer> m_PanelButtonRenderer;
    int m_ShikakeLampPass = 0;
};

// Takes the taps on the lamp's button. One press at a time.
class R105ShikakeLampScreen : public Component {
public:
    void OnButton();

private:
    void OnCreate() override;
    void TapButtonCallback() { m_OnButton = false; }

    Ref<R105ShikakeLamp> m_R105ShikakeLamp;
    bool m_OnButton = false;
};

}  // namespace doors::r105
