#pragma once

#include <algorithm>
#include <vector>

#include "core/state/application_controller.h"

// The selected room's event flags. A room's plain enum serves as the number.
namespace doors {

inline bool IsEventSet(int eventNo) { return Checked(App::eventInfo, eventNo, "event"); }
// An empty list counts as all set, and as none set.
inline bool AreAllEventsSet(const std::vector<int>& events) { return std::ranges::all_of(events, IsEventSet); }
inline bool IsAnyEventSet(const std::vector<int>& events) { return std::ranges::any_of(events, IsEventSet); }

inline void SaveEvent(int eventNo) { App::SaveEventInfoProc(eventNo); }
inline void SaveEvent(int eventNo1, int eventNo2) { App::SaveEventInfoProc(eventNo1, eventNo2); }
inline void ClearEvent(int eventNo) { App::SaveEventInfoSetFalseProc(eventNo); }

// Conditions that read well in tables.
inline bool Once(int eventNo) { return IsEventSet(eventNo); }
inline bool Until(int eventNo) { return !IsEventSet(eventNo); }
inline bool Between(int fromEventNo, int untilEventNo) { return Once(fromEventNo) && Until(untilEventNo); }

}  // namespace doors
