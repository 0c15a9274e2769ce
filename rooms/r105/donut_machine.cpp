// The donut machine: six donuts, one after another, ride out of it, brown and bubble. The order of their sizes is a
// clue, and no event records that it was seen, so a second run can be watched, and stopped, at any time.
#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r105/names.h"

namespace doors::r105 {

namespace {

constexpr Color kRaw = Color::Bytes(255, 240, 167), kFried = Color::Bytes(235, 171, 69);
constexpr float kRideTime = 7, kFryTime = 5;

}  // namespace

// One donut. Where it starts and the points of its ride are its own, by its size.
class R105MakeDonut : public Component {
public:
    NodeRef m_EffDonutBubble;
    Vec3 m_StartPos{0};
    std::vector<Vec3> m_Path;

    void MoveStartDonut() {
        GetNode().SetPosition(m_StartPos);
        GetNode().Show();
        Ref<MeshRenderer> dough = Get<MeshRenderer>();
        dough->color = kRaw;
        m_EffDonutBubble->Show();
        After(kFryTime, [this] { m_EffDonutBubble->Hide(); });
        m_MySequence = Sequence();
        m_MySequence.Append(Animate(&GetNode()).MoveAlong(m_Path, kRideTime).Easing(Ease::Linear))
            .Join(AnimateValue(dough, dough->color, kFried, kFryTime).Easing(Ease::Linear))
            .Call(this, [this] { GetNode().Hide(); });
    }

    void StopDonut() {
        m_MySequence.Kill();
        m_EffDonutBubble->Hide();
        GetNode().Hide();
    }

private:
    Sequence m_MySequence;
};
DOORS_COMPONENT(R105MakeDonut, FIELDS(m_EffDonutBubble, m_StartPos, m_Path), OPERATIONS(MoveStartDonut, StopDonut));

class R105ShikakeDonutMachine : public Component {
public:
    // Medium, large, small, small, medium, large.
    std::vector<NodeRef> m_MakeDonutObj;
    NodeRef m_HintDonutsObj1, m_HintDonutsObj2;
    // Where the camera turns to at the end of a second run, to see the last donuts out.
    Vec3 m_TurnCameraTo{0};

    void MakeDonut() { Run(CoMakeDonut(false)); }
    // The second run is watched, not waited for: the player stays free to look, leave or tap while it goes.
    void MakeDonut2nd() {
        m_OnEndMakeDonut2nd = true;
        m_SecondRun = RunAmbient(CoMakeDonut(true));
    }
    void StopMakeDonut() {
        if (!m_OnEndMakeDonut2nd) return;
        m_SecondRun.Stop();
        m_AudioSource->Stop();
        m_RotateCameraSequence.Kill();
        for (NodeRef donut : m_MakeDonutObj)
            if (donut->IsActiveSelf()) donut->SendOptional("StopDonut");
    }
    void DispHintDonuts1() { ShowHints(true, false); }
    void DispHintDonuts2() { ShowHints(false, true); }
    void UnDispHintDonuts() { ShowHints(false, false); }
    void PlayDonutAgeruSound() { PlayOwnSound(m_AudioSource); }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    void Start() override {
        for (NodeRef donut : m_MakeDonutObj) donut->Hide();
        UnDispHintDonuts();
    }
    void ShowHints(bool first, bool second) {
        m_HintDonutsObj1->SetActive(first);
        m_HintDonutsObj2->SetActive(second);
    }
    void Launch(int donut) { m_MakeDonutObj.at(donut)->Send("MoveStartDonut"); }

    Routine CoMakeDonut(bool second) {
        static constexpr float kGaps[] = {0.5f, 1.5f, 1.2f, 0.8f, 0.8f, 1.5f};
        for (int donut = 0; donut < int(std::size(kGaps)); ++donut) {
            co_await Seconds(kGaps[donut]);
            if (donut == 0) PlayDonutAgeruSound();
            Launch(donut);
        }
        co_await Seconds(4);
        if (!second) {
            GoToScreen(kDonutsMadeScreen);
            co_return;
        }
        m_RotateCameraSequence =
            Animate(&Camera::Main()->GetNode()).TurnToWorld(m_TurnCameraTo, 3).Easing(Ease::Linear);
        m_RotateCameraSequence.Then(this, [this] { m_OnEndMakeDonut2nd = false; });
    }

    Ref<AudioSource> m_AudioSource;
    RoutineHandle m_SecondRun;
    Tween m_RotateCameraSequence;
    bool m_OnEndMakeDonut2nd = false;
};
DOORS_COMPONENT(R105ShikakeDonutMachine, FIELDS(m_MakeDonutObj, m_HintDonutsObj1, m_HintDonutsObj2, m_TurnCameraTo),
                OPERATIONS(MakeDonut, MakeDonut2nd, StopMakeDonut, DispHintDonuts1, DispHintDonuts2, UnDispHintDonuts,
                           PlayDonutAgeruSound));

}  // namespace doors::r105
