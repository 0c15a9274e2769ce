/*
 * Works out which step a hint should explain, as an event number. SetHintNo takes the step order
 * of the loaded room, looks up the stage's selector in a table that RegisterHintSelector fills,
 * and lets it choose: the first step not done, then a rule for the current screen, then amend.
 */
#include "ui/hints/hint_number.h"

#include <map>

#include "core/core.h"

namespace doors {
namespace {

// A local static, so that the table exists by the first registration, which may run while other
// source files set up their statics.
std::map<int, HintSelector>& Selectors() {
    static std::map<int, HintSelector> selectors;
    return selectors;
}

int FirstUnset(const std::vector<int>& events, int otherwise, const HintSelector::IsDone& isDone) {
    auto found = std::ranges::find_if_not(events, isDone);
    return found == events.end() ? otherwise : *found;
}

// That of the room which is loaded, if it is the room of the stage.
Ref<HintOrder> OrderOf(int stageNo) {
    if (stageNo != App::gameStage) return {};
    NodeRef room = TryFindTagged(tag::kRoomController);
    return room ? room->TryGet<HintOrder>() : Ref<HintOrder>();
}

}  // namespace

DOORS_COMPONENT(HintOrder, FIELDS(m_Events, m_Clues, m_ClueLocks));

bool HintOrder::IsDone(int event) const {
    if (IsEventSet(event)) return true;
    // If one list is longer, its surplus is ignored: a clue without a lock is done only by its own
    // event.
    for (size_t i = 0; i < m_Clues.size() && i < m_ClueLocks.size(); ++i)
        if (m_Clues[i] == event && IsEventSet(m_ClueLocks[i])) return true;
    return false;
}

int HintSelector::GetHintNo(const std::vector<int>& order, const IsDone& isDone) const {
    int hintNo = SetYusenHintNo(FirstUnset(order, 0, isDone), isDone);
    return amend ? amend(hintNo) : hintNo;
}

int HintSelector::SetYusenHintNo(int hintNo, const IsDone& isDone) const {
    auto row = std::ranges::find(priorities, App::nowScreenNo, &HintPriority::screenNo);
    // Only the first row for a screen is tried. With {551, {2}} on screen 551 and event 2 not
    // done, the result is 2 even if the order gave 1; once 2 is done, hintNo stands.
    return row != priorities.end() && AreAllEventsSet(row->needs) ? FirstUnset(row->events, hintNo, isDone) : hintNo;
}

int GetHintNo::SetHintNo(int stageNo) {
    Ref<HintOrder> order = OrderOf(stageNo);
    if (!order) {
        LogInfo("*** UNREGISTERED STAGE ***");
        return 0;
    }
    static const HintSelector kNoRules;
    auto found = Selectors().find(stageNo);
    return (found != Selectors().end() ? found->second : kNoRules).GetHintNo(order->m_Events, [&order](int event) {
        return order->IsDone(event);
    });
}

const HintSelector& RegisterHintSelector(int stageNo, HintSelector selector) {
    // Map entries do not move, so the returned reference stays good as further stages are added.
    auto [entry, isNew] = Selectors().try_emplace(stageNo, std::move(selector));
    if (!isNew)
        throw std::logic_error(
            fmt::format("two hint selectors are registered for stage {} (room {})", stageNo, kFirstRoomNo + stageNo));
    return entry->second;
}

}  // namespace doors
