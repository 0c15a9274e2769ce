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
    int ValueCount() const override { return kStarHeightCount; }
    Vec3 GetMovePos(int star) const override { return m_StarPos.at(star).at(m_Input[star]); }
};
DOORS_UNIT(ShikakeTakasaR101, SlidingHeightUnit,
           kind.Buttons(kStarCount).Answer("m_Ango").OneHint().Key(PASS_KEY_TAKASA_OBJ4).Message(),
           kind.Set(&Self::m_ButtonPass, kStarPaths).Set(&Self::m_StartValue, 2), FIELDS(m_MoveScreenTime, m_StarPos));

}  // namespace doors::r101
