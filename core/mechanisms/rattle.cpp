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
    // Metres in its parent's space, degrees about its own axes, and a part of its size.
    Vec3 m_Move{0}, m_Turn{0};
    float m_Swell = 0;
    // A thing that is locked also says so: the padlock of a lock's screen shows for a moment.
    bool m_OnPadlock = false;

    void OnRattle() {
        if (m_Shaking.IsPlaying()) return;
        m_SoundObj ? PlayOwnSound(m_SoundObj->Get<AudioSource>()) : PlaySound(m_SoundName);
        AmbientScope unheeded(true);
        Shake();
        if (m_OnPadlock) {
            DispLockImage(true);
            RunAmbient(HidePadlock(App::nowScreenNo, ++m_Taps));
        }
    }

private:
    static constexpr float kTime = 0.5f, kHold = 0.15f, kPadlockTime = 1.5f;
    static constexpr int kSwings = 5;

    // It starts at its widest, so that even the next frame shows it, and swings back to rest in smaller steps. A turn
    // goes by steps about its own axes: angles read back from a turned thing need not be those that were set, and a
    // tween between two such readings can swing it right round.
    void Shake() {
        Node& part = GetNode();
        const Vec3 position = part.Position(), scale = part.Scale();
        const Quat rotation = part.Rotation();
        auto share = [](int swing) {
            return swing == kSwings ? 0.f : (swing % 2 ? -1.f : 1.f) * float(kSwings - swing) / kSwings;
        };
        auto at = [&](int swing) {
            Animate to(part);
            if (m_Turn != Vec3(0)) return to.TurnBy(m_Turn * (share(swing) - share(swing - 1)), kTime / kSwings);
            if (m_Swell != 0) return to.ScaleTo(scale * (1 + m_Swell * share(swing)), kTime / kSwings);
            return to.MoveTo(position + m_Move * share(swing), kTime / kSwings);
        };
        if (m_Turn != Vec3(0))
            part.SetRotation(rotation * FromEuler(m_Turn));
        else if (m_Swell != 0)
            part.SetScale(scale * (1 + m_Swell));
        else
            part.SetPosition(position + m_Move);
        // It holds its widest for a moment, so that a still taken just after the tap shows it there.
        Sequence swings;
        swings.Pause(kHold);
        for (int swing = 1; swing <= kSwings; ++swing) swings.Append(at(swing));
        if (m_Turn != Vec3(0)) swings.Call(this, [this, rotation] { GetNode().SetRotation(rotation); });
        m_Shaking = swings;
    }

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
