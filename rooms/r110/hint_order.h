#pragma once

#include "ui/hints/hint_number.h"

namespace doors::r110 {

// The room's screen rules, as the hint board applies them.
const HintSelector& HintRules();

}  // namespace doors::r110
