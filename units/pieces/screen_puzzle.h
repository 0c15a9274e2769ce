#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace doors {

// A room's own puzzle on a screen that is not a unit, such as a board game or a row of figures that the room's
// objects keep: it says what stands entered, one number an element, so that a walkthrough can play it from any state.
class ScreenPuzzle : public Component {
public:
    virtual std::vector<int> Entry() const = 0;

protected:
    ScreenPuzzle() = default;
};

}  // namespace doors
