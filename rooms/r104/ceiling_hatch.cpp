#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// The way to the attic: the hook is thrown up to the hatch's ring, and then pulls it open.
class R104ShikakeTenjoHiraki : public Component {
public:
    NodeRef m_TenjoHirakiObj, m_AnimeItemHookObj;
    SoundRef m_OpenTenjoHirakiSound, m_HookKakeruSound;

    void UseItemHook() {
        SaveEvent(kHookThrown);
        At({-2.16f, -4.23f, 5.73f}, {0, -119.03f, -38.9f}).ApplyTo(m_AnimeItemHookObj);
        m_AnimeItemHookObj->Show();
        Animate(m_AnimeItemHookObj).MoveTo({-0.07f, -0.4f, 2.43f}, 0.5f).Then(this, [this] {
            PlayOwnSound(Get<AudioSource>(), m_HookKakeruSound);
            GoToScreen(kHookedScreen);
        });
    }

    void OpenTenjoHiraki() {
        After(0.3f, [this] { m_AnimeItemHookObj->Hide(); });
        PlayOwnSound(Get<AudioSource>(), m_OpenTenjoHirakiSound);
        Animate(m_AnimeItemHookObj).TurnBy({0, 0, 21.7f}, 1);
        Animate(m_TenjoHirakiObj).TurnBy(kOpen, 1).Then(this, [] { GoToScreen(kOpenScreen); });
    }

private:
    static constexpr Vec3 kOpen{90, 0, 0};
    static constexpr int kHookedScreen = 512, kOpenScreen = 513;

    void OnCreate() override {
        m_AnimeItemHookObj->Hide();
        if (Once(kHookThrown)) m_TenjoHirakiObj->SetEuler(kOpen);
    }
};
DOORS_COMPONENT(R104ShikakeTenjoHiraki,
                FIELDS(m_TenjoHirakiObj, m_AnimeItemHookObj, m_OpenTenjoHirakiSound, m_HookKakeruSound),
                OPERATIONS(UseItemHook, OpenTenjoHiraki));

}  // namespace doors
