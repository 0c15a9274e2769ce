#pragma once

#include "engine/scene/component.h"

namespace doors {

// Emits small pictures or meshes that move, grow and fade.
class ParticleSystem : public Component {
public:
    // These three also act on the systems below this node.
    void Play();
    void Stop();
    // True while it emits, or any particle lives.
    bool IsAlive() const;
};

}  // namespace doors
