// The clock whose hand the player turns in steps of an hour. It checks nothing: a lock elsewhere reads the letters.
#include "core/core.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

namespace {

constexpr float kStep = 30, kStepTime = 0.1f, kResetTime = 0.2f;

}  // namespace

class R106ShikakeTokei : public Component {
public:
    NodeRef m_TokeiHariObj;

    void TurnHariR(Callback done) { Turn(kStep, kStepTime, std::move(done)); }
    void TurnHariL(Callback done) { Turn(-kStep, kStepTime, std::move(done)); }
    void ResetHari(Callback done) {
        PlayTapSound();
        float angle = m_TokeiHariObj->Euler().z;
        if (angle == 0) {
            done();
            return;
        }
        Animate(m_TokeiHariObj).TurnBy({0, 0, -angle}, kResetTime).Then(this, [done] { done(); });
    }
    static void PlayTapSound() { PlaySound("PlayButtonTapSound"); }

private:
    void Turn(float degrees, float seconds, Callback done) {
        PlayTapSound();
        Animate(m_TokeiHariObj).TurnBy({0, 0, degrees}, seconds).Then(this, [done] { done(); });
    }
};
DOORS_COMPONENT(R106ShikakeTokei, FIELDS(m_TokeiHariObj));

// The clock's three buttons. Each waits for the hand to stop before it takes another tap.
class R106ShikakeTokeiScreen : public Component {
public:
    void OnRButton() { Press(&R106ShikakeTokei::TurnHariR); }
    void OnLButton() { Press(&R106ShikakeTokei::TurnHariL); }
    void OnResetButton() { Press(&R106ShikakeTokei::ResetHari); }

private:
    void Start() override { m_ShikakeTokei = RoomObject(kClockPath)->Get<R106ShikakeTokei>(); }
    void Press(void (R106ShikakeTokei::*turn)(Callback)) {
        if (std::exchange(m_OnButton, true)) return;
        ((*m_ShikakeTokei).*turn)({this, [this] { m_OnButton = false; }});
    }

    Ref<R106ShikakeTokei> m_ShikakeTokei;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R106ShikakeTokeiScreen, OPERATIONS(OnRButton, OnLButton, OnResetButton));

}  // namespace doors
