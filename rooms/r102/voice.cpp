#include "core/core.h"

namespace doors {

// One thing that the robot or an animal says: the clip of the audio source beside it.
class R102Voice : public Component {
public:
    void Say() { PlayOwnSound(Get<AudioSource>()); }
};
DOORS_COMPONENT(R102Voice, OPERATIONS(Say));

}  // namespace doors
