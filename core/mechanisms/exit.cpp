// A key in its lock, and the door that ends a room.
#include "core/core.h"

namespace doors {

// Slides along KeyHoko to m_MovePos, turns, and leads on to m_ScreenNo.
class AnimeItemKey : public Component {
public:
    Axis KeyHoko = Axis::x, m_KeyAngle = Axis::x;
    float m_MovePos = 0, m_KaitenKakudo = -90;
    int m_ScreenNo = 0;
    bool m_PlayOnAwake = false;
    // The key waits hidden until it is shown and sent "AnimeKey", and hides again afterwards.
    bool m_PlayOnEnable = false;
    bool m_OnDestroy = false;

    void AnimeKey() {
        if (m_PlayOnEnable) m_PoseBK.ApplyTo(GetNode());
        Animate key(GetNode());
        Sequence()
            .Pause(0.5f)
            .Append(key.MoveTo(KeyHoko, m_MovePos, 1.0f))
            .Append(key.TurnBy(Along(m_KeyAngle, m_KaitenKakudo), 0.2f))
            .Call(this, [] { PlaySound("PlayUnlockKeySound"); })
            .Pause(0.5f)
            .Then(this, [this] { Finish(); });
    }

private:
    void OnCreate() override {
        m_PoseBK = At(GetNode().Position(), GetNode().Euler());
        if (m_PlayOnAwake)
            AnimeKey();
        else if (m_PlayOnEnable)
            GetNode().Hide();
    }

    void Finish() {
        GoToScreen(m_ScreenNo);
        if (m_OnDestroy)
            GetNode().Destroy();
        else if (m_PlayOnEnable)
            GetNode().Hide();
    }

    Pose m_PoseBK;
};
DOORS_COMPONENT(AnimeItemKey,
                FIELDS(KeyHoko, m_KeyAngle, m_MovePos, m_KaitenKakudo, m_ScreenNo, m_PlayOnAwake, m_PlayOnEnable,
                       m_OnDestroy),
                OPERATIONS(AnimeKey));

class LastDoor : public Component {
public:
    // In the scene's frame.
    Vec3 m_OpenAngle{0};
    float m_OpenTime = 3;

    void OpenTobira() {
        SendToUI("UnDispMenuButton");
        UnDispMoveButton();
        SetActiveItemSlot(false);
        PlaySound("PlayOpenDoorSound");
        Animate(GetNode()).TurnToWorld(m_OpenAngle, m_OpenTime).Then(this, DispGameClear);
    }
};
DOORS_COMPONENT(LastDoor, FIELDS(m_OpenAngle, m_OpenTime), OPERATIONS(OpenTobira));

}  // namespace doors
