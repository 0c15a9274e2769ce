// The robot mouse that the laboratory builds as its puzzles are solved: a hatch in the floor, a crane that lowers
// the body, two machines that fit the arms, the head lowered and turned. Whole, it walks through a wall to the last
// door and opens it.
#include "engine/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"
#include "rooms/r121/controller.h"

namespace doors {

using namespace r121;

namespace {

// Carried places are measured from the carrier, fitted ones from this component's node. The two
// must agree where a machine stops: for the right arm, 0.320116 - 1.510546 gives the fitted x of
// -1.190429 (rounded), so the arm does not jump when it changes parent. The left numbers agree
// with the offset reversed, -6.37 + 1.544175 = -4.825825.
const Vec3 kBodyCarried{-0.004802f, -2.186633f, -0.003546f}, kBodyFitted{-3.008127f, 3.599395f, -12.65253f};
const Vec3 kArmRCarried{-1.510546f, 1.637569f, -0.001272f}, kArmRFitted{-1.190429f, 3.099327f, -12.65277f};
const Vec3 kArmLCarried{-1.544175f, 1.637568f, 0.001272f}, kArmLFitted{-4.825825f, 3.099327f, -12.65277f};
// Yaw in degrees for the crane's three stations: before it is moved, above the robot, and turned
// away after the body is down.
constexpr float kCraneRest = 60, kCraneOver = 0, kCraneAway = 100;
constexpr float kHoistUp = 1.9f, kHoistDown = 0.019714f;
// The crane's view glides in for this long, as its screen says.
constexpr float kCraneViewGlide = 4.0f;
// The machines close in along x from opposite sides, each from home through standby to the fitting
// place, so the right one's x falls and the left one's rises.
constexpr float kArmRHome = 6.9f, kArmRStandby = 1.05f, kArmRFit = 0.320116f;
constexpr float kArmLHome = -12.37f, kArmLStandby = -7.36f, kArmLFit = -6.37f;
constexpr float kMachineY = 1.461758f, kMachineZ = -12.6515f;
const Vec3 kHeadWaiting{-3.01f, 9.64f, -8.36f}, kHeadFitted{-3.008127f, 7.237349f, -12.93449f};
constexpr Color kEyeColor{162 / 255.0f, 181 / 255.0f, 188 / 255.0f, 1};
const Vec3 kRoboAlive{-3, -0.008f, -12.53f}, kRoboForClear{-10.85f, 0.1f, -35.23f};
const Vec3 kRockHit{-2.5f, 2.94f, -25.45f};
constexpr float kShakeTime = 0.15f, kShakeSize = 0.05f;

}  // namespace

// Moves and poses the parts of the robot. Saved events decide where everything stands when
// InitProc runs. The other public methods mostly start a timed routine and return at once, and
// each routine has to end in the pose InitProc would give for the same events.
class R121ShikakeRoboNezumi : public Component {
public:
    NodeRef m_HatchObj, m_RoboNezumiLegObj, m_CraneObj, m_CraneArmObj, m_RoboNezumiBodyObj, m_ArmMachineRObj,
        m_ArmMachineLObj, m_RoboNezumiArmRObj, m_RoboNezumiArmLObj, m_RoboNezumiHeadObj, m_RoboNezumiEyeObj;
    Template m_CharaNezumiRoboTemplate;
    NodeRef m_WallKowareruObj;
    Template m_EffRockHitTemplate;
    NodeRef m_LastDoorObj, m_FlashRoomObj;

    // The steps that follow a saved event are lost if the room is left meanwhile, so their results are also made
    // good here, before anything is posed: the crane's and the body's from the closed valves, and the finale.
    void InitProc() {
        // Two closed valves stand for a moved crane and four for a lowered body, so three closed
        // still leave the body hanging. Four pass both tests and save both events.
        const auto closed = std::ranges::count_if(kValveClosed, IsEventSet);
        if (closed >= 2) SaveEvent(kCraneMoved);
        if (closed >= 4) SaveEvent(kBodyLowered);
        // The result is not needed here, but the event it may save is read by PoseParts and by the
        // breakable wall below.
        CheckGameClear();

        m_HatchObj->SetActive(Once(kSwitchesSolved));
        // These are the angles the routines end on: 60 - 60 = 0 after CoMoveCrane, then 0 + 100 =
        // 100 after CoOrosuBody.
        m_CraneObj->SetEuler({0, Until(kCraneMoved) ? kCraneRest : Until(kBodyLowered) ? kCraneOver : kCraneAway, 0});
        // The hoist is up in every saved state, since CoOrosuBody raises it again once the body is
        // off.
        m_CraneArmObj->SetPosition(WithAxis(m_CraneArmObj->Position(), Axis::y, kHoistUp));
        // A machine is at home both before the gauge puzzle is solved and after its arm is fitted;
        // it stands by only in between.
        const bool rightHome = Until(kGaugeDigitsSolved) || Once(kRightArmFitted);
        const bool leftHome = Until(kGaugeDigitsSolved) || Once(kLeftArmFitted);
        m_ArmMachineRObj->SetPosition({rightHome ? kArmRHome : kArmRStandby, kMachineY, kMachineZ});
        m_ArmMachineLObj->SetPosition({leftHome ? kArmLHome : kArmLStandby, kMachineY, kMachineZ});
        PoseParts();
        m_WallKowareruObj->SetActive(Until(kFinaleBegun));
        m_FlashRoomObj->Hide();
    }
    void RiftUpHatch() { Run(CoRiftUpHatch()); }
    void MoveCrane(int returnScreen) { Run(CoMoveCrane(returnScreen)); }
    void OrosuRoboNezumiBody(int returnScreen) { Run(CoOrosuBody(returnScreen)); }
    void ArmMachineRMoveTaikiPos() { Run(CoStandby(m_ArmMachineRObj, kArmRStandby, kRightStandbyScreen)); }
    void ArmMachineLMoveTaikiPos() { Run(CoStandby(m_ArmMachineLObj, kArmLStandby, kLeftStandbyScreen)); }
    void KumitateruArmR() {
        Run(CoArm(m_ArmMachineRObj, m_RoboNezumiArmRObj, kArmRFit, kArmRHome, kArmRFitted, kRightArmDoneScreen));
    }
    void KumitateruArmL() {
        Run(CoArm(m_ArmMachineLObj, m_RoboNezumiArmLObj, kArmLFit, kArmLHome, kArmLFitted, kLeftArmDoneScreen));
    }
    void KumitateruHead() { Run(CoHead()); }
    void TurnHead() { Run(CoTurnHead()); }
    // The loose parts go as the whole robot appears in their place, and its own routine takes over
    // from there.
    void DispCharaNezumiRobo() {
        HideParts();
        MakeRobo(kRoboAlive, 0)->Send("PlayAnimeKido");
    }
    void UnDispWallKowareru() {
        SendToRoom("PlayHitRockSound");
        Instantiate(m_EffRockHitTemplate, FindTagged(tag::kRoomController))->SetPosition(kRockHit);
        m_WallKowareruObj->Hide();
    }
    void OpenLastDoor() {
        // exchange hands back the old value, so only the first call goes on. The turn is relative:
        // a second one would add another 110 degrees. Nothing here clears the flag again.
        if (std::exchange(m_OpeningDoor, true)) return;
        m_FlashRoomObj->Show();
        PlaySound("PlayOpenDoorSound");
        // The screen is chosen when the turn ends, not when it starts, so it follows where the
        // player is by then.
        Animate(m_LastDoorObj).TurnBy({0, 110, 0}, 1.5f).Then(this, [this] {
            GoToScreen(App::nowScreenNo == kLastDoorScreen ? kLastDoorOpenScreen : kFinaleOpenScreen);
            DispGameClear();
        });
    }
    void DispNezumiRoboForClear() { MakeRobo(kRoboForClear, 90)->Send("PlayAnimeSit"); }

    // With both arms and the turned head, saves the finale's event.
    static bool CheckGameClear() {
        // The order of the three does not matter. Once all are set this is true on every call, and
        // saves the event again each time.
        if (!AreAllEventsSet({kRightArmFitted, kLeftArmFitted, kChipsPlaced})) return false;
        SaveEvent(kFinaleBegun);
        return true;
    }

private:
    // Keeps the hatch's height as placed in the scene, before CoRiftUpHatch sinks it and needs
    // that height as its goal.
    void OnCreate() override { m_HatchPosY = m_HatchObj->Position().y; }
    // True only during the short camera shake, not for the whole of a crane or machine routine.
    bool IsBusy() const override { return m_Shaking; }

    // Works on its own copy and changes one coordinate: {1, 2, 3} with y set to 1.9 gives {1, 1.9,
    // 3}.
    static Vec3 WithAxis(Vec3 at, Axis axis, float value) {
        at[int(axis)] = value;
        return at;
    }
    // The parent is set first because the place is meant in the carrier's space. From then on the
    // part travels with the carrier.
    void Carry(NodeRef part, NodeRef carrier, Vec3 at) {
        part->SetParent(carrier);
        At(at, Vec3(0)).ApplyTo(part);
    }
    // Takes the part off its carrier, so that the hoist or machine can draw back without it.
    void Fit(NodeRef part, Vec3 at) {
        part->SetParent(GetNode());
        At(at, Vec3(0)).ApplyTo(part);
    }
    void HideParts() {
        for (NodeRef part :
             {m_RoboNezumiLegObj, m_RoboNezumiBodyObj, m_RoboNezumiArmRObj, m_RoboNezumiArmLObj, m_RoboNezumiHeadObj})
            part->Hide();
    }
    // Must run after CheckGameClear, which may just have begun the finale. In that case the
    // sitting robot replaces all the parts and none of them is posed.
    void PoseParts() {
        if (Once(kFinaleBegun)) {
            HideParts();
            DispNezumiRoboForClear();
            return;
        }
        if (Once(kBodyLowered))
            Fit(m_RoboNezumiBodyObj, kBodyFitted);
        else
            Carry(m_RoboNezumiBodyObj, m_CraneArmObj, kBodyCarried);
        if (Once(kRightArmFitted))
            Fit(m_RoboNezumiArmRObj, kArmRFitted);
        else
            Carry(m_RoboNezumiArmRObj, m_ArmMachineRObj, kArmRCarried);
        if (Once(kLeftArmFitted))
            Fit(m_RoboNezumiArmLObj, kArmLFitted);
        else
            Carry(m_RoboNezumiArmLObj, m_ArmMachineLObj, kArmLCarried);
        // Unlike the body and the arms, the head has no carrier; it only moves between two places
        // under the same parent.
        At(Until(kBeakersSolved) ? kHeadWaiting : kHeadFitted, Vec3(0)).ApplyTo(m_RoboNezumiHeadObj);
        // The visor starts dark and is lit by CoTurnHead, which also hides it at the end. That is
        // why it stays off here once the chips are placed.
        m_RoboNezumiEyeObj->SetActive(Until(kChipsPlaced));
        m_EyeRenderer = m_RoboNezumiEyeObj->Get<MeshRenderer>();
        m_EyeRenderer->color = kEyeColor;
        m_EyeRenderer->emission = kBlack;
    }
    // Destroys the robot made before, so at most one exists however often this is called, and
    // returns the new one so the caller can send it its first animation.
    NodeRef MakeRobo(Vec3 at, float yaw) {
        if (m_CharaNezumiRoboObj) m_CharaNezumiRoboObj->Destroy();
        m_CharaNezumiRoboObj = Instantiate(m_CharaNezumiRoboTemplate, GetNode());
        At(at, {0, yaw, 0}).ApplyTo(m_CharaNezumiRoboObj);
        return m_CharaNezumiRoboObj;
    }
    // The seeded shake of the main camera, put back where it stood.
    Routine CoShake() {
        m_Shaking = true;
        NodeRef camera = Camera::Main()->GetNode();
        const Vec3 rest = camera->Position();
        for (float elapsed = 0; elapsed < kShakeTime; elapsed += DeltaTime()) {
            // The offset is added to the resting place and not to the current one, so the camera
            // never strays more than 0.05 on either axis and does not drift.
            camera->SetPosition(rest + Vec3(RandomFloat(-1, 1) * kShakeSize, RandomFloat(-1, 1) * kShakeSize, 0));
            co_await NextFrame();
        }
        camera->SetPosition(rest);
        m_Shaking = false;
    }
    // Called at the moment a part meets the body. The shake runs alongside the caller, which does
    // not wait for it.
    void Join() {
        Run(CoShake());
        SendToRoom("PlayRoboGattaiSound");
    }
    // Either arm or the head may be the last piece, so CoArm and CoTurnHead both end here. The
    // screen passed in is used only while something is still lacking.
    void GoOnOrFinale(int otherwise) { GoToScreen(CheckGameClear() ? kFinaleScreen : otherwise); }
    // A part that has just been moved swings a little before it comes to rest where it is.
    void Settle(NodeRef part, float seconds) { Animate(part).PunchRotation({0, 0, 10}, seconds, 3, 0.4f); }

    Routine CoRiftUpHatch() {
        // Sunk before it is shown, or it would appear for a moment at its final height.
        m_HatchObj->SetPosition(WithAxis(m_HatchObj->Position(), Axis::y, -1.45f));
        m_HatchObj->Show();
        SendToRoom("PlayRiftUpHatchSound");
        Animate(m_HatchObj).MoveTo(Axis::y, m_HatchPosY, 1.2f);
        // Counted from the start of the rise: 1.2 seconds of movement, then 1.5 at rest before the
        // view changes.
        co_await Seconds(2.7f);
        GoToScreen(kLowerCoverScreen);
    }
    // The crane's view glides in from afar: the crane waits for the camera to rest on it, so that what it does is seen.
    Routine CoMoveCrane(int returnScreen) {
        GoToScreen(kCraneScreen);
        co_await Seconds(kCraneViewGlide);
        SendToRoom("PlayPanelSlideSound");
        Animate(m_CraneObj).TurnBy({0, kCraneOver - kCraneRest, 0}, 2);
        // The turn takes 2 seconds, so the arm begins to swing 0.4 before it stops. The swing ends
        // at 3.8 and the view changes at 4.0.
        co_await Seconds(1.6f);
        Settle(m_CraneArmObj, 2.2f);
        co_await Seconds(2.4f);
        GoToScreen(returnScreen);
    }
    Routine CoOrosuBody(int returnScreen) {
        GoToScreen(kCraneScreen);
        // A head fitted before the body rises out of its way and comes back down onto it.
        const bool headOn = Once(kBeakersSolved);
        // headOn is read once, so the lift here and the return further down always go together.
        if (headOn) Animate(m_RoboNezumiHeadObj).MoveTo(kHeadWaiting, 0.5f);
        co_await Seconds(kCraneViewGlide);
        SendToRoom("PlayPanelSlideSound");
        Animate(m_CraneArmObj).MoveTo(Axis::y, kHoistDown, 1.5f);
        // As long as the descent itself, so the body is let go at the bottom. Change the two
        // together.
        co_await Seconds(1.5f);
        Join();
        Fit(m_RoboNezumiBodyObj, kBodyFitted);
        Settle(m_CraneArmObj, 1);
        if (headOn) Animate(m_RoboNezumiHeadObj).MoveTo(kHeadFitted, 1);
        co_await Seconds(1);
        Animate(m_CraneArmObj).MoveTo(Axis::y, kHoistUp, 1);
        // Half a second longer than the hoist's rise, so the crane turns away only when the arm is
        // up.
        co_await Seconds(1.5f);
        SendToRoom("PlayPanelSlideSound");
        // A relative turn that passes kCraneAway itself, which is right only because kCraneOver is
        // 0. It also counts on CoMoveCrane having brought the crane there.
        Animate(m_CraneObj).TurnBy({0, kCraneAway, 0}, 2);
        co_await Seconds(1.6f);
        Settle(m_CraneArmObj, 2.2f);
        co_await Seconds(2.4f);
        GoToScreen(returnScreen);
    }
    Routine CoStandby(NodeRef machine, float x, int screenNo) {
        SendToRoom("PlayPanelSlideSound");
        Animate(machine).MoveTo(Axis::x, x, 2);
        co_await Seconds(1.6f);
        // Swings the machine's last child, so the machine must have one. PoseParts hangs an
        // unfitted arm on it.
        Settle(machine->Children().back(), 1.4f);
        co_await Seconds(1.4f);
        GoToScreen(screenNo);
    }
    // Shared by both arms: drive in, leave the arm, go home empty. Each wait equals the linear
    // move before it, so the arm is fitted exactly as the machine arrives.
    Routine CoArm(NodeRef machine, NodeRef arm, float fitX, float homeX, Vec3 fitted, int otherwise) {
        SendToRoom("PlayPanelSlideSound");
        Animate(machine).MoveTo(Axis::x, fitX, 1.5f).Easing(Ease::Linear);
        co_await Seconds(1.5f);
        Join();
        Fit(arm, fitted);
        Settle(arm, 1);
        co_await Seconds(1);
        Animate(machine).MoveTo(Axis::x, homeX, 2).Easing(Ease::Linear);
        co_await Seconds(2);
        GoOnOrFinale(otherwise);
    }
    Routine CoHead() {
        SendToRoom("PlayPanelSlideSound");
        Animate(m_RoboNezumiHeadObj).MoveTo(kHeadFitted, 2);
        co_await Seconds(2);
        Join();
        Settle(m_RoboNezumiHeadObj, 1.9f);
        co_await Seconds(2);
        // No check for the finale here: CheckGameClear does not ask whether the head has been
        // lowered, so this step cannot complete the set.
        GoToScreen(kHeadDoneScreen);
    }
    Routine CoTurnHead() {
        // Its face is seen from the start: it spins round once as its visor lights.
        Animate(m_RoboNezumiHeadObj).TurnBy({0, 360, 0}, 1);
        // A full turn ends on the heading it began with, so InitProc needs no separate pose for a
        // turned head.
        co_await Seconds(1);
        Settle(m_RoboNezumiHeadObj, 1);
        co_await Seconds(1);
        m_RoboNezumiEyeObj->Get<MeshRenderer>()->emission = kWhite;
        SendToRoom("PlayRoboEyeSound");
        Animate(m_RoboNezumiEyeObj).PunchScale(Vec3(0.3f), 1.9f, 4, 0.5f);
        // Lets the 1.9 second pulse finish before the visor is hidden.
        co_await Seconds(2);
        m_RoboNezumiEyeObj->Hide();
        GoOnOrFinale(kHeadTurnedScreen);
    }

    float m_HatchPosY = 0;
    NodeRef m_CharaNezumiRoboObj;
    Ref<MeshRenderer> m_EyeRenderer;
    bool m_Shaking = false, m_OpeningDoor = false;
};
// Other code reaches these operations by name, as CoWalk does with "OpenLastDoor". A renamed
// method needs its senders' strings changed too, and the compiler does not check those.
DOORS_COMPONENT(R121ShikakeRoboNezumi,
                FIELDS(m_HatchObj, m_RoboNezumiLegObj, m_CraneObj, m_CraneArmObj, m_RoboNezumiBodyObj, m_ArmMachineRObj,
                       m_ArmMachineLObj, m_RoboNezumiArmRObj, m_RoboNezumiArmLObj, m_RoboNezumiHeadObj,
                       m_RoboNezumiEyeObj, m_CharaNezumiRoboTemplate, m_WallKowareruObj, m_EffRockHitTemplate,
                       m_LastDoorObj, m_FlashRoomObj),
                OPERATIONS(InitProc, RiftUpHatch, MoveCrane, OrosuRoboNezumiBody, ArmMachineRMoveTaikiPos,
                           ArmMachineLMoveTaikiPos, KumitateruArmR, KumitateruArmL, KumitateruHead, TurnHead,
                           DispCharaNezumiRobo, UnDispWallKowareru, OpenLastDoor, DispNezumiRoboForClear));

// The robot come alive: it gets down, walks to the wall, breaks through, and unlocks the last door.
class R121CharaNezumiRobo : public Component {
public:
    void PlayAnimeKido() { Run(CoWalk()); }
    void PlayAnimeSit() { m_Animator->Play("sit"); }
    // CoWalk never starts this sound itself; it only stops the source before the blow and before
    // the key is grasped.
    void PlayUdeMawasuSound() { PlayOwnSound(m_AudioSource); }
    void StopUdeMawasuSound() { m_AudioSource->Stop(); }
    void PlayAshiotoSound() { SendToRoom("PlayRoboAshiotoSound"); }

private:
    void OnCreate() override {
        m_AudioSource = Get<AudioSource>();
        m_Animator = Get<Animator>();
        m_Animator->Play("stopStatus");
    }
    void Trigger(const char* name) { m_Animator->SetTrigger(name); }
    // The walk runs on fixed waits and never asks the animator whether a clip has ended, so a clip
    // of another length needs its wait changed. By these waits the wall breaks after 13.3 seconds
    // and the door is told to open after 26.8.
    Routine CoWalk() {
        co_await Seconds(1);
        Trigger("kido");
        co_await Seconds(1);
        Trigger("turn");
        co_await Seconds(2);
        Trigger("oriru");
        co_await Seconds(2);
        Trigger("aruku");
        GoToScreen(kFinaleWalkScreen);
        co_await Seconds(4);
        Trigger("attackJunbi");
        co_await Seconds(3);
        m_AudioSource->Stop();
        Trigger("attack");
        co_await Seconds(0.3f);
        // Sent 0.3 seconds into the blow, so the wall goes as it lands and not as the arm starts.
        RoomObject(kRoboPath)->Send("UnDispWallKowareru");
        co_await Seconds(2);
        Trigger("attackOwari");
        co_await Seconds(1);
        Trigger("aruku2");
        // The one stretch where the code moves the node itself. The goal is an absolute z, so the
        // robot ends there wherever it stood before.
        Animate(GetNode()).MoveTo(Axis::z, -30.79f, 4).Easing(Ease::Linear);
        co_await Seconds(4);
        Trigger("aruku2Owari");
        GoToScreen(kFinaleDoorScreen);
        co_await Seconds(0.5f);
        Trigger("attackJunbi2");
        co_await Seconds(3);
        m_AudioSource->Stop();
        Trigger("tsukamuKey");
        co_await Seconds(2);
        PlaySound("PlayUnlockKeySound");
        Trigger("unlockKey");
        co_await Seconds(1);
        // The other component takes over: it turns the door, changes the screen and shows the game
        // as cleared.
        RoomObject(kRoboPath)->Send("OpenLastDoor");
    }

    Ref<AudioSource> m_AudioSource;
    Ref<Animator> m_Animator;
};
DOORS_COMPONENT(R121CharaNezumiRobo,
                OPERATIONS(PlayAnimeKido, PlayAnimeSit, PlayUdeMawasuSound, StopUdeMawasuSound, PlayAshiotoSound));

}  // namespace doors
