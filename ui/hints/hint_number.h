#pragma once

#include <functional>
#include <vector>

#include "core/common/events.h"
#include "core/state/const.h"
#include "engine/scene/component.h"

// Which step a hint explains. A hint number is the number of the event that the step sets.
namespace doors {

// The events of a room's steps, in the order of play. The cook puts it beside the room's controller, so that the
// order is written once, by the steps.
struct HintOrder : Component {
    std::vector<int> m_Events;
    // In step: the step of `m_Clues[i]`, which shows a clue, is spent once `m_ClueLocks[i]`, its lock, is solved. A
    // lock takes a right answer whether or not its clue was seen there, and the hints go on past it.
    std::vector<int> m_Clues, m_ClueLocks;

    // Whether the step of the event is done, or spent.
    bool IsDone(int event) const;
};

// On this screen, once all of `needs` are set, the first unset of `events` comes before the room's order.
struct HintPriority {
    int screenNo;
    std::vector<int> events, needs;
};

// A room's screen rules. A room without any needs no selector.
struct HintSelector {
    std::vector<HintPriority> priorities;
    // The last word, for a room with a rule that these lists cannot express.
    int (*amend)(int hintNo) = nullptr;

    using IsDone = std::function<bool(int event)>;

    // The first step of `order` not done, as the rules amend it; 0 when every step is done.
    int GetHintNo(const std::vector<int>& order, const IsDone& isDone = IsEventSet) const;
    int SetYusenHintNo(int hintNo, const IsDone& isDone = IsEventSet) const;
};

struct GetHintNo {
    // 0, and a line in the log, unless the room of that stage is the one that is loaded.
    static int SetHintNo(int stageNo);
    static int GetRoomHintNo(int stageNo) { return SetHintNo(stageNo); }
};

// Returns the selector as it is kept. A second one for the same stage is refused, so the program does not start.
const HintSelector& RegisterHintSelector(int stageNo, HintSelector selector);

}  // namespace doors

// In a room's source file:  DOORS_HINT_SELECTOR(GetHintNoR101, ROOM101, .priorities = {{551, {2}}});
#define DOORS_HINT_SELECTOR(Name, stage, ...)                   \
    [[maybe_unused]] static const ::doors::HintSelector& Name = \
        ::doors::RegisterHintSelector(::doors::Const::STAGE::stage, {__VA_ARGS__})
