#include "engine/scene/guard.h"
#include "rooms/r101/poses.h"
#include "units/heights.h"
#include "units/kind.h"

namespace doors::r101 {

constexpr char PASS_KEY_TAKASA_OBJ4[] = "TakasaObj4";

// Four stars, each raised a step by its button and from the top back to the bottom. They start half way up.
class ShikakeTakasaR101 final : public SlidingHeightUnit {
public:
    // Where each star stands at each height; content gives it.
    std::array<std::array<Vec3, kStarHeightCount>, kStarCount> m_StarPos{};

private:
    static constexpr float kSwell = 1.45f, kShake = 0.03f, kTime = 0.5f;

    int ValueCount() const override { return kStarHeightCount; }
    Vec3 GetMovePos(int star) const override { return m_StarPos.at(star).at(m_Input[star]); }

    // A press is seen in a still as well as in motion: the star swells as it climbs, and shrinks back on its step.
    void OnPress(int star) override {
        SlidingHeightUnit::OnPress(star);
        Swell(star);
    }
    // A wrong answer shakes every star where it stands, beside the blushing OK. Like a swell, it starts at its widest.
    void ClearAngo() override {
        AmbientScope unheeded(true);
        for (int star = 0; star < kStarCount; ++star) {
            NodeRef part = m_ButtonObj[star];
            const Vec3 rest = GetMovePos(star);
            Animate(part).KillAll();
            part->SetScale(Vec3(1));
            part->SetPosition(rest + Vec3(kShake, 0, 0));
            Sequence swings;
            for (float share : {-0.7f, 0.45f, -0.2f, 0.f})
                swings.Append(Animate(part).MoveTo(rest + Vec3(kShake * share, 0, 0), kTime / 4));
        }
    }
    // The right answer swells them all at once, before the drawer opens.
    void Unlock() override {
        SlidingHeightUnit::Unlock();
        for (int star = 0; star < kStarCount; ++star) Swell(star);
    }
    // It starts at its largest, so that even the next frame shows it, and nobody waits for it to end.
    void Swell(int star) {
        AmbientScope unheeded(true);
        m_ButtonObj[star]->SetScale(Vec3(kSwell));
        Animate(m_ButtonObj[star]).ScaleTo(1.0f, kTime).Easing(Ease::InQuad);
    }
};
DOORS_UNIT(ShikakeTakasaR101, SlidingHeightUnit,
           kind.Buttons(kStarCount).Answer("m_Ango").OneHint().Key(PASS_KEY_TAKASA_OBJ4).Message(),
           kind.Set(&Self::m_ButtonPass, kStarPaths).Set(&Self::m_StartValue, 2), FIELDS(m_MoveScreenTime, m_StarPos));

}  // namespace doors::r101
