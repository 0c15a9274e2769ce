#pragma once

#include "engine/canvas/canvas.h"

namespace doors {

// The row of dots that shows how much of a sequence has been entered. A dot may also show which key filled it: it
// then holds a picture of each key, "Key1" and so on, of which it shows the one pressed.
class GuideDots {
public:
    // They are "GuideObj/checkImage1" and so on, below the unit.
    void Find(Node& unit, size_t count, Color filled, Color empty);
    // Fills the first `count` dots and empties the rest.
    void Show(size_t count) const;
    // Fills a dot for each key number other than 0, from 1, and shows that key in it.
    void Show(const std::vector<int>& keys) const;

private:
    std::vector<Ref<Image>> m_CheckImage;
    std::vector<std::vector<NodeRef>> m_KeyImage;
    Color m_Filled, m_Empty;
};

}  // namespace doors
