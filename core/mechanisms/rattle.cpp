#include "core/core.h"
#include "engine/scene/guard.h"

namespace doors {

// On a thing of the room that cannot be used, or not yet: a tap makes it rattle and sound, so that the player sees
// that it was heard. It shakes by a move, a turn or a swell, and comes to rest where it stood; nobody waits for that,
// and a tap while it shakes is not heard.
class Rattle : public Component {
public:
    std::string m_SoundName = "PlayLockKeySound";
    // A sound of the room's own, the audio source of this node, plays in place of the shared effect.
    NodeRef m_SoundObj;
    // In its parent's space: metres, degrees, and a part of its size.
    Vec3 m_Move{0}, m_Turn{0};
    float m_Swell = 0;
    // A thing that is locked also says so: the padlock of a lock's screen shows for a moment.
    bool m_OnPadlock = false;

    void OnRattle() {
        if (m_Shaking.IsPlaying()) return;
        m_SoundObj ? PlayOwnSound(m_SoundObj->Get<AudioSource>()) : PlaySound(m_SoundName);
        AmbientScope unheeded(true);
        Animate part(GetNode());
        if (m_Turn != Vec3(0))
            m_Shaking = part.PunchRotation(m_Turn, kTime, kShakes, 1);
        else if (m_Swell != 0)
            m_Shaking = part.PunchScale(GetNode().Scale() * m_Swell, kTime, kShakes / 2, 1);
        else
            m_Shaking = part.PunchPosition(m_Move, kTime, kShakes, 1);
        if (m_OnPadlock) {
            DispLockImage(true);
            RunAmbient(HidePadlock(App::nowScreenNo, ++m_Taps));
        }
    }

private:
    static constexpr float kTime = 0.45f, kPadlockTime = 1.5f;
    static constexpr int kShakes = 6;

    // Unless the player has gone on, or tapped again.
    Routine HidePadlock(int screen, int tap) {
        co_await Seconds(kPadlockTime);
        if (App::nowScreenNo == screen && tap == m_Taps) DispLockImage(false);
    }

    Tween m_Shaking;
    int m_Taps = 0;
};
DOORS_COMPONENT(Rattle, FIELDS(m_SoundName, m_SoundObj, m_Move, m_Turn, m_Swell, m_OnPadlock), OPERATIONS(OnRattle));

}  // namespace doors
