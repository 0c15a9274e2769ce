#include "rooms/r107/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r107;

// At the window, the globe and its map, the big crank, the stairs to the loft, the notebook and the hidden room's
// chest, their own steps come first: each of those chains can be taken up before the mouse's trade is done.
DOORS_HINT_SELECTOR(GetHintNoR107, ROOM107,
                    .priorities = {{210, {kCurtainOpen, kCactusSolved}},
                                   {320, {kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened, kGlobeSolved}},
                                   {321, {kMapSolved}},
                                   {330, {kMapSolved}},
                                   {331, {kCrankTaken}},
                                   {300,
                                    {kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened, kGlobeSolved, kMapSolved,
                                     kCrankTaken, kStairsDown}},
                                   {301, {kNotebookRead, kPageTaken, kPageSet, kBooksSolved}},
                                   {250, {kNotebookRead, kPageTaken, kPageSet, kBooksSolved}},
                                   {230, {kChestSolved}}});

}  // namespace doors
