#pragma once

#include "engine/motion/tween.h"

namespace doors {

// A single tween, or a sequence of them.
struct TweenState {
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };
    // Sets the target to a point of the way, from 0 to 1.
    using Apply = std::function<void(float)>;

    // Reads the start values. Empty in a sequence, which has no target of its own either.
    std::function<Apply()> begin;
    Ref<Object> target;
    Apply apply;
    std::vector<Step> steps;
    double lastAppended = 0;

    double delay = 0, duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Tween::LoopType loopType = Tween::LoopType::Restart;
    Callback onStart, onComplete;

    double time = 0;
    int cycle = 0;
    // Counts kills and restarts, so that a run can tell that a callback has cut it short.
    unsigned era = 0;
    bool started = false, ended = false, suspended = false, nested = false, listed = false, ambient = false;

    double Length() const { return delay + duration * std::max(loops, 1); }
    // Plays on to `to`, which counts from the start of the delay.
    void Advance(double to);
    // Back to the start values, with no callbacks.
    void Rewind();
    bool HasLostTarget() const;
    bool Moves(const Object* object) const;

private:
    bool PlayCycle(double at);
    void Pose(double at);
};

class TweenRunner {
public:
    void Add(const std::shared_ptr<TweenState>& tween);
    void Tick(float seconds);
    bool IsBusy() const;
    std::vector<Tween> Moving(const Object* target) const;

private:
    std::vector<std::shared_ptr<TweenState>> m_Playing;
};

Tween MakeTween(Ref<Object> target, float seconds, std::function<TweenState::Apply()> begin);

}  // namespace doors
