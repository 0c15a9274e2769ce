#pragma once

#include "engine/draw/display_list.h"
#include "engine/draw/gpu/asset_cache.h"
#include "engine/draw/gpu/shadow_fit.h"
#include "engine/draw/renderer.h"

namespace doors {

// A painted stage.
struct StagePicture {
    std::optional<Stage> stage;
    // Those that it shows.
    std::vector<PictureRef> pictures;
    // Premultiplied, and clear where there is no mesh.
    gl::Target color{gl::Target::Kind::Color};
    // Normals and depths, at half size.
    gl::Target survey{gl::Target::Kind::ColorAndDepth};
    SurveyedDepths depths;
};

// Lights a stage in four steps: a half-size survey of what is seen; the shadow map, fitted to that; the shade
// (ambient occlusion and soft shadows), at half size; and the surfaces, multisampled.
class StagePainter {
public:
    StagePainter(AssetCache& assets, DrawStats& stats);

    void Paint(const Stage& stage, StagePicture& picture);

private:
    // A mesh of the stage, ready to draw.
    struct Actor {
        const MeshDraw* draw;
        const GpuMesh* gpu;
        Mat4 toView;
        // What each section needs of its picture: nothing, if it is out of sight.
        std::vector<std::optional<Detail>> details;

        // All of it is then drawn blended.
        bool IsFaded() const { return draw->color.a < 1; }
    };
    using SectionTest = std::function<bool(const Mesh::Section&)>;

    void ForeseePictures(const Stage& stage, Actor& actor);
    void Survey(const Stage& stage, gl::Target& survey);
    void CastShadows(const Stage& stage, const ShadowFit& fit);
    void Shade(const Stage& stage, const gl::Target& survey, const ShadowFit& fit);
    void PaintSky(const Stage& stage);
    void PaintSolids(const Stage& stage);
    void PaintBlended(const Stage& stage);

    void UseSurface(gl::Program& program, const Stage& stage) const;
    // Draws the actor's sections that pass the test, as far as `viewToClip` shows them.
    void Draw(const gl::Program& program, const Actor& actor, const Mat4& viewToClip, const SectionTest& wanted,
              bool withPictures = false);
    void DrawIndices(const GpuMesh& mesh, uint32_t first, uint32_t count);
    void Cover();

    AssetCache& m_Assets;
    DrawStats& m_Stats;
    // Of the stage in hand.
    std::vector<Actor> m_Actors;

    gl::Program m_SurveyProgram, m_DepthProgram, m_ShadeProgram, m_SmoothProgram;
    // The materials. Another one (a dissolve, water) is a switch in the surface shader and a program here.
    gl::Program m_PlainProgram, m_PictureProgram, m_BlendedProgram;
    gl::Program m_SkyProgram;
    gl::Target m_ShadowMap{gl::Target::Kind::Depth};
    gl::Target m_RoughShade{gl::Target::Kind::Color}, m_Shade{gl::Target::Kind::Color};
    gl::Target m_Surfaces{gl::Target::Kind::Multisampled};
    gl::VertexArray m_NoVertices;
};

}  // namespace doors
