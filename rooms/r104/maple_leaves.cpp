#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// Two maple leaves that blow in through the open window. The red one turns over inside its parent.
class R104Momiji : public Component {
public:
    NodeRef m_MomijiKiroObj, m_MomijiAkaParentObj, m_MomijiAkaObj, m_EdaLObj, m_EdaRObj;

    void InitMomiji() {
        bool fallen = Once(kWindowOpen);
        PoseByEvent({{m_MomijiKiroObj, fallen, kKiroFallen, At(m_MomijiKiroPosBK)},
                     {m_MomijiAkaParentObj, fallen, At(kAkaFallen, kAkaFlat), At(m_MomijiAkaParentPosBK)}});
        if (fallen) m_MomijiAkaObj->SetEuler(Once(kRedLeafTurned) ? kHalfTurn : Vec3(0));
    }

    void OtiruMomiji() { Run(CoOtiruMomijiKiro()); }

    void UraGaesuMomijiAka() {
        Animate parent(m_MomijiAkaParentObj);
        Sequence()
            .Append(parent.MoveTo(Axis::y, 2.5f, 0.3f))
            .Append(Animate(m_MomijiAkaObj).TurnBy(kHalfTurn, 0.3f))
            .Append(parent.MoveTo(Axis::y, kAkaFallen.y, 0.3f))
            .Then(this, [] { GoToScreen(kRedLeafScreen); });
    }

private:
    static constexpr Vec3 kHalfTurn{0, 180, 0}, kAkaFallen{-6.051f, 2.265f, -5.849f}, kAkaFlat{90, 180, 0};
    static inline const Pose kKiroFallen = At({-4.72f, 0.045f, -3.58f}, {-90, -30, 0});
    static constexpr int kWindowScreen = 710, kRedLeafScreen = 732;

    void OnCreate() override {
        m_MomijiKiroPosBK = m_MomijiKiroObj->Position();
        m_MomijiAkaParentPosBK = m_MomijiAkaParentObj->Position();
    }

    // One leg of a leaf's flight.
    static Tween Drift(NodeRef leaf, Vec3 position, Vec3 euler, float seconds, Ease ease) {
        return Sequence()
            .Append(Animate(leaf).MoveTo(position, seconds).Easing(ease))
            .Join(Animate(leaf).TurnToWorld(euler, seconds).Easing(ease));
    }

    Routine CoOtiruMomijiKiro() {
        co_await NextFrame();
        Sequence()
            .Append(Drift(m_MomijiKiroObj, {-6.35f, 4.29f, -7.24f}, kHalfTurn, 1.5f, Ease::Linear))
            .Call(this, [this] { Run(CoYurasuEda()); })
            .Append(Drift(m_MomijiKiroObj, {-5.165f, 3.222f, -3.062f}, {30, 180, 0}, 1.2f, Ease::Linear))
            .Append(Drift(m_MomijiKiroObj, {-6.36f, 0.82f, -4.15f}, {60, 240, 0}, 1.8f, Ease::OutQuad));
    }

    Routine CoYurasuEda() {
        co_await NextFrame();
        PlayOwnSound(Get<AudioSource>());
        auto shake = [](NodeRef branch) {
            return Animate(branch).ShakePosition(Vec3(0.05f), 0.8f).Easing(Ease::Linear);
        };
        shake(m_EdaRObj);
        shake(m_EdaLObj).Then(this, [this] { Run(CoOtiruMomijiAka()); });
    }

    Routine CoOtiruMomijiAka() {
        co_await Seconds(0.5f);
        Sequence()
            .Append(Drift(m_MomijiAkaParentObj, {-5.1f, 3.79f, -7.24f}, kHalfTurn, 2, Ease::Linear))
            .Append(Drift(m_MomijiAkaParentObj, kAkaFallen, kAkaFlat, 2.5f, Ease::OutQuad))
            .Then(this, [this] {
                kKiroFallen.ApplyTo(m_MomijiKiroObj);
                GoToScreen(kWindowScreen);
            });
    }

    Vec3 m_MomijiKiroPosBK{0}, m_MomijiAkaParentPosBK{0};
};
DOORS_COMPONENT(R104Momiji, FIELDS(m_MomijiKiroObj, m_MomijiAkaParentObj, m_MomijiAkaObj, m_EdaLObj, m_EdaRObj),
                OPERATIONS(InitMomiji, OtiruMomiji, UraGaesuMomijiAka));

}  // namespace doors
