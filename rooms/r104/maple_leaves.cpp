/*
 * Plays the fall of two leaves as one chain of tweens and routines. OtiruMomiji starts the first
 * leaf; the end of its first leg shakes the branches, the end of the shake releases the red leaf,
 * and the red leaf's landing changes the screen. InitMomiji poses the leaves from saved events
 * without motion, and needs the start positions that OnCreate records. The methods here read
 * events but save none.
 */
#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// Two maple leaves that blow in through the open window. The red one turns over inside its parent.
class R104Momiji : public Component {
public:
    NodeRef m_MomijiKiroObj, m_MomijiAkaParentObj, m_EdaLObj, m_EdaRObj;
    // The red leaf turns over inside its parent.
    Hinge m_MomijiAkaObj;
    // Where the two leaves come to lie, as content gives it.
    Pose m_KiroFallen, m_AkaFallen;

    void InitMomiji() {
        bool fallen = Once(kWindowOpen);
        PoseByEvent({{m_MomijiKiroObj, fallen, m_KiroFallen, At(m_MomijiKiroPosBK)},
                     {m_MomijiAkaParentObj, fallen, m_AkaFallen, At(m_MomijiAkaParentPosBK)}});
        // Before the fall the hinge is left alone, so kRedLeafTurned counts only once kWindowOpen
        // is set.
        if (fallen) m_MomijiAkaObj.SetOpen(Once(kRedLeafTurned));
    }

    void OtiruMomiji() { Run(CoOtiruMomijiKiro()); }

    // Lifts the parent to y 2.5, turns the leaf while it is raised, then lowers it to its resting
    // height: three steps of 0.3 s each. A resting pose without a position counts as height 0.
    void UraGaesuMomijiAka() {
        Animate parent(m_MomijiAkaParentObj);
        Sequence()
            .Append(parent.MoveTo(Axis::y, 2.5f, 0.3f))
            .Append(m_MomijiAkaObj.TurnOpen(0.3f))
            .Append(parent.MoveTo(Axis::y, m_AkaFallen.position.value_or(Vec3(0)).y, 0.3f))
            .Then(this, [] { GoToScreen(kRedLeafScreen); });
    }

private:
    // How the leaves face the room as they drift.
    static constexpr Vec3 kHalfTurn{0, 180, 0};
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
        // Both shakes last 0.8 s, so one carries the chain on; hooking both would release the red
        // leaf twice.
        shake(m_EdaLObj).Then(this, [this] { Run(CoOtiruMomijiAka()); });
    }

    Routine CoOtiruMomijiAka() {
        co_await Seconds(0.5f);
        Sequence()
            .Append(Drift(m_MomijiAkaParentObj, {-5.1f, 3.79f, -7.24f}, kHalfTurn, 2, Ease::Linear))
            .Append(Drift(m_MomijiAkaParentObj, m_AkaFallen.position.value_or(Vec3(0)),
                          m_AkaFallen.euler.value_or(Vec3(0)), 2.5f, Ease::OutQuad))
            .Then(this, [this] {
                // By the tween times the first leaf lands after 1.5 + 1.2 + 1.8 = 4.5 s and the
                // red one after about 1.5 + 0.8 + 0.5 + 4.5 = 7.3 s, so this does not cut a flight
                // short. It leaves the leaf in the pose that InitMomiji gives.
                m_KiroFallen.ApplyTo(m_MomijiKiroObj);
                GoToScreen(kWindowScreen);
            });
    }

    Vec3 m_MomijiKiroPosBK{0}, m_MomijiAkaParentPosBK{0};
};
DOORS_COMPONENT(R104Momiji,
                FIELDS(m_MomijiKiroObj, m_MomijiAkaParentObj, m_MomijiAkaObj, m_EdaLObj, m_EdaRObj, m_KiroFallen,
                       m_AkaFallen),
                OPERATIONS(InitMomiji, OtiruMomiji, UraGaesuMomijiAka));

}  // namespace doors
