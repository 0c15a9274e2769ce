#pragma once

#include <span>

#include "core/room/skip_steps.h"

namespace doors {

// Applies the steps on top of the selected room's progress, and saves the result with the room's status.
void ReplaySteps(std::span<const SkipStep> steps);

// A table for a room whose folder does not exist yet. The room's own, once it registers one, takes its place.
const SkipTable& PlanSkipTable(int stageNo, SkipTable table);
// The room's own table, else the planned one. A room with neither is a content fault.
const SkipTable& SkipTableOf(int stageNo);

}  // namespace doors

#define DOORS_PLANNED_SKIP_TABLE(stage, ...)                                     \
    [[maybe_unused]] static const ::doors::SkipTable& kPlannedSkipTable##stage = \
        ::doors::PlanSkipTable(::doors::Const::STAGE::stage, {__VA_ARGS__})
