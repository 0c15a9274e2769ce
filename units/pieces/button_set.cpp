/*
 * Registers ButtonSet with its two nodes and the operations that can be sent to it by name.
 */
#include "units/pieces/button_set.h"

#include "engine/scene/registry.h"

namespace doors {

DOORS_COMPONENT(ButtonSet, FIELDS(m_ButtonGrpObj, m_ButtonKoObj), OPERATIONS(InitProc, DispButtonGrp, UnDispButtonGrp));

}  // namespace doors
