#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace doors {

class PhysicsSpace;

// Solid boxes that fall under gravity, knock into each other and come to rest on still surfaces. The world steps them
// on its fixed step only, so that the same taps give the same poses in every run. Sizes are in the node's own units,
// centred on the node; the space works in world units, with gravity along world -y.

// A surface that never moves, such as a shelf or the floor.
class BoxCollider : public Component {
public:
    Vec3 m_Size{1};
    Vec3 m_Center{0};
    float m_Friction = 0.6f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PhysicsSpace> m_Space;
    int m_Id = -1;
    bool m_Began = false;
};

// A box that moves by itself once it is live, and writes its pose into its node after each fixed step.
class RigidBody : public Component {
public:
    Vec3 m_Size{1};
    float m_Mass = 1;
    float m_Friction = 0.6f;
    float m_Restitution = 0.1f;

    // In world axes and units; wakes the body.
    void AddImpulse(Vec3 impulse);
    void SetVelocity(Vec3 velocity);
    Vec3 Velocity() const;
    // True once the body has lain still long enough to stop moving.
    bool IsResting() const;
    // Takes the node's pose as it stands now, at rest.
    void Teleport();
    bool IsBusy() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override {}
    void FixedUpdate() override;
    // Joins the space, once the fields are set and the node is live.
    bool Attach();

    std::shared_ptr<PhysicsSpace> m_Space;
    int m_Id = -1;
    bool m_Began = false;
};

// The gravity of the present world's space, in world units per second squared.
void SetGravity(Vec3 gravity);

}  // namespace doors
