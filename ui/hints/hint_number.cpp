#include "ui/hints/hint_number.h"

#include <map>

#include "core/core.h"

namespace doors {
namespace {

std::map<int, HintSelector>& Selectors() {
    static std::map<int, HintSelector> selectors;
    return selectors;
}

int FirstUnset(const std::vector<int>& events, int otherwise) {
    auto found = std::ranges::find_if_not(events, IsEventSet);
    return found == events.end() ? otherwise : *found;
}

}  // namespace

int HintSelector::GetHintNo() const {
    int hintNo = SetYusenHintNo(FirstUnset(order, 0));
    return amend ? amend(hintNo) : hintNo;
}

int HintSelector::SetYusenHintNo(int hintNo) const {
    auto row = std::ranges::find(priorities, App::nowScreenNo, &HintPriority::screenNo);
    return row != priorities.end() && AreAllEventsSet(row->needs) ? FirstUnset(row->events, hintNo) : hintNo;
}

int GetHintNo::SetHintNo(int stageNo) {
    auto found = Selectors().find(stageNo);
    if (found != Selectors().end()) return found->second.GetHintNo();
    LogInfo("*** UNREGISTERED STAGE ***");
    return 0;
}

const HintSelector& RegisterHintSelector(int stageNo, HintSelector selector) {
    return Selectors()[stageNo] = std::move(selector);
}

}  // namespace doors
