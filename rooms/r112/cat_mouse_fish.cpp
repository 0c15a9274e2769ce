// The lucky cat's paws, the restaurant's mouse, and the fish of the tank.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r112/names.h"
#include "units/kind.h"
#include "units/press_sequence.h"

namespace doors::r112 {

namespace {

// Added for the first half of a press and negated for the second, so a paw ends at the angle it
// started from.
constexpr Vec3 kPawSwing{110, 0, 0};
constexpr float kPawSwingTime = 0.15f;

// The turn and scale in AnimationEventDispItem build on these. The row starts at -50 degrees about
// y and turns by 50, so it lands at 0, and it grows from 0.3 to 1 in the same 0.7 seconds. Change
// the starting angle and the turn together.
constexpr Vec3 kRowFrom{10.008f, 3.499f, -2.022f}, kRowFromEuler{0, -50, 0}, kRowTo{10.168f, 3.449838f, -1.139252f};
constexpr float kRowFromScale = 0.3f, kRowTime = 0.7f, kIdleAfter = 0.3f;

}  // namespace

// The lucky cat, whose paws are pressed in turn, each swinging up and back.
class R112ShikakeManekiNeko : public PressSequenceUnit {
protected:
    // The two turns run one after the other, 0.3 seconds in all. An unknown button number throws
    // at the lookup.
    Tween StartMotion(int button) override {
        NodeRef paw = m_ButtonObj.at(button);
        return Sequence()
            .Append(Animate(paw).TurnBy(kPawSwing, kPawSwingTime))
            .Append(Animate(paw).TurnBy(-kPawSwing, kPawSwingTime));
    }
};
DOORS_UNIT(R112ShikakeManekiNeko, PressSequenceUnit,
           kind.LeftRight().LeftRightPaths().Tag("m_TagName").Answer("m_Ango", 7).HintList(1));

// The mouse behind the side counter: it brings out the row of sushi, and then holds out the counter key.
class R112CharaNezumi : public Component {
public:
    Template m_AnimeShikakeSushiPrefab;
    NodeRef m_KeyObj;

    // Poses the mouse from saved events. From the solving of the row until the key is taken it
    // stands holding the key; before and after that it idles with the key hidden. It also fetches
    // the animator, so it has to run before any of the triggers below.
    void InitProc() {
        m_Animator = Get<Animator>();
        bool holding = Between(kSushiRowSolved, kCounterKeyTaken);
        m_Animator->Play(holding ? "toridasuIdle" : "idle");
        m_KeyObj->SetActive(holding);
    }
    void ToridasuShikakeSushi() { m_Animator->SetTrigger("toridasu"); }
    void ToridasuKey() { m_Animator->SetTrigger("toridasuKey"); }
    // Goes back to idle by a trigger from the current pose, where InitProc plays the state
    // directly.
    void UnDispKey() {
        m_KeyObj->Hide();
        m_Animator->SetTrigger("idle");
    }
    void AnimationEventDispItem();
    void AnimationEventDispKey() { m_KeyObj->Show(); }

private:
    Ref<Animator> m_Animator;
    NodeRef m_AnimeShikakeSushiObj;
};
DOORS_COMPONENT(R112CharaNezumi, FIELDS(m_AnimeShikakeSushiPrefab, m_KeyObj),
                OPERATIONS(InitProc, ToridasuShikakeSushi, ToridasuKey, UnDispKey, AnimationEventDispItem,
                           AnimationEventDispKey));

// Brings out a temporary copy of the row, flies it to its place and there swaps it for the lasting
// one. A copy left from an earlier call is destroyed first, so two are not in flight together.
void R112CharaNezumi::AnimationEventDispItem() {
    if (m_AnimeShikakeSushiObj) m_AnimeShikakeSushiObj->Destroy();
    NodeRef row = InstantiateAtOrigin(m_AnimeShikakeSushiPrefab, FindTagged(tag::kRoomController));
    m_AnimeShikakeSushiObj = row;
    row->SetPosition(kRowFrom);
    row->SetEuler(kRowFromEuler);
    row->SetScale(kRowFromScale);
    // The move, turn and growth start together and last equally long, so the callback on the move
    // finds the other two at their end as well.
    Sequence()
        .Append(Animate(row)
                    .MoveTo(kRowTo, kRowTime)
                    .Easing(Ease::Linear)
                    .Then(this,
                          [this] {
                              // Scheduled on the mouse and not on the copy, which is destroyed two
                              // lines below.
                              After(kIdleAfter, [this] { m_Animator->SetTrigger("idle"); });
                              // The lasting row appears in the same step in which the copy goes,
                              // so the sushi do not vanish in between.
                              RoomObject(kSushiRowPath)->Send("DispShikakeSushi");
                              m_AnimeShikakeSushiObj->Destroy();
                              m_AnimeShikakeSushiObj = {};
                              GoToScreen(kSushiRowScreen);
                          }))
        .Join(Animate(row).TurnBy({0, 50, 0}, kRowTime).Easing(Ease::Linear))
        .Join(Animate(row).ScaleTo(1, kRowTime).Easing(Ease::Linear));
}

// A fish that swims between the two ends of the tank at random heights, speeds and pauses, for as long as the room
// is loaded.
class R112Sakana : public Component {
public:
    float m_MoveHidariHaniFromX = 0, m_MoveHidariHaniToX = 0, m_MoveHidariHaniFromY = 0, m_MoveHidariHaniToY = 0;
    float m_MoveMigiHaniFromX = 0, m_MoveMigiHaniToX = 0, m_MoveMigiHaniFromY = 0, m_MoveMigiHaniToY = 0;
    float m_MoveTimeFrom = 1, m_MoveTimeTo = 1, m_WaitTimeFrom = 0, m_WaitTimeTo = 0;

private:
    // An equal or reversed pair yields its first value, so the defaults mean no pause and a swim
    // of one second. Inside this class the name hides the Between that the mouse uses on events.
    static float Between(float from, float to) { return from >= to ? from : RandomFloat(from, to); }

    void Start() override { RunAmbient(CoSwim()); }
    // Each round pauses, picks a point in the range at the other end, faces it, swims there and
    // flips the side. The flag tells the end that the fish is at, so while it is true the next
    // target comes from the Migi fields.
    Routine CoSwim() {
        m_OnHidariSakana = true;
        for (;;) {
            m_OnWait = true;
            m_WaitTime = Between(m_WaitTimeFrom, m_WaitTimeTo);
            co_await Seconds(m_WaitTime);
            m_OnWait = false;
            // Starting from the current position keeps z; just x and y are drawn anew.
            Vec3 at = GetNode().Position();
            if (m_OnHidariSakana) {
                at.x = Between(m_MoveMigiHaniFromX, m_MoveMigiHaniToX);
                at.y = Between(m_MoveMigiHaniFromY, m_MoveMigiHaniToY);
                GetNode().SetEuler(Vec3(0));
            } else {
                at.x = Between(m_MoveHidariHaniFromX, m_MoveHidariHaniToX);
                at.y = Between(m_MoveHidariHaniFromY, m_MoveHidariHaniToY);
                GetNode().SetEuler({0, 180, 0});
            }
            float time = Between(m_MoveTimeFrom, m_MoveTimeTo);
            // The tween is not awaited itself. The routine sleeps for the same time, so the next
            // round begins as the fish arrives. The time is drawn without regard to distance, so a
            // longer way means a faster fish.
            Animate(GetNode()).MoveTo(at, time);
            co_await Seconds(time);
            m_OnHidariSakana = !m_OnHidariSakana;
        }
    }

    float m_WaitTime = 0;
    bool m_OnHidariSakana = true, m_OnWait = true;
};
DOORS_COMPONENT(R112Sakana, FIELDS(m_MoveHidariHaniFromX, m_MoveHidariHaniToX, m_MoveHidariHaniFromY,
                                   m_MoveHidariHaniToY, m_MoveMigiHaniFromX, m_MoveMigiHaniToX, m_MoveMigiHaniFromY,
                                   m_MoveMigiHaniToY, m_MoveTimeFrom, m_MoveTimeTo, m_WaitTimeFrom, m_WaitTimeTo));

}  // namespace doors::r112
