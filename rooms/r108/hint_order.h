#pragma once

#include "ui/hints/hint_number.h"

namespace doors::r108 {

// The room's screen rules and its flight list, as the hint board applies them.
const HintSelector& HintRules();

}  // namespace doors::r108
