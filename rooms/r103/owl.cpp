#include "core/core.h"
#include "engine/motion/animator.h"

namespace doors {

// The toy in the present. It dances round and round, and starts afresh for whoever comes to watch.
class R103Owl : public Component {
public:
    void WindUp() {
        PlaySound("PlayZenmaiSound");
        Get<Animator>()->BlendTo("Dance");
    }
};
DOORS_COMPONENT(R103Owl, OPERATIONS(WindUp));

}  // namespace doors
