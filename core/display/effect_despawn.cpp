// Two ways for a pooled effect to go back to its pool when it is over.
#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "engine/scene/pool.h"

namespace doors {

static void Despawn(Component& effect) { ObjectPool::Named("Effect")->Despawn(effect.GetNode()); }

class FX_AutoDespawn : public Component {
public:
    void OnSpawned() { Run(CheckIfAlive()); }

private:
    Routine CheckIfAlive() {
        do {
            co_await Seconds(0.5f);
        } while (Get<ParticleSystem>()->IsAlive());
        Despawn(*this);
    }
};
DOORS_COMPONENT(FX_AutoDespawn, OPERATIONS(OnSpawned));

class FX_TimeDespawn : public Component {
public:
    float m_DespawnTime = 0;

    void OnSpawned() {
        After(m_DespawnTime, [this] { Despawn(*this); });
    }
};
DOORS_COMPONENT(FX_TimeDespawn, FIELDS(m_DespawnTime), OPERATIONS(OnSpawned));

}  // namespace doors
