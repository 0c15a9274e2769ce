// What moves when a step is done elsewhere: the crank and the rack that it turns into stairs, the fan that blows the
// bookmark onto the floor, the dice that are knocked off their shelf, the pentagon buttons and the monaka boxes.
#include <array>

#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "rooms/r118/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r118;

namespace {

// 1800 degrees in 8 seconds are five whole turns. The screen changes after 4 seconds, when an even
// turn is halfway, at 900 degrees.
constexpr float kCrankTurn = 1800, kCrankTime = 8, kCrankScreenAfter = 4;
constexpr float kRackTurn = -180, kRackTime = 4;
// Degrees per second, so one round of the fan takes 24 seconds.
constexpr float kFanSpeed = 15;
const Pose kBookmarkOnFloor = At({-4.557f, 0.01f, -0.902f}, {-90, 0, 17.187f});
constexpr float kBookmarkRiseY = 1.6f;
// One impulse for each die, in the order of m_SaikoroObj, before the shelf's rotation and scale
// are applied.
constexpr std::array<Vec3, 4> kDiceImpulse{{{-0.2f, 0, -3}, {0.4f, 0, -2.2f}, {0, 0, -2.1f}, {1, 0, -1.8f}}};
constexpr float kDiceHideAfter = 1;
constexpr float kColourTime = 2, kButtonMoveTime = 0.8f;
// The place of an event here is the index of its box, shared with m_WagashiObj, m_OpenPos and
// m_OpenRotate.
constexpr std::array<int, 5> kMonakaEvents{kMonaka1Open, kMonaka2Open, kMonaka3Open, kMonaka4Open, kMonaka5Open};
constexpr float kLidTime = 0.2f, kRockTilt = 15, kRockTime = 0.08f;

}  // namespace

class R118ShikakeCrank : public Component {
public:
    NodeRef m_SetItemCrankHandleObj, m_JikuObj;

    void InitProc() {
        m_SetItemCrankHandleObj->SetActive(Once(kCrankHandleSet));
        // The zero rotation also fits a crank that has been turned, since five whole turns end
        // where they began.
        m_SetItemCrankHandleObj->SetRotation({1, 0, 0, 0});
        m_JikuObj->SetRotation({1, 0, 0, 0});
    }
    void SetCrankHandle() {
        PlaySound("PlaySetPictureSideButtonSound");
        m_SetItemCrankHandleObj->Show();
    }
    void KaitenCrankHandle() {
        // Saved before the motion starts, so a rebuild halfway through already finds the crank
        // turned and R118ShikakeKaidanRack puts its stairs in the end pose.
        SaveEvent(kCrankTurned);
        After(kCrankScreenAfter, [this] { MoveScreen408(); });
        PlayCrankHandleSound();
        Sequence()
            .Append(Animate(m_SetItemCrankHandleObj).TurnBy({0, 0, kCrankTurn}, kCrankTime).Easing(Ease::Linear))
            .Join(Animate(m_JikuObj).TurnBy({0, 0, kCrankTurn}, kCrankTime).Easing(Ease::Linear));
    }
    void PlayCrankHandleSound() { PlayOwnSound(m_AudioSource); }
    // Cuts the crank sound short and goes to the rack. The two turns are not stopped here and
    // still have 4 of their 8 seconds to run.
    void MoveScreen408() {
        if (m_AudioSource) m_AudioSource->Stop();
        GoToScreen(kRackTurningScreen);
    }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }

    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R118ShikakeCrank, FIELDS(m_SetItemCrankHandleObj, m_JikuObj),
                OPERATIONS(InitProc, SetCrankHandle, KaitenCrankHandle, PlayCrankHandleSound, MoveScreen408));

class R118ShikakeKaidanRack : public Component {
public:
    NodeRef m_KaidanObj;

    // Goes by the crank's event, as the rack saves none of its own. The -180 degrees are where
    // KaitenKaidan ends when it starts from 0.
    void InitProc() { m_KaidanObj->SetEuler(Once(kCrankTurned) ? Vec3(0, -180, 0) : Vec3(0)); }
    void KaitenKaidan() {
        SendToRoom("PlaySoundDekiruKaidan");
        Animate(m_KaidanObj).TurnBy({0, kRackTurn, 0}, kRackTime).Then(this, [] { GoToScreen(kStairsScreen); });
    }
};
DOORS_COMPONENT(R118ShikakeKaidanRack, FIELDS(m_KaidanObj), OPERATIONS(InitProc, KaitenKaidan));

class R118ShikakeFan : public Component {
public:
    NodeRef m_FanObj, m_GetItemShioriObj;

    // The panel's event decides both whether the fan turns and where the bookmark lies, while
    // kBookmarkTaken decides whether the bookmark is seen at all. The floor pose is applied even
    // to a taken bookmark, which does no harm as it is hidden.
    void InitProc() {
        m_FanObj->SetRotation({1, 0, 0, 0});
        m_OnTurn = Once(kStairsPanelSolved);
        m_GetItemShioriObj->SetActive(Until(kBookmarkTaken));
        if (Once(kStairsPanelSolved)) ShioriSetPosFloor();
    }
    void ShioriSetPosFloor() { kBookmarkOnFloor.ApplyTo(m_GetItemShioriObj); }
    void StartTurnFan() { Run(CoStartTurnFan()); }
    void UnDispGetItemShiori() { m_GetItemShioriObj->Hide(); }

private:
    void Update() override {
        // Scaling by the frame time keeps the speed the same at any frame rate.
        if (m_OnTurn) m_FanObj->SetEuler(m_FanObj->Euler() + Vec3(0, kFanSpeed * DeltaTime(), 0));
    }
    bool IsBusy() const override { return m_Blowing; }

    // The fan starts, 0.3 seconds later the bookmark rises for one second, and one second after it
    // has reached the top it is put on the floor in one step. The wait of 2 must stay longer than
    // the rise of 1, or the move would lift the bookmark off the floor again.
    Routine CoStartTurnFan() {
        m_Blowing = true;
        m_OnTurn = true;
        co_await Seconds(0.3f);
        Animate(m_GetItemShioriObj).MoveTo(Axis::y, kBookmarkRiseY, 1);
        co_await Seconds(2);
        ShioriSetPosFloor();
        m_Blowing = false;
        GoToScreen(kFanDoneScreen);
    }

    bool m_OnTurn = false, m_Blowing = false;
};
DOORS_COMPONENT(R118ShikakeFan, FIELDS(m_FanObj, m_GetItemShioriObj),
                OPERATIONS(InitProc, ShioriSetPosFloor, StartTurnFan, UnDispGetItemShiori));

// Four dice on a shelf, each with a rigid body. Knocked off, they really fall; a second later they give way to the
// dice as they lie on the floor, which are the clue.
class R118ShikakeSaikoro : public Component {
public:
    std::vector<NodeRef> m_SaikoroObj = std::vector<NodeRef>(4);
    // The dice as they lie once they have fallen.
    NodeRef m_FallenSaikoroObj;

    // The standing dice and the fallen ones are never shown together here: one event switches
    // both, in opposite senses.
    void InitProc() {
        for (NodeRef die : m_SaikoroObj) die->SetActive(Until(kDiceDropped));
        m_FallenSaikoroObj->SetActive(Once(kDiceDropped));
    }
    void OtosuSaikoro() { Run(CoOtosuSaikoro()); }

private:
    bool IsBusy() const override { return m_Dropping; }

    Routine CoOtosuSaikoro() {
        m_Dropping = true;
        // Saved before the fall, so a rebuild during the second of falling shows the dice on the
        // floor and not back on the shelf.
        SaveEvent(kDiceDropped);
        // Impulses are given in the axes and units of the shelf's own space.
        const Quat axes = GetNode().WorldRotation();
        // Only the x scale is read, so the shelf is taken to be scaled evenly. With a scale of 2
        // the first impulse, (-0.2, 0, -3), becomes (-0.4, 0, -6) before the rotation.
        const float unit = GetNode().WorldScale().x;
        // The index runs over m_SaikoroObj but also reads kDiceImpulse, which has four entries, so
        // the list must not hold more than four dice.
        for (size_t i = 0; i < m_SaikoroObj.size(); ++i) {
            if (Ref<RigidBody> body = m_SaikoroObj[i]->Get<RigidBody>())
                body->AddImpulse(axes * kDiceImpulse[i] * unit);
        }
        SendToRoom("PlaySoundTsumiki");
        co_await Seconds(kDiceHideAfter);
        for (NodeRef die : m_SaikoroObj) {
            // The velocity is cleared before the die is hidden, so that none of the fall is left
            // in the body should the die be shown again.
            if (Ref<RigidBody> body = die->Get<RigidBody>()) body->SetVelocity(Vec3(0));
            die->Hide();
        }
        m_FallenSaikoroObj->Show();
        m_Dropping = false;
    }

    bool m_Dropping = false;
};
DOORS_COMPONENT(R118ShikakeSaikoro, FIELDS(m_SaikoroObj, m_FallenSaikoroObj), OPERATIONS(InitProc, OtosuSaikoro));

// The pentagon mechanism: its parts are set, its five buttons take their colours, and later move out.
class R118ShikakeGokaku : public Component {
public:
    // Three looks of one mechanism: the first until the parts are set, the second for the one
    // second in which CoSetGokakuParts shows the parts being placed, and the third, with the
    // buttons, from then on.
    NodeRef m_ShikakeGokakuObj, m_SetItemGokakuPartsObj, m_GokakuButtonGrpObj;
    std::vector<NodeRef> m_GokakuButtonObj = std::vector<NodeRef>(5), m_GokakuButtonWakuObj = std::vector<NodeRef>(5);
    // End positions by button index. InitProc sets them directly and OpenGokakuButton moves to
    // them, so a rebuilt room matches the end of the animation.
    std::vector<Vec3> m_ButtonMovePos{{-10.89199f, 2.666f, 11.424f},
                                      {-10.89199f, 2.189f, 12.127f},
                                      {-10.89199f, 1.333f, 11.868f},
                                      {-10.89199f, 1.329f, 10.973f},
                                      {-10.89199f, 2.184f, 10.767f}};
    Color m_ColorCha = Color::Bytes(121, 106, 85), m_ColorAka = Color::Bytes(235, 92, 84),
          m_ColorKi = Color::Bytes(228, 184, 84), m_ColorAo = Color::Bytes(111, 142, 148),
          m_ColorShiro = Color::Bytes(255, 255, 255);

    // Gives at once what CoSetGokakuParts and OpenGokakuButton reach by animation: final colours
    // and frames once the parts are set, and the moved buttons once the pentagon is solved. A
    // change to either end state has to be made here too.
    void InitProc() {
        m_ShikakeGokakuObj->SetActive(Until(kPentagonPartsSet));
        m_SetItemGokakuPartsObj->Hide();
        m_GokakuButtonGrpObj->SetActive(Once(kPentagonPartsSet));
        if (Once(kPentagonPartsSet)) {
            const auto colours = ButtonColours();
            for (size_t i = 0; i < 5; ++i) {
                Ref<MeshRenderer> renderer = Renderer(i);
                renderer->color = colours[i].first;
                renderer->SetMaterialColor(1, colours[i].second);
            }
        }
        if (Once(kPentagonSolved))
            for (size_t i = 0; i < 5; ++i) m_GokakuButtonObj[i]->SetPosition(m_ButtonMovePos.at(i));
        for (NodeRef frame : m_GokakuButtonWakuObj) frame->SetActive(Once(kPentagonPartsSet));
    }
    void SetGokakuParts() { Run(CoSetGokakuParts()); }
    void OpenGokakuButton() {
        PlaySound("PlayKaitenPictureSound");
        Sequence sequence;
        for (size_t i = 0; i < 5; ++i) {
            Tween move = Animate(m_GokakuButtonObj[i]).MoveTo(m_ButtonMovePos.at(i), kButtonMoveTime);
            // The five moves run side by side for the same time, so the first alone carries the
            // callback. On all of them it would ask for the screen five times.
            if (i == 0) {
                move.Then(this, [] { GoToScreen(kPentagonOpenScreen); });
                sequence.Append(move);
            } else {
                sequence.Join(move);
            }
        }
    }

private:
    bool IsBusy() const override { return m_Setting; }
    Ref<MeshRenderer> Renderer(size_t i) const { return m_GokakuButtonObj.at(i)->Get<MeshRenderer>(); }
    // Each button's first and second colour.
    std::array<std::pair<Color, Color>, 5> ButtonColours() const {
        return {{{m_ColorAka, m_ColorCha},
                 {m_ColorKi, m_ColorCha},
                 {m_ColorAo, m_ColorShiro},
                 {m_ColorAka, m_ColorShiro},
                 {m_ColorAo, m_ColorCha}}};
    }

    // Takes 4.5 seconds: 1 for the placed parts, 0.5 for the plain buttons, 2 for the colours and
    // 1 for the frames. The screen counts as busy until just before it changes.
    Routine CoSetGokakuParts() {
        m_Setting = true;
        PlaySound("PlaySetItemSound");
        m_SetItemGokakuPartsObj->Show();
        co_await Seconds(1);
        m_GokakuButtonGrpObj->Show();
        m_ShikakeGokakuObj->Hide();
        m_SetItemGokakuPartsObj->Hide();
        co_await Seconds(0.5f);
        const auto colours = ButtonColours();
        Sequence sequence;
        for (size_t i = 0; i < 5; ++i) {
            Ref<MeshRenderer> renderer = Renderer(i);
            // The second colour is animated in otherColors[0]. Writing material 1's present colour
            // back gives the list that entry without a visible change; an empty list could not be
            // indexed below.
            if (renderer->otherColors.empty()) renderer->SetMaterialColor(1, renderer->MaterialColor(1));
            Tween first = AnimateValue(renderer, renderer->color, colours[i].first, kColourTime);
            i == 0 ? sequence.Append(first) : sequence.Join(first);
            sequence.Join(AnimateValue(renderer, renderer->otherColors[0], colours[i].second, kColourTime));
        }
        // The same constant as the fades, so the frames appear when the colours have arrived.
        co_await Seconds(kColourTime);
        for (NodeRef frame : m_GokakuButtonWakuObj) frame->Show();
        co_await Seconds(1);
        m_Setting = false;
        GoToScreen(kPentagonScreen);
    }

    bool m_Setting = false;
};
DOORS_COMPONENT(R118ShikakeGokaku,
                FIELDS(m_ShikakeGokakuObj, m_SetItemGokakuPartsObj, m_GokakuButtonGrpObj, m_GokakuButtonObj,
                       m_GokakuButtonWakuObj, m_ButtonMovePos, m_ColorCha, m_ColorAka, m_ColorKi, m_ColorAo,
                       m_ColorShiro),
                OPERATIONS(InitProc, SetGokakuParts, OpenGokakuButton));

// Five monaka boxes, whose lids the mallet knocks open one at a time.
class R118ShikakeWagashiHusen : public Component {
public:
    std::vector<NodeRef> m_WagashiObj = std::vector<NodeRef>(5);
    std::vector<Vec3> m_OpenPos{{-6.302f, 1.48f, -2.825926f},
                                {-6.166f, 1.492f, -3.038f},
                                {-6.1643f, 1.4774f, -2.5793f},
                                {-5.8877f, 1.4868f, -2.9814f},
                                {-5.8874f, 1.4812f, -2.6578f}};
    // Used as a final rotation by InitProc and as a turn by OpenWagashiFuta. The two agree for a
    // closed lid that stands at zero rotation.
    std::vector<Vec3> m_OpenRotate{{0, 0, 152.905f},
                                   {-137.815f, 9.901993f, 21.84f},
                                   {156.008f, -25.54401f, 0},
                                   {14.741f, 45.924f, -143.8f},
                                   {0, -50.846f, -131.784f}};

    void InitProc() {
        for (size_t i = 0; i < kMonakaEvents.size(); ++i) {
            if (Until(kMonakaEvents[i])) continue;
            m_WagashiObj.at(i)->SetPosition(m_OpenPos.at(i));
            m_WagashiObj[i]->SetEuler(m_OpenRotate.at(i));
        }
    }
    // A lid tapped without the mallet only rocks on its shell, with the knock of a thing that will not open.
    void Rock(int box) {
        // Looked up before the flag is set, so a bad index throws without leaving m_Rocking on.
        NodeRef lid = m_WagashiObj.at(box);
        // One flag serves all five boxes: while one lid rocks, a call for another is ignored as
        // well.
        if (std::exchange(m_Rocking, true)) return;
        PlaySound("PlayLockKeySound");
        // The turns of 15, -30 and 15 degrees add up to zero, so the lid is back where it was
        // after 0.24 seconds.
        Sequence()
            .Append(Animate(lid).TurnBy({0, 0, kRockTilt}, kRockTime))
            .Append(Animate(lid).TurnBy({0, 0, -2 * kRockTilt}, kRockTime))
            .Append(Animate(lid).TurnBy({0, 0, kRockTilt}, kRockTime).Then(this, [this] { m_Rocking = false; }));
    }
    // Only moves the lid; the caller saves the event. The callback hangs on the move, which ends
    // together with the turn after 0.2 seconds.
    void OpenWagashiFuta(int box, const std::function<void()>& done) {
        SendToRoom("PlaySoundMonaka");
        Sequence()
            .Append(Animate(m_WagashiObj.at(box)).MoveTo(m_OpenPos.at(box), kLidTime).Then(this, done))
            .Join(Animate(m_WagashiObj[box]).TurnBy(m_OpenRotate.at(box), kLidTime));
    }

private:
    bool IsBusy() const override { return m_Rocking; }
    bool m_Rocking = false;
};
DOORS_COMPONENT(R118ShikakeWagashiHusen, FIELDS(m_WagashiObj, m_OpenPos, m_OpenRotate), OPERATIONS(InitProc));

// A lid opens only with the mallet in hand, and only once. The fifth lid ends it at the tap itself.
class R118ShikakeWagashiHusenScreen : public ScreenPuzzle {
public:
    // The buttons count from 1, the boxes from 0.
    void OnWagashiButton1() { WagashiButtonProc(0); }
    void OnWagashiButton2() { WagashiButtonProc(1); }
    void OnWagashiButton3() { WagashiButtonProc(2); }
    void OnWagashiButton4() { WagashiButtonProc(3); }
    void OnWagashiButton5() { WagashiButtonProc(4); }
    void OpenWagashiFutaCallback() { m_OnButton = false; }
    // Gives 1 for an open box and 0 for a closed one: with the first and third open, 1, 0, 1, 0,
    // 0.
    std::vector<int> Entry() const override {
        std::vector<int> open;
        for (int eventNo : kMonakaEvents) open.push_back(Once(eventNo));
        return open;
    }

private:
    void OnCreate() override { m_ShikakeWagashiHusen = RoomObject(kMonakaPath)->Get<R118ShikakeWagashiHusen>(); }
    bool IsBusy() const override { return m_OnButton; }

    void WagashiButtonProc(int box) {
        if (m_OnButton || Once(kMonakaEvents.at(box))) return;
        if (!IsItemSelected(kMallet)) return m_ShikakeWagashiHusen->Rock(box);
        m_OnButton = true;
        // Must come before the test of all five events, which would otherwise miss the box just
        // tapped and never succeed on the last one.
        SaveEvent(kMonakaEvents[box]);
        if (std::ranges::all_of(kMonakaEvents, Once)) {
            SaveEvent(kAllMonakaOpen);
            // The mallet goes while the last lid is still moving, as no closed box is left to need
            // it.
            DeleteItem(kMallet);
        }
        // m_OnButton stays set until the lid has arrived, so taps on the other boxes are dropped
        // for that time.
        m_ShikakeWagashiHusen->OpenWagashiFuta(box, [this] { OpenWagashiFutaCallback(); });
    }

    Ref<R118ShikakeWagashiHusen> m_ShikakeWagashiHusen;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R118ShikakeWagashiHusenScreen, OPERATIONS(OnWagashiButton1, OnWagashiButton2, OnWagashiButton3,
                                                          OnWagashiButton4, OnWagashiButton5, OpenWagashiFutaCallback));

}  // namespace doors

namespace doors {

using namespace r118;

// Something that the room shows once its event is set, such as the memo hung in its frame, or, with `m_OnUntil`,
// only until then, such as the cap over the jigsaw key.
class R118ShikakeHyouji : public Component {
public:
    NodeRef m_TargetObj;
    int m_EventNo = 0;
    bool m_OnUntil = false;

    // The unequal sign flips the answer when m_OnUntil is set: with the event set, the target
    // shows if m_OnUntil is false and hides if it is true; before the event it is the other way
    // round.
    void InitProc() { m_TargetObj->SetActive(Once(m_EventNo) != m_OnUntil); }
    // Disp and UnDisp change the view alone and save nothing, so the next InitProc goes by the
    // event again.
    void Disp() { m_TargetObj->Show(); }
    void UnDisp() { m_TargetObj->Hide(); }
};
DOORS_COMPONENT(R118ShikakeHyouji, FIELDS(m_TargetObj, m_EventNo, m_OnUntil), OPERATIONS(InitProc, Disp, UnDisp));

}  // namespace doors
