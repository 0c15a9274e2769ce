#include "rooms/r107/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r107;

// At the window, the notebook and the hidden room's chest, their own steps come first.
DOORS_HINT_SELECTOR(GetHintNoR107, ROOM107,
                    .priorities = {{210, {kCurtainOpen, kCactusSolved}},
                                   {250, {kNotebookRead, kPageTaken, kPageSet, kBooksSolved}},
                                   {230, {kChestSolved}}});

}  // namespace doors
