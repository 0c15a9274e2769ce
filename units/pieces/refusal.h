#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace doors {

// A refusal shows as well as sounds: the OK button shakes its head and blushes. Nobody has to wait for that to end,
// and a refusal that comes while the last one still shows starts it again from rest, so that it is seen too.
class Refusal {
public:
    // The lock sound, and the OK button among `buttons` shaken, if there is one.
    void Show(const NodeRef& buttons);
    // Only the sight of it: for an entry lost on the way, or a lock that makes its own sound.
    void ShakeOK(const NodeRef& buttons);
    // The lock sound, and a part that will not turn without its tool rattling where it sits.
    void Rattle(const NodeRef& part);

private:
    Tween m_Shake, m_Blush;
};

}  // namespace doors
