// The kinds of tween. Each gives MakeTween a function that reads the start values and returns the motion.
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/spline.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/world.h"

namespace doors {
namespace {

// A vector of a node that can be read and written.
struct Property {
    // Pointers to a getter and its setter, so that one set of helpers can drive position, angles
    // or scale alike.
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property kEuler{&Node::Euler, &Node::SetEuler};
constexpr Property kScale{&Node::Scale, &Node::SetScale};

// `plan` takes the start value and returns the value at each point of the way.
template <class Plan>
Tween Drive(Node* node, Property property, float seconds, Plan plan) {
    // The start value is read when this function runs, not when the tween is made. All is captured
    // by value, since the motion outlives this call.
    return MakeTween(node, seconds, [=]() -> TweenState::Apply {
        return [=, valueAt = plan((node->*property.get)())](float t) { (node->*property.set)(valueAt(t)); };
    });
}

Tween DriveTo(Node* node, Property property, Vec3 to, float seconds) {
    // glm::mix does not clamp, so a `t` beyond 1 carries the value past `to`.
    return Drive(node, property, seconds, [to](Vec3 from) { return [=](float t) { return glm::mix(from, to, t); }; });
}

Tween DriveAxis(Node* node, Property property, Axis axis, float to, float seconds) {
    int index = static_cast<int>(axis);
    return Drive(node, property, seconds, [=](Vec3 from) {
        return [=](float t) {
            // Reads the vector afresh each time and replaces one component, so that tweens of x
            // and y can run on one node together without undoing each other.
            Vec3 value = (node->*property.get)();
            value[index] = std::lerp(from[index], to, t);
            return value;
        };
    });
}

// Cuts each stretch between two points into 12 pieces; at either end the missing neighbour is the
// end point itself. Three points become 25. There must be at least one point, or the count below
// wraps around; DriveAlong sees to that by putting the start value first.
std::vector<Vec3> Rounded(const std::vector<Vec3>& points) {
    constexpr int kPieces = 12;
    std::vector<Vec3> curve;
    for (size_t i = 0, last = points.size() - 1; i < last; ++i)
        for (int piece = 0; piece < kPieces; ++piece)
            curve.push_back(SplinePoint(points[i ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)],
                                        static_cast<float>(piece) / kPieces));
    // The loop stops one piece short of the last point, so it is added here, exactly.
    curve.push_back(points.back());
    return curve;
}

Tween DriveAlong(Node* node, Property property, std::vector<Vec3> through, float seconds, Animate::Path path) {
    return Drive(node, property, seconds, [=](Vec3 from) {
        std::vector<Vec3> points = through;
        points.insert(points.begin(), from);
        if (path == Animate::Path::Curved) points = Rounded(points);
        // The length of the way up to each point, so that the speed depends on distance and not on
        // how the points are spaced.
        std::vector<float> reach{0};
        for (size_t i = 1; i < points.size(); ++i) reach.push_back(reach.back() + distance(points[i - 1], points[i]));
        return [points, reach](float t) {
            // With `gone` at least 0, the search below always passes the first entry, so `next -
            // 1` is a valid index.
            float gone = std::max(t, 0.f) * reach.back();
            // For lengths 0, 3 and 4, a `t` of 0.5 has gone 2, which is two thirds of the way from
            // the first point to the second. The entry found is strictly greater than `gone`, so
            // even with repeated points the divisor is never 0.
            size_t next = std::ranges::upper_bound(reach, gone) - reach.begin();
            // Reached at the end, beyond it, and at once if the whole way has no length.
            if (next == reach.size()) return points.back();
            return glm::mix(points[next - 1], points[next], (gone - reach[next - 1]) / (reach[next] - reach[next - 1]));
        };
    });
}

// Passes through each offset from the start value in turn, and ends where it began.
Tween Swing(Node* node, Property property, std::vector<Vec3> offsets, float seconds) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    auto plan = [offsets](Vec3 rest) {
        return [=](float t) {
            // Each leg takes the same time. Two offsets make three legs, and a `t` of 0.5 is
            // halfway through the second.
            float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
            // At `t` 1 this stays on the last leg and finishes it, where the next index would be
            // past the end.
            size_t from = std::min(static_cast<size_t>(place), offsets.size() - 2);
            float part = Eased(Ease::OutQuad, place - static_cast<float>(from));
            return rest + glm::mix(offsets[from], offsets[from + 1], part);
        };
    };
    // Each leg is eased on its own already; easing the whole as well would make the legs uneven in
    // time.
    return Drive(node, property, seconds, plan).Easing(Ease::Linear);
}

std::vector<Vec3> PunchOffsets(Vec3 amount, int vibrations, float elasticity) {
    std::vector<Vec3> offsets;
    // Every second offset goes the other way, scaled by the elasticity, while all shrink toward 0.
    // Four vibrations at elasticity 0.5 give the factors 1, -0.375, 0.5 and -0.125. A count below
    // 1 is taken as 1.
    for (int i = 0, count = std::max(vibrations, 1); i < count; ++i)
        offsets.push_back(amount * (i % 2 ? -elasticity : 1.f) * (static_cast<float>(count - i) / count));
    return offsets;
}

std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, int vibrationsPerSecond) {
    // The product is cut to a whole number: half a second at 10 a second makes five offsets, with
    // the factors 1, -0.8, 0.6, -0.4 and 0.2.
    std::vector<Vec3> offsets = PunchOffsets(strength, static_cast<int>(seconds * vibrationsPerSecond), 1);
    // A factor for each axis takes the shake off the straight line that a punch keeps to. They are
    // drawn once, when the tween is made.
    for (Vec3& offset : offsets) offset *= Vec3{RandomFloat(0.3f, 1), RandomFloat(0.3f, 1), RandomFloat(0.3f, 1)};
    return offsets;
}

Tween TurnShortestWay(Node* node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 degrees, float seconds) {
    return MakeTween(node, seconds, [=]() -> TweenState::Apply {
        // glm::slerp takes the shorter arc, so a turn from 0 to 270 degrees goes back by 90. At
        // the end the exact target is set, free of rounding.
        return [=, from = (node->*get)(), to = FromEuler(degrees)](float t) {
            (node->*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
        };
    });
}

// `turn` gets the part of the whole turn that was made before this frame, and the part that is due now.
template <class Turn>
Tween TurnInIncrements(Node* node, Vec3 degrees, float seconds, Turn turn) {
    return MakeTween(node, seconds, [=]() -> TweenState::Apply {
        // `made` lives in the motion itself and starts as no turn at all, hence `mutable`.
        return [=, made = Quat(1, 0, 0, 0)](float t) mutable {
            // Scales the angles instead of blending rotations, so that 720 degrees really makes
            // two turns: a quarter of the way is 180.
            Quat due = FromEuler(degrees * t);
            turn(std::exchange(made, due), due);
        };
    });
}

}  // namespace

Tween Animate::MoveTo(Vec3 position, float seconds) const { return DriveTo(m_Node, kPosition, position, seconds); }

Tween Animate::MoveTo(Axis axis, float value, float seconds) const {
    return DriveAxis(m_Node, kPosition, axis, value, seconds);
}

Tween Animate::MoveBy(Vec3 offset, float seconds) const {
    // Counts from the start value, so other changes to the position meanwhile are overwritten.
    return Drive(m_Node, kPosition, seconds, [=](Vec3 from) { return [=](float t) { return from + offset * t; }; });
}

Tween Animate::MoveToWorld(Vec3 position, float seconds) const {
    return DriveTo(m_Node, kWorldPosition, position, seconds);
}

Tween Animate::MoveToWorld(Axis axis, float value, float seconds) const {
    return DriveAxis(m_Node, kWorldPosition, axis, value, seconds);
}

Tween Animate::MoveAlong(std::vector<Vec3> points, float seconds, Path path) const {
    return DriveAlong(m_Node, kPosition, std::move(points), seconds, path);
}

Tween Animate::MoveAlongWorld(std::vector<Vec3> points, float seconds, Path path) const {
    return DriveAlong(m_Node, kWorldPosition, std::move(points), seconds, path);
}

Tween Animate::TurnTo(Vec3 degrees, float seconds) const {
    return TurnShortestWay(m_Node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Animate::TurnToWorld(Vec3 degrees, float seconds) const {
    return TurnShortestWay(m_Node, &Node::WorldRotation, &Node::SetWorldRotation, degrees, seconds);
}

// Blends the angles as plain numbers: from 350 to 10 it turns back through 340 degrees, where
// TurnTo would go on by 20.
Tween Animate::TurnAnglesTo(Vec3 degrees, float seconds) const { return DriveTo(m_Node, kEuler, degrees, seconds); }

Tween Animate::TurnBy(Vec3 degrees, float seconds) const {
    return TurnInIncrements(m_Node, degrees, seconds, [node = m_Node](Quat made, Quat due) {
        // Undoing `made` and then applying `due` leaves this frame's share, such as 15 degrees
        // between 30 and 45. Multiplied on the right it turns about the node's own axes, and
        // whatever else turned the node is kept.
        node->SetRotation(glm::normalize(node->Rotation() * (glm::conjugate(made) * due)));
    });
}

Tween Animate::TurnByWorld(Vec3 degrees, float seconds) const {
    return TurnInIncrements(m_Node, degrees, seconds, [node = m_Node](Quat made, Quat due) {
        // On the left, the same share turns about the world's axes.
        node->SetWorldRotation(glm::normalize(due * glm::conjugate(made) * node->WorldRotation()));
    });
}

Tween Animate::ScaleTo(Vec3 scale, float seconds) const { return DriveTo(m_Node, kScale, scale, seconds); }

Tween Animate::PunchScale(Vec3 amount, float seconds, int vibrations, float elasticity) const {
    // The amount is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return Swing(m_Node, kScale, PunchOffsets(amount, vibrations, elasticity), seconds);
}

Tween Animate::PunchPosition(Vec3 amount, float seconds, int vibrations, float elasticity) const {
    return Swing(m_Node, kPosition, PunchOffsets(amount, vibrations, elasticity), seconds);
}

Tween Animate::PunchRotation(Vec3 degrees, float seconds, int vibrations, float elasticity) const {
    return Swing(m_Node, kEuler, PunchOffsets(degrees, vibrations, elasticity), seconds);
}

Tween Animate::ShakePosition(Vec3 strength, float seconds, int vibrationsPerSecond) const {
    return Swing(m_Node, kPosition, ShakeOffsets(strength, seconds, vibrationsPerSecond), seconds);
}

Tween Animate::ShakeRotation(Vec3 degrees, float seconds, int vibrationsPerSecond) const {
    return Swing(m_Node, kEuler, ShakeOffsets(degrees, seconds, vibrationsPerSecond), seconds);
}

Tween Animate::ColorTo(Color color, float seconds) const {
    return AnimateValue(m_Node, m_Node->Get<Tinted>()->color, color, seconds);
}

Tween Animate::FadeTo(float alpha, float seconds) const {
    // ColorTo writes alpha too, so the two would compete if they ran on one node together.
    return AnimateValue(m_Node, m_Node->Get<Tinted>()->color.a, alpha, seconds);
}

Tween Animate::BlendShapeTo(size_t index, float weight, float seconds) const {
    Ref<MeshRenderer> renderer = m_Node->Get<MeshRenderer>();
    // The starting weight is read now, at the call, and not when the motion is set up. The setter
    // limits each value to 0..100 and ignores a shape that the mesh lacks.
    return AnimateValue(renderer, renderer->GetBlendShapeWeight(index), weight, seconds,
                        [renderer, index](float value) { renderer->SetBlendShapeWeight(index, value); });
}

void Animate::KillAll() const {
    for (Tween& tween : World::Current().Tweens().Moving(m_Node)) tween.Kill();
}

void Animate::CompleteAll() const {
    for (Tween& tween : World::Current().Tweens().Moving(m_Node)) tween.Complete();
}

Tween AnimateValue(Ref<Object> target, float& member, float to, float seconds) {
    // Keeps a reference to `member`, which must therefore live for as long as the tween may write
    // to it.
    return MakeTween(std::move(target), seconds, [&member, to]() -> TweenState::Apply {
        return [&member, from = member, to](float t) { member = std::lerp(from, to, t); };
    });
}

Tween AnimateValue(Ref<Object> target, Color& member, Color to, float seconds) {
    return MakeTween(std::move(target), seconds, [&member, to]() -> TweenState::Apply {
        return [&member, from = member, to](float t) { member = Mix(from, to, t); };
    });
}

Tween AnimateValue(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
    // `from` is fixed by the caller, because a value behind a function cannot be read back here.
    return MakeTween(std::move(target), seconds,
                     [=]() -> TweenState::Apply { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

}  // namespace doors
