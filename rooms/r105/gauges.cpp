#include "core/core.h"
#include "units/heights.h"
#include "units/kind.h"

namespace doors::r105 {

// The four gauges by the donut shelf. Each holds up to five marks, one more than the stock columns of four.
class R105ShikakeTakasa5 final : public HeightColumnUnit {
public:
    static constexpr int kMostMarks = 5;

private:
    int ValueCount() const override { return kMostMarks + 1; }
};

DOORS_UNIT(R105ShikakeTakasa5, HeightColumnUnit, kind.Buttons(4).Set(&UnitShikake::m_DisplayGroup, "GrpMemori"),
           kind.Numbered("m_Memori{}Obj", &HeightColumnUnit::m_Marks).Answer("m_Kaito").OneHint().Key("Takasa5"));

}  // namespace doors::r105
