#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

//   Animate(door).TurnTo({0, 110, 0}, 0.8f).Delay(0.5f).Then(this, [this] { Enter(); });
//   Sequence().Append(Animate(key).MoveTo(lock, 1)).Pause(0.2f).Append(Animate(key).TurnBy({0, 0, -90}, 0.2f));
//
// A tween plays from the frame in which it is made, whether or not its handle is kept, and reads its start values
// when its delay is over. It belongs to its target, hidden or not, and ends silently with it.
namespace doors {

enum class Ease { OutQuad, Linear, InQuad, OutSine, InOutSine, OutBack };

float Eased(Ease ease, float progress);

struct TweenState;

// A handle. An empty one, or one whose tween has ended, ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class LoopType { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    Tween& Delay(float seconds);
    Tween& Easing(Ease ease);
    // Plays `times` times in all. The delay comes only before the first.
    Tween& Loop(int times = kForever, LoopType type = LoopType::Restart);
    // When the delay is over.
    Tween& OnStart(Ref<Object> owner, std::function<void()> code);
    // When the tween completes.
    Tween& Then(Ref<Object> owner, std::function<void()> code);

    bool IsPlaying() const;
    // Stops where it is, without completing.
    void Kill();
    // Jumps to the end, with every callback still due.
    void Complete();
    void Suspend();
    void Resume();
    // Goes back to the start values and plays again, even after it has ended.
    void Restart();

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> m_State;
};

// Tweens, and other sequences, one after another. It ends silently when the target of any step is gone.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const Tween& step);
    // Starts together with the step appended last.
    Sequence& Join(const Tween& step);
    Sequence& Pause(float seconds);
    Sequence& Call(Ref<Object> owner, std::function<void()> code);
};

// Makes the tweens of one node. Values are relative to its parent unless the name says World.
class Animate {
public:
    explicit Animate(NodeRef node) : m_Node(&*node) {}

    Tween MoveTo(Vec3 position, float seconds) const;
    Tween MoveTo(Axis axis, float value, float seconds) const;
    Tween MoveBy(Vec3 offset, float seconds) const;
    Tween MoveToWorld(Vec3 position, float seconds) const;
    Tween MoveToWorld(Axis axis, float value, float seconds) const;
    // From where it is through each point, at an even pace, in straight lines or on a curve.
    enum class Path { Straight, Curved };
    Tween MoveAlong(std::vector<Vec3> points, float seconds, Path path = Path::Straight) const;
    Tween MoveAlongWorld(std::vector<Vec3> points, float seconds, Path path = Path::Straight) const;

    // The shortest way.
    Tween TurnTo(Vec3 degrees, float seconds) const;
    Tween TurnToWorld(Vec3 degrees, float seconds) const;
    // Angle by angle, from the angles as they read (0..360) to these as they are given.
    Tween TurnAnglesTo(Vec3 degrees, float seconds) const;
    // About its own axes or the scene's, keeping sign and whole turns. Overlapping turns add up.
    Tween TurnBy(Vec3 degrees, float seconds) const;
    Tween TurnByWorld(Vec3 degrees, float seconds) const;

    Tween ScaleTo(Vec3 scale, float seconds) const;
    Tween ScaleTo(float scale, float seconds) const { return ScaleTo(Vec3(scale), seconds); }

    // Out by `amount` and back to rest. Elasticity, from 0 to 1, is how far it swings to the other side.
    Tween PunchScale(Vec3 amount, float seconds, int vibrations = 1, float elasticity = 0) const;
    Tween PunchPosition(Vec3 amount, float seconds, int vibrations = 1, float elasticity = 0) const;
    Tween PunchRotation(Vec3 degrees, float seconds, int vibrations = 1, float elasticity = 0) const;
    // A random tremble that dies away and ends at rest.
    Tween ShakePosition(Vec3 strength, float seconds, int vibrationsPerSecond = 10) const;
    Tween ShakeRotation(Vec3 degrees, float seconds, int vibrationsPerSecond = 10) const;

    // The colour, or only the alpha, of the node's image, text or mesh.
    Tween ColorTo(Color color, float seconds) const;
    Tween FadeTo(float alpha, float seconds) const;
    // The weight, from 0 to 100, of one blend shape of the node's mesh, from the weight that it has now.
    Tween BlendShapeTo(size_t index, float weight, float seconds) const;

    // Stops, or finishes at once, every tween and sequence that moves this node.
    void KillAll() const;
    void CompleteAll() const;

private:
    Node* m_Node;
};

// Tweens a member of `target`.
Tween AnimateValue(Ref<Object> target, float& member, float to, float seconds);
Tween AnimateValue(Ref<Object> target, Color& member, Color to, float seconds);
// Calls `apply` with each new value.
Tween AnimateValue(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);

}  // namespace doors
