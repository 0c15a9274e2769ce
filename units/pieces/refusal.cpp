/*
 * Plays the signs of a refused entry. Show adds the lock sound to ShakeOK, while Rattle shakes
 * another part instead. The tweens are kept so that a new refusal can first bring the last one to
 * its end. Rattle and ShakeOK share m_Shake, so either ends the other's shake.
 */
#include "units/pieces/refusal.h"

#include "core/common/sound.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/guard.h"

namespace doors {
namespace {

constexpr float kShake = 26, kShakeTime = 0.6f, kRattleTurn = 12, kRattleTime = 0.35f;
constexpr int kShakes = 6;
constexpr Color kBlush{0.86f, 0.27f, 0.24f, 1};

}  // namespace

void Refusal::Show(const NodeRef& buttons) {
    PlaySound("PlayLockKeySound");
    ShakeOK(buttons);
}

void Refusal::ShakeOK(const NodeRef& buttons) {
    NodeRef ok = buttons ? buttons->TryFind("OKButton") : NodeRef{};
    if (!ok) return;
    // Both are completed before anything is read or started. Otherwise the colour taken as rest
    // below could be a half-faded blush, and the button would keep it.
    if (m_Shake.IsPlaying()) m_Shake.Complete();
    if (m_Blush.IsPlaying()) m_Blush.Complete();
    AmbientScope unheeded(true);
    m_Shake = Animate(ok).PunchPosition({kShake, 0, 0}, kShakeTime, kShakes, 1);
    NodeRef plate = ok->TryFind("Image");
    if (Ref<Image> image = plate ? plate->TryGet<Image>() : nullptr) {
        Color rest = image->color;
        // The blush is there at once and then fades back to the plate's own colour over the time
        // of the shake.
        image->color = kBlush;
        m_Blush = Animate(plate).ColorTo(rest, kShakeTime);
    }
}

void Refusal::Rattle(const NodeRef& part) {
    PlaySound("PlayLockKeySound");
    // The sound has played by now, so a missing part still gives an audible refusal.
    if (!part) return;
    if (m_Shake.IsPlaying()) m_Shake.Complete();
    AmbientScope unheeded(true);
    m_Shake = Animate(part).PunchRotation({0, 0, kRattleTurn}, kRattleTime, kShakes, 1);
}

}  // namespace doors
