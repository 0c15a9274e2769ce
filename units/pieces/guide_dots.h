#pragma once

#include "engine/canvas/canvas.h"

namespace doors {

// The row of dots that shows how much of a sequence has been entered.
class GuideDots {
public:
    // They are "GuideObj/checkImage1" and so on, below the unit.
    void Find(Node& unit, size_t count, Color filled, Color empty);
    // Fills the first `count` dots and empties the rest.
    void Show(size_t count) const;

private:
    std::vector<Ref<Image>> m_CheckImage;
    Color m_Filled, m_Empty;
};

}  // namespace doors
