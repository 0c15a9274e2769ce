#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

// The padlock that tells the player that a puzzle is at hand, and springs open when it is solved.
class LockImageObj : public Component {
public:
    PictureRef m_LockSprite, m_UnLockSprite;

    void LockKey() {
        Animate(GetNode()).KillAll();
        GetNode().SetScale(1);
        m_LockImage->picture = m_LockSprite;
    }
    // A solved lock holds the player for a moment before what it opens is shown; the padlock springs for as long, so
    // that the wait is seen to be the lock's answer.
    void UnlockKeyNoSound() {
        m_LockImage->picture = m_UnLockSprite;
        Animate(GetNode()).KillAll();
        GetNode().SetScale(1);
        Animate(GetNode()).PunchScale(Vec3(0.4f), kSpringSeconds, 5, 0.6f);
    }
    void UnlockKey() {
        UnlockKeyNoSound();
        PlayUnlockSound();
    }
    void PlayUnlockSound() { PlayOwnSound(m_AudioSource); }

private:
    // As long as a unit waits after its success.
    static constexpr float kSpringSeconds = 1;

    void OnCreate() override {
        m_LockImage = Find("Image")->Get<Image>();
        m_AudioSource = Get<AudioSource>();
    }

    Ref<Image> m_LockImage;
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(LockImageObj, FIELDS(m_LockSprite, m_UnLockSprite),
                OPERATIONS(LockKey, UnlockKey, UnlockKeyNoSound, PlayUnlockSound));

}  // namespace doors
