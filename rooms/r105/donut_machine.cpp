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
// The waits before each donut is launched.
constexpr float kGaps[] = {0.5f, 1.5f, 1.2f, 0.8f, 0.8f, 1.5f};
// How far the start button sinks when pressed, and how long its lamp takes to light up fully: a little longer than
// the machine takes to send its first donut out, so that the press is seen until the run is.
constexpr float kButtonTravel = 0.012f, kLampTime = kGaps[0] + 0.1f;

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
    // The start button's cap, which sinks while a second run goes, and the lamp round it that lights meanwhile.
    NodeRef m_StartButtonObj, m_StartLampObj;

    void MakeDonut() { Run(CoMakeDonut(false)); }
    // The second run is watched, not waited for: the player stays free to look, leave or tap while it goes. Only
    // the button's press holds the game, until the first donut is out, so that a look at once sees the belt run.
    void MakeDonut2nd() {
        m_OnEndMakeDonut2nd = true;
        PressStartButton(true);
        m_SecondRun = RunAmbient(CoMakeDonut(true));
    }
    void StopMakeDonut() {
        if (!m_OnEndMakeDonut2nd) return;
        m_SecondRun.Stop();
        m_AudioSource->Stop();
        m_RotateCameraSequence.Kill();
        PressStartButton(false);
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
        m_ButtonUp = m_StartButtonObj->Position();
        for (NodeRef donut : m_MakeDonutObj) donut->Hide();
        UnDispHintDonuts();
        PressStartButton(false);
    }
    // Down at once with a click, its lamp swelling to full; up again when the run is over or stopped.
    void PressStartButton(bool down) {
        m_LampSwell.Kill();
        m_StartButtonObj->SetPosition(m_ButtonUp + Vec3(0, 0, down ? kButtonTravel : 0));
        m_StartLampObj->SetActive(down);
        if (!down) return;
        PlaySound("PlaySwitchSound");
        m_StartLampObj->SetScale(0.7f);
        m_LampSwell = Animate(m_StartLampObj).ScaleTo(1, kLampTime).Easing(Ease::OutQuad);
    }
    void ShowHints(bool first, bool second) {
        m_HintDonutsObj1->SetActive(first);
        m_HintDonutsObj2->SetActive(second);
    }
    void Launch(int donut) { m_MakeDonutObj.at(donut)->Send("MoveStartDonut"); }

    Routine CoMakeDonut(bool second) {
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
        m_RotateCameraSequence.Then(this, [this] {
            m_OnEndMakeDonut2nd = false;
            PressStartButton(false);
        });
    }

    Ref<AudioSource> m_AudioSource;
    RoutineHandle m_SecondRun;
    Tween m_RotateCameraSequence, m_LampSwell;
    Vec3 m_ButtonUp{0};
    bool m_OnEndMakeDonut2nd = false;
};
DOORS_COMPONENT(R105ShikakeDonutMachine,
                FIELDS(m_MakeDonutObj, m_HintDonutsObj1, m_HintDonutsObj2, m_TurnCameraTo, m_StartButtonObj,
                       m_StartLampObj),
                OPERATIONS(MakeDonut, MakeDonut2nd, StopMakeDonut, DispHintDonuts1, DispHintDonuts2, UnDispHintDonuts,
                           PlayDonutAgeruSound));

}  // namespace doors::r105
