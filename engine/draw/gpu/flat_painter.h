#pragma once

#include "engine/draw/display_list.h"
#include "engine/draw/gpu/asset_cache.h"
#include "engine/draw/renderer.h"

namespace doors {

// Puts the screen together from flat things, one over another. Colours are premultiplied sRGB.
class FlatPainter {
public:
    FlatPainter(AssetCache& assets, DrawStats& stats);

    void Begin(GLuint framebuffer, glm::ivec2 size);
    void Fill(const Rect& pixels, Color color);
    // Lets its picture be decoded while other things are painted.
    void Foresee(const Panel& panel);
    void Paint(const Panel& panel);
    // Pixels that the panel, painted once already, covers with opaque colour.
    std::optional<Rect> Covers(const Panel& panel) const;
    void PaintStage(const Rect& viewport, GLuint picture, const std::optional<Grade>& grade);
    void Paint(const Sprites& sprites, const CameraPass& pass, GLuint survey);
    void Paint(const Wipe& wipe, const Rect& viewport);
    void End() { Flush(); }

private:
    struct Corner {
        Vec2 pixel, uv;
        glm::vec4 color;
        // Of a sprite: how far off it is, and over what distance it fades into a surface.
        Vec2 depth{0};
    };
    // What quads must share to go in one draw call.
    struct Batch {
        gl::Program* program = nullptr;
        GLuint texture = 0;
        Rect clip;

        bool operator==(const Batch&) const = default;
    };

    void Open(const Batch& batch);
    // Top left, top right, bottom left, bottom right.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    void AddRect(const Rect& pixels, Vec2 topLeftUv, Vec2 bottomRightUv, Color color);
    void Flush();
    // OpenGL counts from the bottom left.
    glm::vec4 FromBottom(const Rect& pixels) const;
    void Clip(const Rect& pixels) const;

    AssetCache& m_Assets;
    DrawStats& m_Stats;
    gl::Program m_PanelProgram, m_GradedStageProgram, m_SpriteProgram, m_WipeProgram;
    gl::VertexArray m_Layout;
    gl::Buffer m_Buffer;
    Vec2 m_Screen{0};
    Batch m_Batch;
    std::vector<Corner> m_Corners;
};

}  // namespace doors
