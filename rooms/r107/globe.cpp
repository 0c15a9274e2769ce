// The globe's arrow, turned left and right like a safe's dial. It rests at the first mark, which is not at 0 degrees.
#include "core/core.h"
#include "engine/scene/guard.h"
#include "units/kind.h"
#include "units/safe_dial.h"

namespace doors {

class R107ShikakeChikyugi : public SafeDialUnit {
    void ShowStart(bool /*remembered*/) override {
        m_Input.at(0) = 0;
        Show(0);
    }

    // A turn past the mark loses what was entered: besides the OK's shake, the row of dots shakes and the lock's
    // refusal sounds, so that the player knows to start again from the first turn.
    void OnPress(int button) override {
        int had = Entry().at(1);
        SafeDialUnit::OnPress(button);
        if (had == 0 || Entry().at(1) != 0) return;
        PlaySound("PlayLockKeySound");
        NodeRef dots = GetNode().TryFind("GuideObj");
        if (!dots) return;
        if (m_Lost.IsPlaying()) m_Lost.Complete();
        AmbientScope unheeded(true);
        m_Lost = Animate(dots).PunchPosition({kShake, 0, 0}, kShakeTime, kShakes, 1);
    }

    static constexpr float kShake = 22, kShakeTime = 0.6f;
    static constexpr int kShakes = 6;
    Tween m_Lost;
};
DOORS_UNIT(R107ShikakeChikyugi, SafeDialUnit, kind.LeftRight().PathList().HintList(1).DeleteItem());

}  // namespace doors
