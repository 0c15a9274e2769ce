/*
 * Holds the easing curves and the handles through which tweens are set up and controlled. Copies
 * of a handle share one TweenState, so a change made through one shows in all of them. A Sequence
 * is itself a tween, whose steps each carry a start time and whose duration grows as they are
 * added.
 */
#include "engine/motion/tween.h"

#include <numbers>

#include "engine/motion/tween_runner.h"
#include "engine/scene/world.h"

namespace doors {

float Eased(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>, kOvershoot = 1.7f;
    switch (ease) {
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InQuad: return t * t;
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        // Goes past the end and settles back: 0 at t = 0, about 1.09 at t = 0.5, and 1 at t = 1.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Ease::Linear: break;
    }
    return t;
}

Tween& Tween::Delay(float seconds) {
    if (m_State) m_State->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::Easing(Ease ease) {
    if (m_State) m_State->ease = ease;
    return *this;
}

Tween& Tween::Loop(int times, LoopType type) {
    if (m_State) {
        m_State->loops = times < 0 ? kForever : times;
        m_State->loopType = type;
    }
    return *this;
}

Tween& Tween::OnStart(Ref<Object> owner, std::function<void()> code) {
    if (m_State) m_State->onStart = {std::move(owner), std::move(code)};
    return *this;
}

Tween& Tween::Then(Ref<Object> owner, std::function<void()> code) {
    if (m_State) m_State->onComplete = {std::move(owner), std::move(code)};
    return *this;
}

bool Tween::IsPlaying() const { return m_State && !m_State->ended && !m_State->suspended && !m_State->HasLostTarget(); }

void Tween::Kill() {
    if (!m_State) return;
    m_State->ended = true;
    ++m_State->era;
}

void Tween::Complete() {
    // A callback may put another tween in this handle.
    std::shared_ptr<TweenState> state = m_State;
    if (!state || state->HasLostTarget() || state->ended) return;
    // An endless tween has no last round, so the one now playing is made the last.
    if (state->loops == kForever) state->loops = state->cycle + 1;
    state->Advance(state->Length());
}

void Tween::Suspend() {
    if (m_State) m_State->suspended = true;
}

void Tween::Resume() {
    if (m_State) m_State->suspended = false;
}

void Tween::Restart() {
    if (!m_State) return;
    m_State->Rewind();
    m_State->suspended = false;
    World::Current().Tweens().Add(m_State);
}

Sequence::Sequence() : Tween(MakeTween({}, 0, {})) {}

Sequence& Sequence::Append(const Tween& step) {
    // The new step starts where the longest step so far ends. After an appended step of 1 second
    // and a joined one of 2, the next append starts at 2.
    m_State->lastAppended = m_State->duration;
    return Join(step);
}

Sequence& Sequence::Join(const Tween& step) {
    if (!step.m_State) return *this;
    step.m_State->nested = true;
    m_State->steps.push_back({m_State->lastAppended, step.m_State});
    // The step's length is read once, here, so changing the step afterwards does not move the
    // steps that follow.
    m_State->duration = std::max(m_State->duration, m_State->lastAppended + step.m_State->Length());
    return *this;
}

Sequence& Sequence::Pause(float seconds) { return Append(MakeTween({}, seconds, {})); }

Sequence& Sequence::Call(Ref<Object> owner, std::function<void()> code) {
    // The code hangs on the completion of a step with no duration, so it takes up no time in the
    // sequence.
    return Append(MakeTween({}, 0, {}).Then(std::move(owner), std::move(code)));
}

}  // namespace doors
