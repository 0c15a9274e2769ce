// The way out through the ceiling, and the clear screen.
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "rooms/r107/names.h"
#include "ui/clear/clear_canvas.h"

namespace doors {

using namespace r107;

// The big last key rises into the ceiling, turns, and the two flaps fall open. Once the key has been used, the exit
// is never shut to the player: another tap replays the ending.
class R107ShikakeTenjo : public Component {
public:
    NodeRef m_AnimeBigLastKeyObj, m_TenjoHirakiLObj, m_TenjoHirakiRObj;
    // How high the key rises, in its parent's space.
    float m_KeyRiseY = 4.59f;
    SoundRef m_OpenTenjoSound;

    void UseLastKey() {
        SaveEvent(kLastKeyUsed);
        Run(CoUseLastKey());
    }

    void OpenTenjo() { Run(CoOpenTenjo()); }

    // Sent on coming to the ceiling: a big key that stands there rises into the keyhole by itself, so that nothing
    // waits on a second tap once the key has been held up.
    void RiseStandingKey() {
        if (Once(kBigKeyShown) && Until(kLastKeyUsed)) UseLastKey();
    }

private:
    static constexpr int kKeyTurnedScreen = 531;

    void OnCreate() override {
        m_AnimeBigLastKeyObj->Hide();
        m_KeyStart = Pose::Of(m_AnimeBigLastKeyObj);
        m_LeftShut = m_TenjoHirakiLObj->Euler();
        m_RightShut = m_TenjoHirakiRObj->Euler();
    }

    Routine CoUseLastKey() {
        RoomObject(kNezumiPath)->Send("NozokuTenjo");
        SendTo(tag::kRoomController, "UnDispBigLastKey");
        // A replay starts from the pose of the first time.
        m_KeyStart.ApplyTo(m_AnimeBigLastKeyObj);
        m_TenjoHirakiLObj->SetEuler(m_LeftShut);
        m_TenjoHirakiRObj->SetEuler(m_RightShut);
        co_await Seconds(1);
        m_AnimeBigLastKeyObj->Show();
        co_await Seconds(1);
        Animate key(m_AnimeBigLastKeyObj);
        Sequence()
            .Append(key.MoveTo(Axis::y, m_KeyRiseY, 2))
            .Append(key.TurnBy({0, 90, 0}, 0.2f).Delay(0.5f))
            .Then(this, [this] {
                PlaySound("PlayUnlockKeySound");
                After(1, [this] { m_AnimeBigLastKeyObj->Hide(); });
                GoToScreen(kKeyTurnedScreen);
            });
    }

    Routine CoOpenTenjo() {
        co_await Seconds(2);
        PlayOwnSound(Get<AudioSource>(), m_OpenTenjoSound);
        Animate(m_TenjoHirakiLObj).TurnBy({-150, 0, 0}, 3).Easing(Ease::InQuad);
        Animate(m_TenjoHirakiRObj).TurnBy({130, 0, 0}, 5).Easing(Ease::InQuad);
        co_await Seconds(6);
        DispGameClear();
    }

    Pose m_KeyStart;
    Vec3 m_LeftShut{0}, m_RightShut{0};
};
DOORS_COMPONENT(R107ShikakeTenjo,
                FIELDS(m_AnimeBigLastKeyObj, m_TenjoHirakiLObj, m_TenjoHirakiRObj, m_KeyRiseY, m_OpenTenjoSound),
                OPERATIONS(UseLastKey, OpenTenjo, RiseStandingKey));

// The mouse asleep, with a piece of cheese beside it.
class R107ClearCanvas : public ClearCanvas {
public:
    NodeRef m_CheeseKakeraObj;

private:
    static constexpr int kClearRow = 900;

    void OnCreate() override {
        ClearCanvas::OnCreate();
        if (m_CheeseKakeraObj) m_CheeseKakeraObj->Hide();
    }
    void SetPosClearImage() override {
        ApplyCameraRow(kClearRow);
        RoomObject(kNezumiPath)->Send("SetNezumiForClearScreen");
        if (m_CheeseKakeraObj) m_CheeseKakeraObj->Show();
        // The room itself is the picture: the mouse asleep, seen from row 900.
        if (Ref<Image> image = m_ClearImageObj->TryGet<Image>()) image->color = kClear;
    }
};
DOORS_COMPONENT(R107ClearCanvas, BASE(ClearCanvas), FIELDS(m_CheeseKakeraObj));

}  // namespace doors
