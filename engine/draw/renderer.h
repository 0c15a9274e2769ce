#pragma once

#include <memory>
#include <optional>

#include "engine/math.h"
#include "platform/bitmap.h"

namespace doors {

// What one picture cost. A 3-D view that was kept from the picture before costs nothing: Invalidate first to count it.
struct DrawStats {
    // Of the meshes, sprites and canvases that show.
    int drawCalls = 0, triangles = 0;
    // On top of those: of the passes that work out shadows and occlusion.
    int shadingDrawCalls = 0, shadingTriangles = 0;
};

struct CaptureOptions {
    // In pixels. Without it, the screen's.
    std::optional<glm::ivec2> size;
    // Leaves out the cameras' backgrounds, so that what nothing covers is clear.
    bool transparent = false;
};

// Draws the current world: its cameras and canvases, in rising order. An OpenGL ES 3 context (the window's, or an
// OffscreenContext) must be current for as long as the renderer lives. It may serve one world after another.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws to the window, unless it shows this picture already. True if it drew: the caller then swaps.
    bool DrawIfChanged();
    // Does a share of what would hold up the first 3-D picture, such as compiling shaders. For frames with time to
    // spare.
    void WarmUp();
    // Forgets what was drawn, so that the next picture is drawn in full: for a window that lost its picture.
    void Invalidate();
    // The picture as it stands now. The window is left alone.
    Bitmap Capture(const CaptureOptions& options = {});

    // Of the last picture drawn or captured.
    DrawStats Stats() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace doors
