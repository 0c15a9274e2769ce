/*
 * Keeps a Bullet world in step with the nodes of the scene. Components join the shared space
 * through Add, which copies the node's pose into a new body and returns an id. StepTo then writes
 * the poses of moving bodies back to their nodes, while surfaces keep the pose they joined with.
 * Joining waits for Start, and disabling removes the body, so a later enable begins again at rest
 * from the node's pose. The simulation is driven by FixedUpdate of the moving bodies: the first to
 * ask in a fixed step moves them all.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/per_world.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace doors {

namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, Quat takes it first.
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Below these a body counts as still; after two seconds still it sleeps.
constexpr float kStillSpeed = 0.02f, kStillTurn = 0.05f;

}  // namespace

// One dynamics world for each World, made by the first body or surface that needs it.
class PhysicsSpace {
public:
    PhysicsSpace()
        : m_Dispatcher(&m_Configuration), m_World(&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration) {
        m_World.setGravity({0, -9.81f, 0});
        // A fixed order of solving: the same scene always solves the same way.
        m_World.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    }
    // The bodies are destroyed before m_World, so they have to leave it while both still stand.
    ~PhysicsSpace() {
        for (auto& entry : m_Bodies)
            if (entry.body) m_World.removeRigidBody(entry.body.get());
    }

    int Add(Node& node, Vec3 size, Vec3 center, float mass, float friction, float restitution) {
        Entry entry;
        Vec3 scale = node.WorldScale();
        // Bullet wants half extents, which must not be negative even if the node is mirrored: size
        // 2 at scale -0.5 gives 0.5.
        entry.shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
        entry.center = center * scale;
        btVector3 inertia(0, 0, 0);
        // Bullet treats mass 0 as static, and such a body needs no inertia.
        if (mass > 0) entry.shape->calculateLocalInertia(mass, inertia);
        // There is no motion state: Place and StepTo carry the poses across themselves.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.shape.get(), inertia);
        info.m_friction = friction;
        info.m_restitution = restitution;
        info.m_linearDamping = 0.05f;
        info.m_angularDamping = 0.2f;
        entry.body = std::make_unique<btRigidBody>(info);
        entry.body->setSleepingThresholds(kStillSpeed, kStillTurn);
        entry.node = &node;
        entry.dynamic = mass > 0;
        // Placed before it joins, so that the broadphase gets its bounds in the right spot.
        Place(entry);
        m_World.addRigidBody(entry.body.get());
        m_Bodies.push_back(std::move(entry));
        return static_cast<int>(m_Bodies.size()) - 1;
    }

    // The slot stays behind empty, because ids are indexes and erasing it would shift the later
    // ones. Removing the same id twice does nothing.
    void Remove(int id) {
        Entry& entry = m_Bodies.at(id);
        if (!entry.body) return;
        m_World.removeRigidBody(entry.body.get());
        entry = {};
    }

    btRigidBody& Body(int id) { return *m_Bodies.at(id).body; }

    void Place(int id) { Place(m_Bodies.at(id)); }

    // Steps once for each fixed step of the world, whichever body asks first.
    void StepTo(long fixedStep) {
        if (fixedStep == m_LastStep) return;
        m_LastStep = fixedStep;
        // With 0 substeps Bullet takes one step of exactly the given length and carries no time
        // over.
        m_World.stepSimulation(World::kFixedStep, 0, World::kFixedStep);
        for (Entry& entry : m_Bodies) {
            if (!entry.body || !entry.dynamic) continue;
            const btTransform& pose = entry.body->getWorldTransform();
            Quat rotation = FromBullet(pose.getRotation());
            entry.node->SetWorldRotation(rotation);
            // The body's origin is the middle of the box, so the turned offset is taken off to get
            // back to the node.
            entry.node->SetWorldPosition(FromBullet(pose.getOrigin()) - rotation * entry.center);
        }
    }

    void SetGravity(Vec3 gravity) { m_World.setGravity(ToBullet(gravity)); }

private:
    struct Entry {
        std::unique_ptr<btBoxShape> shape;
        std::unique_ptr<btRigidBody> body;
        // Not owned: the body has to be removed before its node goes.
        Node* node = nullptr;
        // From the node to the middle of the box, scaled but not yet turned.
        Vec3 center{0};
        bool dynamic = false;
    };

    static void Place(Entry& entry) {
        Quat rotation = entry.node->WorldRotation();
        btTransform pose(ToBullet(rotation), ToBullet(entry.node->WorldPosition() + rotation * entry.center));
        entry.body->setWorldTransform(pose);
        entry.body->setLinearVelocity({0, 0, 0});
        entry.body->setAngularVelocity({0, 0, 0});
        entry.body->clearForces();
        entry.body->activate(true);
    }

    // m_World keeps pointers to the four members before it, so they must be built first and
    // destroyed after it.
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher;
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World;
    std::vector<Entry> m_Bodies;
    long m_LastStep = -1;
};

namespace {

std::shared_ptr<PhysicsSpace>& SpaceSlot() {
    static std::shared_ptr<PhysicsSpace>& space = PerWorld<std::shared_ptr<PhysicsSpace>>();
    return space;
}

// Made on first use. Components share ownership, so the space lasts at least until the last of
// them lets go.
std::shared_ptr<PhysicsSpace> Space() {
    auto& space = SpaceSlot();
    if (!space) space = std::make_shared<PhysicsSpace>();
    return space;
}

}  // namespace

void SetGravity(Vec3 gravity) { Space()->SetGravity(gravity); }

// The first OnEnable comes before Start and does nothing; this call makes up for it.
void BoxCollider::Start() {
    m_Began = true;
    OnEnable();
}

void BoxCollider::OnEnable() {
    if (!m_Began || m_Id >= 0) return;
    m_Space = Space();
    // Mass 0 makes it static. Bullet multiplies the restitution of the two bodies that touch, so
    // the 0 here stops bounces off surfaces.
    m_Id = m_Space->Add(GetNode(), m_Size, m_Center, 0, m_Friction, 0);
}

void BoxCollider::OnDisable() {
    if (m_Space && m_Id >= 0) m_Space->Remove(m_Id);
    m_Id = -1;
    m_Space.reset();
}

void RigidBody::Start() {
    m_Began = true;
    Attach();
}

void RigidBody::OnEnable() {
    if (m_Began) Attach();
}

// Methods that need a body call this too, so an impulse works as soon as Start has begun. Before
// that, or while the component is not live, it is dropped.
bool RigidBody::Attach() {
    if (m_Id >= 0) return true;
    if (!m_Began || !IsLive()) return false;
    m_Space = Space();
    // Mass 0 would make the body static, so a small mass is the least it gets.
    m_Id = m_Space->Add(GetNode(), m_Size, Vec3(0), std::max(m_Mass, 1e-3f), m_Friction, m_Restitution);
    return true;
}

void RigidBody::OnDisable() {
    if (m_Space && m_Id >= 0) m_Space->Remove(m_Id);
    m_Id = -1;
    m_Space.reset();
}

void RigidBody::FixedUpdate() {
    if (Attach()) m_Space->StepTo(World::Current().FixedSteps());
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!Attach()) return;
    btRigidBody& body = m_Space->Body(m_Id);
    body.activate(true);
    body.applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Attach()) return;
    btRigidBody& body = m_Space->Body(m_Id);
    body.activate(true);
    body.setLinearVelocity(ToBullet(velocity));
    body.setAngularVelocity({0, 0, 0});
}

Vec3 RigidBody::Velocity() const { return m_Id < 0 ? Vec3(0) : FromBullet(m_Space->Body(m_Id).getLinearVelocity()); }

// Without a body there is nothing to wait for, so that counts as resting.
bool RigidBody::IsResting() const { return m_Id < 0 || !m_Space->Body(m_Id).isActive(); }

void RigidBody::Teleport() {
    if (Attach()) m_Space->Place(m_Id);
}

bool RigidBody::IsBusy() const { return !IsResting(); }

DOORS_COMPONENT(BoxCollider, FIELDS(m_Size, m_Center, m_Friction));
DOORS_COMPONENT(RigidBody, FIELDS(m_Size, m_Mass, m_Friction, m_Restitution));

}  // namespace doors
