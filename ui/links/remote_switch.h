#pragma once

#include "engine/scene/component.h"

namespace doors {

// Hides the messenger's button or banner, asks our web server, and shows it if the switch file holds just "1".
// Nothing is asked while the settings give no server or no messenger account.
Routine RemoteSwitch(NodeRef switched);

}  // namespace doors
