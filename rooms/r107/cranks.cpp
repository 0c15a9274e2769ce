// The small crank raises the wall gate, the big one folds the stairs down. Each handle turns ten and a half times.
#include "core/core.h"
#include "rooms/r107/names.h"

namespace doors {

using namespace r107;

namespace {

constexpr float kCrankTime = 5, kCrankTurns = 3780;
// Ten and a half turns from 0 end here: 3780 = 10 x 360 + 180. A handle posed from its flag
// therefore looks just as the turning left it.
const Vec3 kHandleAtRest{0, 0, 180};

// Turns the handle and its shaft by the crank's whole angle, added to where they stand.
Tween TurnCrank(NodeRef handle, NodeRef shaft) {
    // Both tweens last kCrankTime, so the handle's, which is returned, also tells the caller when
    // the shaft is done.
    Animate(shaft).TurnBy({0, 0, kCrankTurns}, kCrankTime).Easing(Ease::Linear);
    return Animate(handle).TurnBy({0, 0, kCrankTurns}, kCrankTime).Easing(Ease::Linear);
}

}  // namespace

class R107ShikakeMiniCrank : public Component {
public:
    NodeRef m_SetItemMiniCrankHandleObj, m_ShikakeMiniCrankJikuObj, m_WallGateObj, m_WallGateWakuObj,
        m_WallGateUgokanaiObj;
    // How high the gate rises, in its parent's space.
    float m_GateOpenY = 0;

    void SetMiniCrankHandle() {
        PlaySound("PlaySetPictureSideButtonSound");
        // OnCreate leaves the hidden handle at 180, so it goes back to 0 before it shows. Started
        // from 180, the turn would end at 3960, which is eleven whole turns and so 0, not
        // kHandleAtRest.
        m_SetItemMiniCrankHandleObj->SetEuler(Vec3(0));
        m_SetItemMiniCrankHandleObj->Show();
        RoomObject(kNezumiPath)->Send("SotoDeruNezumi");
    }
    void KaitenMiniCrankHandle() {
        // The gate that moves has to replace m_WallGateUgokanaiObj before the tween starts, or the
        // rise would go unseen. kGateRaised is not saved here; OnCreate only reads it.
        ShowGate(true);
        PlayCrankSound();
        Animate(m_WallGateObj).MoveTo(Axis::y, m_GateOpenY, kCrankTime).Easing(Ease::Linear);
        TurnCrank(m_SetItemMiniCrankHandleObj, m_ShikakeMiniCrankJikuObj).Then(this, [this] {
            StopCrankSound();
            GoToScreen(kGateScreen);
        });
    }
    void PlayCrankSound() { PlayOwnSound(Get<AudioSource>()); }
    void StopCrankSound() { Get<AudioSource>()->Stop(); }

private:
    static constexpr int kGateScreen = 310;

    void OnCreate() override {
        m_ShikakeMiniCrankJikuObj->SetEuler(Vec3(0));
        bool raised = Once(kGateRaised);
        m_SetItemMiniCrankHandleObj->SetActive(raised);
        m_SetItemMiniCrankHandleObj->SetEuler(kHandleAtRest);
        ShowGate(raised);
        // This is the height that the tween ends at, so the gate stands where the cranking left
        // it.
        if (raised) m_WallGateObj->SetPosition(Axis::y, m_GateOpenY);
    }
    void ShowGate(bool moving) {
        m_WallGateObj->SetActive(moving);
        m_WallGateWakuObj->SetActive(moving);
        m_WallGateUgokanaiObj->SetActive(!moving);
    }
};
DOORS_COMPONENT(R107ShikakeMiniCrank,
                FIELDS(m_SetItemMiniCrankHandleObj, m_ShikakeMiniCrankJikuObj, m_WallGateObj, m_WallGateWakuObj,
                       m_WallGateUgokanaiObj, m_GateOpenY),
                OPERATIONS(SetMiniCrankHandle, KaitenMiniCrankHandle, PlayCrankSound, StopCrankSound));

class R107ShikakeCrank : public Component {
public:
    NodeRef m_SetItemCrankHandleObj, m_ShikakeCrankJikuObj;
    // The stairs fold down about their own x axis.
    NodeRef m_KaidanObj;
    float m_KaidanAngle = -60;

    void SetCrankHandle() {
        PlaySound("PlaySetPictureSideButtonSound");
        m_SetItemCrankHandleObj->SetEuler(Vec3(0));
        m_SetItemCrankHandleObj->Show();
    }
    void KaitenCrankHandle() {
        // The small crank's audio source sounds for both cranks, so its component must be found at
        // kMiniCrankPath, and the stop has to go to it as well.
        MiniCrank()->Send("PlayCrankSound");
        // TurnBy adds to the present angle: from the 0 that OnCreate sets, the default ends at
        // -60, the same pose that OnCreate gives once kStairsDown is set. A second run without a
        // new OnCreate would add another -60.
        Animate(m_KaidanObj).TurnBy({m_KaidanAngle, 0, 0}, kCrankTime).Easing(Ease::Linear);
        TurnCrank(m_SetItemCrankHandleObj, m_ShikakeCrankJikuObj).Then(this, [] {
            MiniCrank()->Send("StopCrankSound");
            GoToScreen(kStairsScreen);
        });
    }

private:
    static constexpr int kStairsScreen = 300;

    static NodeRef MiniCrank() { return RoomObject(kMiniCrankPath); }
    void OnCreate() override {
        m_ShikakeCrankJikuObj->SetEuler(Vec3(0));
        bool down = Once(kStairsDown);
        m_SetItemCrankHandleObj->SetActive(down);
        m_SetItemCrankHandleObj->SetEuler(kHandleAtRest);
        m_KaidanObj->SetEuler(down ? Vec3(m_KaidanAngle, 0, 0) : Vec3(0));
    }
};
DOORS_COMPONENT(R107ShikakeCrank, FIELDS(m_SetItemCrankHandleObj, m_ShikakeCrankJikuObj, m_KaidanObj, m_KaidanAngle),
                OPERATIONS(SetCrankHandle, KaitenCrankHandle));

}  // namespace doors
