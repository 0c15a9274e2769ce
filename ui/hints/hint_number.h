#pragma once

#include <vector>

#include "core/state/const.h"

// Which step a hint explains. A hint number is the number of the event that the step sets.
namespace doors {

// On this screen, once all of `needs` are set, the first unset of `events` comes before the room's order.
struct HintPriority {
    int screenNo;
    std::vector<int> events, needs;
};

struct HintSelector {
    std::vector<int> order;
    std::vector<HintPriority> priorities;
    // The last word, for a room with a rule that these lists cannot express.
    int (*amend)(int hintNo) = nullptr;

    // 0 when every step is done.
    int GetHintNo() const;
    int SetYusenHintNo(int hintNo) const;
};

struct GetHintNo {
    // 0, and a line in the log, for a stage that has no selector.
    static int SetHintNo(int stageNo);
    static int GetRoomHintNo(int stageNo) { return SetHintNo(stageNo); }
};

// Returns the selector as it is kept.
const HintSelector& RegisterHintSelector(int stageNo, HintSelector selector);

}  // namespace doors

// In a room's source file:  DOORS_HINT_SELECTOR(GetHintNoR101, ROOM101, .order = {1, 2}, .priorities = {{551, {2}}});
#define DOORS_HINT_SELECTOR(Name, stage, ...)                   \
    [[maybe_unused]] static const ::doors::HintSelector& Name = \
        ::doors::RegisterHintSelector(::doors::Const::STAGE::stage, {__VA_ARGS__})
