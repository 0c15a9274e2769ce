#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

// The padlock that tells the player that a puzzle is at hand, and springs open when it is solved.
class LockImageObj : public Component {
public:
    PictureRef m_LockSprite, m_UnLockSprite;

    void LockKey() { m_LockImage->picture = m_LockSprite; }
    void UnlockKeyNoSound() { m_LockImage->picture = m_UnLockSprite; }
    void UnlockKey() {
        UnlockKeyNoSound();
        PlayUnlockSound();
    }
    void PlayUnlockSound() { PlayOwnSound(m_AudioSource); }

private:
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
