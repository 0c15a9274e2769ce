/*
 * Plays the two mice, the food that one of them throws, and the bangs of the fireworks. An
 * operation starts an animation clip, the clip's events call back to create, move or remove props,
 * and a coroutine then waits and changes the screen. Counters, a cookie flag and the held plate
 * carry the state from one callback to the next, so the events must come in the order of the
 * action. The Init methods rebuild a matching pose from the saved events instead, without playing
 * the action.
 */
#include "rooms/r110/mice.h"

#include "core/common/arc.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

// Operations are reached by their names as strings: the jigsaw sends "DispNezumiOnHashigo" and the
// oven "ToridasuCookieStar". Renaming one here means changing its senders too.
DOORS_COMPONENT(R110CharaNezumiBlue,
                FIELDS(m_HotCakePrefab, m_ButterPrefab, m_NezumiCookieStarPlatePrefab, m_NezumiCookieSaikoroPlatePrefab,
                       m_MitonLObj, m_MitonRObj, m_ShadowObj, m_ArmatureHandLObj),
                OPERATIONS(InitNezumiBlue, KubaruHotCake, UketoruMiton, ModosuNezumiPos, ToridasuCookieStar,
                           ToridasuCookieSaikoro, DispNezumiOnHashigo, AnimationEventHotCake, AnimationEventKubaru,
                           AnimationEventEndKubaru, AnimationEventDispMiton, AnimationEventEndTobiUtsuru,
                           AnimationEventStartMotiageru, AnimationEventEndMotiageru, AnimationEventEndPlateMiseru,
                           DispShadowForTobiUtsuru));
DOORS_COMPONENT(R110HotCake, FIELDS(m_NageruPos), OPERATIONS(ThrowHotCake));
DOORS_COMPONENT(R110Butter, FIELDS(m_NageruPos, m_Kakudo), OPERATIONS(ThrowButter));
DOORS_COMPONENT(R110CharaNezumiPink, FIELDS(m_CreamObj, m_CrackerObj, m_ShadowObj, m_EffToonConfettiPrefab),
                OPERATIONS(InitNezumiPink, SetPosCakeMae, SetPosSofa, SetSuwaruSofa, KakuCake, MiseruCracker,
                           AnimationEventDispCream, AnimationEventDispMaru, AnimationEventUnDispCream,
                           AnimationEventEndKakuCake, AnimationEventDispCracker, AnimationEventDispEffCracker));
DOORS_COMPONENT(R110HanabiSound, FIELDS(m_StartWaitTime, m_FromWaitTime, m_ToWaitTime));

namespace {

// Where the blue mouse throws from, and where it stands at the oven: on the ladder, at the upper and the lower door.
constexpr Vec3 kThrowFrom{14.149f, 1.63f, -0.984f};
// A cake leaves the hand at a fifth of its size and is full size after 0.4 seconds, halfway
// through its flight.
constexpr float kHotCakeStartScale = 0.2f;
// Only x and z are used from this position; the height comes from the door that the mouse stands
// at.
constexpr Vec3 kAtOvenX{18.293f, 0, -4.329f}, kAtOvenEuler{0, -60, 0};
constexpr float kUpperDoorY = 4.008f, kLowerDoorY = 3.068f;
constexpr Vec3 kShadowOnLadder{-1.149f, 0.015f, 0.209f};

// A plate as the left hand holds it, at a hundredth of its size.
const Pose kStarPlateInHand{Vec3{-0.004712f, 0.00328f, 0.001506f}, Vec3{-4.661f, 95.654f, 106.061f}, Vec3(0.01f)};
const Pose kDicePlateInHand{Vec3{-0.004717f, 0.00329f, 0.001469f}, Vec3{-4.663f, 95.66f, 106.072f}, Vec3(0.01f)};
// Where each plate comes out of the oven, and where it is lifted to.
constexpr Vec3 kStarPlateOut{18.46941f, 4.03851f, -5.763272f}, kStarPlateLifted{18.103f, 4.326f, -5.563f};
constexpr Vec3 kDicePlateOut{18.46843f, 3.09133f, -5.762011f}, kDicePlateLifted{18.103f, 3.382f, -5.563f};
constexpr float kLiftTime = 0.3f;

constexpr float kHotCakeFlight = 0.8f, kHotCakeGrow = 0.4f, kButterFlight = 1, kButterArc = 0.8f, kButterTurn = 0.4f;

// The pink mouse's three places: before the cake, standing at the sofa, and seated on it.
constexpr Vec3 kCakeMae{-7.91919f, 1.393f, 0.489f}, kSofa{-7.265f, 0.958f, -1.318f},
    kSofaSeat{-6.987f, 0.862f, -0.824f};
// The shadow is tinted for the surface under each standing place. The seat has no colour, as the
// shadow is hidden there.
constexpr Color kShadowAtCake = Color::Bytes(159, 121, 76), kShadowAtSofa = Color::Bytes(37, 62, 82);
constexpr Vec3 kConfettiAt{-7.247f, 2.003f, 0.04f}, kConfettiEuler{-25, 0, 0};

}  // namespace

void R110CharaNezumiBlue::OnCreate() {
    m_Animator = Get<Animator>();
    // Taken before anything moves the mouse, as ModosuNezumiPos brings it back to this pose from
    // the oven.
    m_PosBK = GetNode().Position();
    m_RotateBK = GetNode().Rotation();
}

void R110CharaNezumiBlue::ShowMittens(bool shown) {
    m_MitonLObj->SetActive(shown);
    m_MitonRObj->SetActive(shown);
}

// Restores the mouse from the saved events. From the mittens until the star cookie is solved it
// holds the star plate at the upper door; from the jigsaw until the dice cookie is solved, the
// dice plate at the lower one. The star is tested first and wins if both ranges hold.
void R110CharaNezumiBlue::InitNezumiBlue() {
    ShowMittens(Once(kMittenGiven));
    m_ShadowObj->Show();
    if (Between(kMittenGiven, kStarCookieSolved))
        PosePlate(kUpperDoorY, true);
    else if (Between(kJigsawDone, kDiceCookieSolved))
        PosePlate(kLowerDoorY, false);
    else
        m_Animator->Play("idle");
}

// Sets up the end of the take-out action at once, with the plate already in the hand. The pose
// applied to the plate is relative to the hand bone, which is why its numbers are so small.
void R110CharaNezumiBlue::PosePlate(float y, bool star) {
    GetNode().SetPosition({kAtOvenX.x, y, kAtOvenX.z});
    GetNode().SetEuler(kAtOvenEuler);
    m_Animator->Play("plateMiseruStatus");
    // Without this a second call would leave the earlier plate in the hand as well.
    DropPlate();
    m_NezumiCookiePlateObj = InstantiateAtOrigin(
        star ? m_NezumiCookieStarPlatePrefab : m_NezumiCookieSaikoroPlatePrefab, m_ArmatureHandLObj);
    (star ? kStarPlateInHand : kDicePlateInHand).ApplyTo(m_NezumiCookiePlateObj);
    DispShadowForTobiUtsuru();
}

void R110CharaNezumiBlue::DropPlate() {
    if (m_NezumiCookiePlateObj) m_NezumiCookiePlateObj->Destroy();
    // Cleared so that later tests of the reference find no plate, rather than a destroyed one.
    m_NezumiCookiePlateObj = {};
}

void R110CharaNezumiBlue::DispShadowForTobiUtsuru() {
    m_ShadowObj->SetPosition(kShadowOnLadder);
    m_ShadowObj->Show();
}

// Starts the whole serving: the clip plays fourteen times, ten for cakes and then four for butter.
// The counts are reset here and not at the end, so they keep their final values until the next
// serving.
void R110CharaNezumiBlue::KubaruHotCake() {
    m_HotCakeCount = m_ButterCount = 0;
    m_OnButter = false;
    m_Animator->SetTrigger("kubaru");
}

// First of three events in each play of the clip: this one makes the copy, AnimationEventKubaru
// throws it, and AnimationEventEndKubaru moves the count on. All three rely on the same count, so
// the copy made is the copy thrown.
void R110CharaNezumiBlue::AnimationEventHotCake() {
    NodeRef copy = InstantiateAtOrigin(m_OnButter ? m_ButterPrefab : m_HotCakePrefab, Home());
    copy->SetPosition(kThrowFrom);
    copy->SetRotation({1, 0, 0, 0});
    if (m_OnButter) {
        m_ButterObj.at(m_ButterCount) = copy;
    } else {
        copy->SetScale(kHotCakeStartScale);
        m_HotCakeObj.at(m_HotCakeCount) = copy;
    }
}

void R110CharaNezumiBlue::AnimationEventKubaru() {
    if (!m_OnButter) {
        // The count also picks the landing place: cake 4 comes down on top of cake 0, at the same
        // x and z but a little higher.
        m_HotCakeObj.at(m_HotCakeCount)->Send("ThrowHotCake", m_HotCakeCount);
        return;
    }
    m_ButterObj.at(m_ButterCount)->Send("ThrowButter", m_ButterCount);
    SendToRoom("PlaySetButterSound");
}

// The clip is played again from its start for each throw, so that its events alone count the throws.
void R110CharaNezumiBlue::AnimationEventEndKubaru() {
    if (!m_OnButter) {
        // The tenth cake takes the count from 9 to 10 and switches to butter, so the replay below
        // already throws the first pat.
        if (++m_HotCakeCount >= kHotCakes) m_OnButter = true;
        m_Animator->Play("kubaru");
        return;
    }
    // After the fourth pat the clip is not replayed; the end trigger lets it finish and the
    // coroutine clears up.
    if (++m_ButterCount >= kButters) {
        m_Animator->SetTrigger("endKubaru");
        Run(CoEndKubaru());
        return;
    }
    m_Animator->Play("kubaru");
}

Routine R110CharaNezumiBlue::CoEndKubaru() {
    // The last pat was thrown before this wait began and flies for one second, so it has landed
    // when the tower replaces the copies.
    co_await Seconds(1);
    // The finished tower is shown before the thrown copies go, so the plates are not seen empty
    // between.
    SendToRoom("DispHotCakeTower");
    for (NodeRef& copy : m_HotCakeObj)
        if (copy) copy->Destroy();
    for (NodeRef& copy : m_ButterObj)
        if (copy) copy->Destroy();
    m_HotCakeObj = {};
    m_ButterObj = {};
    GoToScreen(kHotCakeTowerScreen);
}

// Runs beside the mitten clip: the oven's bell rings after two seconds, and after four the mouse
// is moved to the upper door just before the screen changes. The shadow stays hidden on the ladder
// until DispShadowForTobiUtsuru shows it.
Routine R110CharaNezumiBlue::CoUketoruMiton() {
    co_await Seconds(2);
    SendToRoom("PlayOvenChinSound");
    co_await Seconds(2);
    m_Animator->Play("hashigo");
    GetNode().SetPosition({kAtOvenX.x, kUpperDoorY, kAtOvenX.z});
    GetNode().SetEuler(kAtOvenEuler);
    m_ShadowObj->Hide();
    GoToScreen(kStarCookieBakedScreen);
}

void R110CharaNezumiBlue::Toridasu(bool star) {
    // Set before the clip starts, since its events and CoEndPlateMiseru read the flag to choose
    // plate, place and screen.
    m_OnAnimeCookieStar = star;
    m_Animator->SetTrigger("tobu");
}

void R110CharaNezumiBlue::AnimationEventStartMotiageru() {
    const bool star = m_OnAnimeCookieStar;
    // The oven's own plate is hidden as a copy appears at the oven, so that one plate seems to be
    // lifted out.
    RoomObject(kOvenPath)->Send(star ? "UnDispCookieStarPlate" : "UnDispCookieSaikoroPlate");
    DropPlate();
    m_NezumiCookiePlateObj =
        InstantiateAtOrigin(star ? m_NezumiCookieStarPlatePrefab : m_NezumiCookieSaikoroPlatePrefab, Home());
    m_NezumiCookiePlateObj->SetPosition(star ? kStarPlateOut : kDicePlateOut);
    m_NezumiCookiePlateObj->SetRotation({1, 0, 0, 0});
    Animate(m_NezumiCookiePlateObj).MoveTo(star ? kStarPlateLifted : kDicePlateLifted, kLiftTime).Easing(Ease::Linear);
}

void R110CharaNezumiBlue::AnimationEventEndMotiageru() {
    // Keeping the world pose stops the plate from jumping when its parent changes from the room to
    // the hand.
    if (m_NezumiCookiePlateObj) m_NezumiCookiePlateObj->SetParent(m_ArmatureHandLObj, Keep::World);
    m_Animator->SetTrigger("miseru");
}

Routine R110CharaNezumiBlue::CoEndPlateMiseru() {
    co_await Seconds(1);
    GoToScreen(m_OnAnimeCookieStar ? kStarCookieShownScreen : kDiceCookieShownScreen);
}

// Undoes the visit to the oven: the saved pose, the shadow back under the mouse and no plate in
// the hand.
void R110CharaNezumiBlue::ModosuNezumiPos() {
    GetNode().SetPosition(m_PosBK);
    GetNode().SetRotation(m_RotateBK);
    m_ShadowObj->SetPosition(Vec3(0));
    DropPlate();
    m_Animator->Play("idle");
}

void R110CharaNezumiBlue::DispNezumiOnHashigo() {
    m_Animator->Play("hashigo");
    GetNode().SetPosition({kAtOvenX.x, kLowerDoorY, kAtOvenX.z});
    GetNode().SetEuler(kAtOvenEuler);
    m_ShadowObj->Hide();
}

// Each cake lands with a soft pat of its own, so that the stacks are heard to grow as well as seen.
void R110HotCake::ThrowHotCake(int n) {
    // The move and the growth start together, and the call waits for the longer of them, so the
    // sound comes on landing at 0.8 seconds.
    Sequence()
        .Append(Animate(GetNode()).MoveTo(m_NageruPos.at(n), kHotCakeFlight))
        .Join(Animate(GetNode()).ScaleTo(1, kHotCakeGrow))
        .Call(this, [this] { PlayOwnSound(Get<AudioSource>()); });
}

void R110Butter::ThrowButter(int n) {
    NodeRef self = GetNode();
    // Both ends are fixed now and copied into the lambda, which runs on later frames. Reading the
    // position there instead would bend the arc, as the pat is already moving.
    const Vec3 start = self->Position(), end = m_NageruPos.at(n);
    Sequence()
        .Append(AnimateValue(self, 0, 1, kButterFlight,
                             [self, start, end](float t) { self->SetPosition(ArcPoint(start, end, kButterArc, t)); })
                    .Easing(Ease::Linear))
        .Join(Animate(self).TurnBy(m_Kakudo.at(n), kButterTurn));
}

void R110CharaNezumiPink::InitNezumiPink() {
    m_CreamObj->Hide();
    m_CrackerObj->Hide();
    // The mouse sits on the sofa until the cake is taken, stands at the cake until the present box
    // is open, and stands by the sofa after that.
    if (Between(kCakeTaken, kPresentBoxOpen))
        SetPosCakeMae();
    else if (Once(kPresentBoxOpen))
        SetPosSofa();
    else
        SetSuwaruSofa();
}

// Puts the mouse in one of its places. An empty colour means no shadow, and then the tint is left
// untouched.
void R110CharaNezumiPink::Stand(Vec3 at, std::optional<Color> shadow, const std::string& state) {
    GetNode().SetPosition(at);
    GetNode().SetRotation({1, 0, 0, 0});
    m_ShadowObj->SetActive(shadow.has_value());
    if (shadow) m_ShadowObj->Get<Tinted>()->color = *shadow;
    m_Animator->Play(state);
}

void R110CharaNezumiPink::SetPosCakeMae() { Stand(kCakeMae, kShadowAtCake, "idle"); }
void R110CharaNezumiPink::SetPosSofa() { Stand(kSofa, kShadowAtSofa, "idle"); }
void R110CharaNezumiPink::SetSuwaruSofa() { Stand(kSofaSeat, std::nullopt, "idleSuwaru"); }

void R110CharaNezumiPink::AnimationEventDispEffCracker() {
    SendToRoom("PlayCrackerSound");
    // Made under the mouse's parent, so the confetti's position is in the same space as the
    // mouse's places and does not follow its movement.
    NodeRef confetti = InstantiateAtOrigin(m_EffToonConfettiPrefab, GetNode().Parent());
    confetti->SetPosition(kConfettiAt);
    confetti->SetEuler(kConfettiEuler);
    Run(CoCracker());
}

// The fireworks begin one second after the pop, and the view turns to them a second later, once
// the popper is out of the hand.
Routine R110CharaNezumiPink::CoCracker() {
    co_await Seconds(1);
    SendToRoom("DispHanabi");
    co_await Seconds(1);
    m_CrackerObj->Hide();
    SendToRoom("DispCrackerTsukatta");
    m_Animator->SetTrigger("idle");
    GoToScreen(kFireworksScreen);
}

// Each showing starts afresh, with the first bang after m_StartWaitTime, 0.5 seconds by default,
// whatever was left of the last wait.
void R110HanabiSound::OnEnable() {
    m_AudioSource = Get<AudioSource>();
    m_OnPlay = true;
    m_WaitTime = m_StartWaitTime;
    m_Timer = 0;
}

void R110HanabiSound::FixedUpdate() {
    if (!m_OnPlay) return;
    m_Timer += World::kFixedStep;
    if (m_Timer < m_WaitTime) return;
    PlayOwnSound(m_AudioSource);
    // Later waits are drawn anew after each bang, between 0.6 and 2.5 seconds by default.
    m_WaitTime = RandomFloat(m_FromWaitTime, m_ToWaitTime);
    m_Timer = 0;
}

}  // namespace doors::r110
