/*
 * Judges a dial mark by mark against the wanted steps. m_SetAngoIndex trails m_AngoIndex by one
 * from the moment a step is recorded until the dial turns back.
 */
#include "units/pieces/safe_dial_judge.h"

#include <utility>

namespace doors {

// With the answer L3, R5: L1 passes, L3 is recorded, and L4 would clear the entry, as the dial ran
// on past the mark. R1 instead turns back, which lets the run catch up, so marks on the way to R5
// pass. After R5 any further step clears.
bool SafeDialJudge::Judge(char direction, const std::string& mark) {
    bool turnedBack = std::exchange(m_BeforeChar, direction) != direction;
    if (turnedBack && m_SetAngoIndex < m_AngoIndex) ++m_SetAngoIndex;

    if (!IsComplete() && m_Kaito[m_AngoIndex] == direction + mark) {
        ++m_AngoIndex;
    } else if (IsComplete() || m_SetAngoIndex < m_AngoIndex) {
        Clear();
        return false;
    }
    return true;
}

void SafeDialJudge::Clear() { m_AngoIndex = m_SetAngoIndex = 0; }

}  // namespace doors
