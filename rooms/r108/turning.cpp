/*
 * Steps the turning machine's angle downwards and sorts it into one of eight directions.
 */
#include "rooms/r108/turning.h"

namespace doors::r108 {

float TurnStep(float turnValue, float seconds) {
    const float turned = turnValue - kTurnSpeed * seconds;
    return turned <= -360 ? 0 : turned;
}

int HokoOf(float turnValue) {
    if (turnValue >= -22.5f || turnValue <= -337.5f) return 0;
    // At -100, direction 1 fails (-67.5) and 2 passes (-112.5).
    for (int direction = 1; direction < kDirections - 1; ++direction)
        if (turnValue >= -22.5f - 45.f * static_cast<float>(direction)) return direction;
    return kDirections - 1;
}

}  // namespace doors::r108
