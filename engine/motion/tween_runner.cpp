/*
 * Plays tweens frame by frame: the runner's Tick moves the clock of a listed tween on, and Advance
 * turns that clock into cycles, callbacks and poses. A sequence passes its time down to its steps,
 * which are tweens with clocks of their own, so nested tweens are not ticked directly. A callback
 * may rewind the tween that is playing, so era is compared afterwards, and a changed value ends
 * the run.
 */
#include "engine/motion/tween_runner.h"

#include <ranges>

#include "engine/scene/guard.h"

namespace doors {

void TweenState::Advance(double to) {
    // Stored before any callback runs, so that a Rewind from one leaves the time at 0.
    time = to;
    double played = to - delay + kTimeSlack;
    if (ended || played < 0) return;
    unsigned myEra = era;
    if (!std::exchange(started, true)) {
        onStart();
        if (era != myEra) return;
        // The start values are read after onStart, so they include what that callback changed.
        if (begin) apply = begin();
    }

    bool forever = loops == Tween::kForever;
    // One long frame can finish several cycles. With delay 1, duration 0.5 and 3 loops, a jump to
    // 2.2 plays cycles 0 and 1 to their exact ends, then poses cycle 2 at 0.2.
    while (played >= duration * (cycle + 1)) {
        if (!PlayCycle(duration)) return;
        if (!forever && cycle + 1 >= loops) {
            // Set before the callback, which may restart the tween and so clear it again.
            ended = true;
            return onComplete();
        }
        ++cycle;
        if (loopType == Tween::LoopType::Restart) Pose(0);
        // Rewound steps read new start values and call back again. In a yoyo this waits until the
        // way back is done.
        if (loopType == Tween::LoopType::Restart || cycle % 2 == 0)
            for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
        // With no length every cycle is over at once and the loop would not end, so each call
        // plays just one.
        if (duration <= 0 && forever) return;
    }
    // The slack can end a cycle slightly early, which would make this difference negative.
    PlayCycle(std::max(to - delay - duration * cycle, 0.0));
}

// False if a callback killed or restarted this tween.
bool TweenState::PlayCycle(double at) {
    // The way back only poses, so the callbacks of the steps stay silent.
    if (loopType == Tween::LoopType::Yoyo && cycle % 2 == 1) {
        Pose(duration - at);
    } else if (begin) {
        Pose(at);
    } else {
        unsigned myEra = era;
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i].tween->Advance(at - steps[i].at);
            if (era != myEra) return false;
        }
    }
    return true;
}

// Steps that lie ahead go back to their start, last first; then the others are posed in order.
void TweenState::Pose(double at) {
    if (apply && target) apply(at >= duration ? 1.f : Eased(ease, static_cast<float>(std::max(at, 0.0) / duration)));
    for (const Step& step : steps | std::views::reverse)
        if (at < step.at + step.tween->delay) step.tween->Pose(-1);
    for (const Step& step : steps)
        if (at >= step.at + step.tween->delay) step.tween->Pose(at - step.at - step.tween->delay);
}

void TweenState::Rewind() {
    // Last first: where several steps move the same value, the start value of the earliest is
    // written last and stays.
    for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
    if (apply && target) apply(0);
    apply = {};
    time = cycle = 0;
    started = ended = false;
    ++era;
}

bool TweenState::HasLostTarget() const {
    if (begin) return !target;
    return std::ranges::any_of(steps,
                               [](const Step& step) { return !step.tween->ended && step.tween->HasLostTarget(); });
}

bool TweenState::Moves(const Object* object) const {
    return target.Get() == object ||
           std::ranges::any_of(steps, [object](const Step& step) { return step.tween->Moves(object); });
}

void TweenRunner::Add(const std::shared_ptr<TweenState>& tween) {
    tween->ambient = World::Current().ambient;
    if (!std::exchange(tween->listed, true)) m_Playing.push_back(tween);
}

void TweenRunner::Tick(float seconds) {
    // The count is taken beforehand, so tweens added by callbacks wait for the next tick. Such an
    // addition may move the list's storage, hence indexes and not iterators.
    for (size_t i = 0, count = m_Playing.size(); i < count; ++i) {
        TweenState& tween = *m_Playing[i];
        if (tween.nested) continue;
        // A tween that lost its target ends without onComplete.
        if (tween.HasLostTarget()) tween.ended = true;
        if (tween.ended || tween.suspended) continue;
        AmbientScope scope(tween.ambient || tween.loops == Tween::kForever);
        Guarded(tween.target.Get(), "a tween", [&] { tween.Advance(tween.time + seconds); });
    }
    // The test also updates listed, so that Add can list a dropped tween again.
    std::erase_if(m_Playing, [](const auto& tween) { return !(tween->listed = !tween->ended && !tween->nested); });
}

bool TweenRunner::IsBusy() const {
    return std::ranges::any_of(m_Playing, [](const auto& tween) {
        return !tween->ended && !tween->nested && !tween->suspended && !tween->ambient &&
               tween->loops != Tween::kForever;
    });
}

std::vector<Tween> TweenRunner::Moving(const Object* target) const {
    std::vector<Tween> found;
    for (const auto& tween : m_Playing)
        if (!tween->nested && tween->Moves(target)) found.emplace_back(tween);
    return found;
}

Tween MakeTween(Ref<Object> target, float seconds, std::function<TweenState::Apply()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    World::Current().Tweens().Add(state);
    return Tween(state);
}

}  // namespace doors
