#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// The way to the attic: the hook is thrown up to the hatch's ring, and then pulls it open.
class R104ShikakeTenjoHiraki : public Component {
public:
    Hinge m_TenjoHirakiObj;
    NodeRef m_AnimeItemHookObj;
    // Where the hook is thrown from, and where it catches the ring.
    Pose m_HookThrownFrom;
    Vec3 m_HookThrownTo{0};
    SoundRef m_OpenTenjoHirakiSound, m_HookKakeruSound;

    void UseItemHook() {
        SaveEvent(kHookThrown);
        m_HookThrownFrom.ApplyTo(m_AnimeItemHookObj);
        m_AnimeItemHookObj->Show();
        Animate(m_AnimeItemHookObj).MoveTo(m_HookThrownTo, 0.5f).Then(this, [this] {
            PlayOwnSound(Get<AudioSource>(), m_HookKakeruSound);
            GoToScreen(kHookedScreen);
        });
    }

    void OpenTenjoHiraki() {
        After(0.3f, [this] { m_AnimeItemHookObj->Hide(); });
        PlayOwnSound(Get<AudioSource>(), m_OpenTenjoHirakiSound);
        Animate(m_AnimeItemHookObj).TurnBy({0, 0, 21.7f}, 1);
        m_TenjoHirakiObj.TurnOpen(1).Then(this, [] { GoToScreen(kOpenScreen); });
    }

private:
    static constexpr int kHookedScreen = 512, kOpenScreen = 513;

    void OnCreate() override {
        m_AnimeItemHookObj->Hide();
        if (Once(kHookThrown)) m_TenjoHirakiObj.SetOpen(true);
    }
};
DOORS_COMPONENT(R104ShikakeTenjoHiraki,
                FIELDS(m_TenjoHirakiObj, m_AnimeItemHookObj, m_HookThrownFrom, m_HookThrownTo, m_OpenTenjoHirakiSound,
                       m_HookKakeruSound),
                OPERATIONS(UseItemHook, OpenTenjoHiraki));

}  // namespace doors
