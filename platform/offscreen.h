#pragma once

#include <memory>

namespace doors {

// An OpenGL ES 3 context that needs no display and no window. It is current on the opening thread while it lives.
class OffscreenContext {
public:
    virtual ~OffscreenContext() = default;
};

// Null, after a line in the log, if the machine cannot draw.
std::unique_ptr<OffscreenContext> OpenOffscreenContext();

}  // namespace doors
