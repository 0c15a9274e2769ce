/*
 * Paints a 3D stage into a picture in passes that feed one another. A half-size survey of depths
 * is read back to fit the shadow map, the map and the survey give the shade, and the surfaces are
 * then drawn with that shade, solid ones before blended ones. The passes share m_Actors, which
 * Paint fills and sorts, PaintBlended thins out and Paint clears at the end. Draw puts out the
 * meshes for the survey, shadow and surface passes, culling them by cluster.
 */
#include "engine/draw/gpu/stage_painter.h"

#include <bit>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/draw/gpu/shaders.h"

namespace doors {
namespace {

constexpr int kShadowMapSize = 1024;

// A map finer than twice the stage's pixels adds nothing; the tiny stages that compile the shaders need a tiny one.
int ShadowMapSide(glm::ivec2 stageSize) {
    // A stage of 18 x 30 wants 60, rounded up to 64. One 1080 high wants 2160, rounded up to 4096
    // and then held at 1024.
    const int wanted = std::bit_ceil(static_cast<unsigned>(std::max({2 * stageSize.x, 2 * stageSize.y, 16})));
    return std::min(kShadowMapSize, wanted);
}
// A hidden stretch this short is cheaper to draw than to split a draw call for.
constexpr uint32_t kBridgedIndices = 3 * 512;
// Objects with less alpha than this cast no shadow at all, as the map cannot hold a partial one.
constexpr float kFaintestCaster = 0.5f;
// Pictures are sampled this many levels finer than usual, which keeps clues sharp.
constexpr float kPictureBias = -0.6f;

// Squares the colour but not the strength: 0.5 at strength 2 gives 0.25 * 2 = 0.5. Alpha is
// ignored.
Vec3 Linear(Color color, float strength = 1) {
    Vec3 rgb(color.r, color.g, color.b);
    return rgb * rgb * strength;
}

// An object's own picture stands in for those of its mesh, or covers a mesh that has none.
const PictureRef& PictureOf(const MeshDraw& draw, const Mesh::Section& section) {
    if (!draw.picture) return section.picture;
    // If some sections of the mesh have pictures, the object's picture replaces just those and the
    // bare ones stay bare. If none has, it goes on all of them.
    bool hasOwn = std::ranges::any_of(draw.mesh->sections, [](const auto& one) { return one.picture != nullptr; });
    return section.picture || !hasOwn ? draw.picture : section.picture;
}

// glClear obeys the colour mask, the depth mask and the scissor test, so a pass that changes them
// must restore them before the next Clear.
void Clear(float value) {
    glClearColor(value, value, value, value);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

using namespace glsl;

// The switches stand before kSurfaceFragment, since a #define acts only on what follows it. The
// three surface programs share one source.
StagePainter::StagePainter(AssetCache& assets, DrawStats& stats)
    : m_Assets(assets),
      m_Stats(stats),
      m_SurveyProgram({kMeshVertex}, {kDepthCode, kSurveyFragment}),
      m_DepthProgram({kMeshVertex}, {kEmptyFragment}),
      m_ShadeProgram({kCoverVertex}, {kDepthCode, kShadeFragment}),
      m_SmoothProgram({kCoverVertex}, {kDepthCode, kSmoothFragment}),
      m_PlainProgram({kMeshVertex}, {kDepthCode, kSurfaceFragment}),
      m_PictureProgram({kMeshVertex}, {"#define PICTURE\n", kDepthCode, kSurfaceFragment}),
      m_BlendedProgram({kMeshVertex}, {"#define PICTURE\n#define BLENDED\n", kDepthCode, kSurfaceFragment}),
      m_SkyProgram({kCoverVertex}, {kSkyFragment}) {}

// The actors point into the given stage, so it must stay unchanged until this returns.
void StagePainter::Paint(const Stage& stage, StagePicture& picture) {
    picture.stage = stage;
    // A mesh squashed flat has no inverse matrix, which Draw needs for the normals, so it is left
    // out here.
    for (const MeshDraw& draw : stage.meshes)
        if (glm::determinant(draw.toWorld) != 0)
            m_Actors.push_back({&draw, &m_Assets.Get(draw.mesh), stage.view * draw.toWorld});
    picture.pictures.clear();
    for (Actor& actor : m_Actors) {
        // This fills actor.details with one entry per section. An entry without a value is a
        // section out of view, whose picture is not listed.
        ForeseePictures(stage, actor);
        for (size_t i = 0; i < actor.details.size(); ++i)
            if (const PictureRef& shown = PictureOf(*actor.draw, actor.draw->mesh->sections[i]);
                actor.details[i] && shown)
                picture.pictures.push_back(shown);
    }
    // What is drawn first spares the shading of what it hides, so walls and floors, which reach furthest, go last.
    std::ranges::stable_sort(m_Actors, {}, [](const Actor& actor) {
        return Bounds{actor.draw->mesh->boundsMin, actor.draw->mesh->boundsMax}.Transformed(actor.toView).max.z;
    });

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: a faded mesh is drawn over its own depth, which PaintBlended lays
    // down first.
    glDepthFunc(GL_LEQUAL);

    DrawStats before = m_Stats;
    Survey(stage, picture.survey);
    // Reading back waits for the GPU to finish the survey. The shadow fit needs these depths on
    // the CPU, so it cannot start sooner.
    picture.depths = {picture.survey.Read(), picture.survey.Size()};
    ShadowFit fit = FitShadow(stage, picture.depths, ShadowMapSide(stage.size));
    CastShadows(stage, fit);
    Shade(stage, picture.survey, fit);
    // Moves what the passes since `before` added into the shading counters. If drawCalls went from
    // 10 to 25, it returns to 10 and shadingDrawCalls grows by 15.
    m_Stats.shadingDrawCalls += std::exchange(m_Stats.drawCalls, before.drawCalls) - before.drawCalls;
    m_Stats.shadingTriangles += std::exchange(m_Stats.triangles, before.triangles) - before.triangles;

    PaintSolids(stage);
    PaintBlended(stage);
    m_Surfaces.ResolveInto(picture.color);
    m_Actors.clear();
}

void StagePainter::Survey(const Stage& stage, gl::Target& survey) {
    // Half the stage's size, rounded up: 1081 pixels become 541. Faded objects and blended
    // sections are left out, so shade and shadow fit follow what lies behind them.
    survey.Bind((stage.size + 1) / 2);
    Clear(1);
    m_SurveyProgram.Use();
    for (const Actor& actor : m_Actors)
        if (!actor.IsFaded())
            Draw(m_SurveyProgram, actor, stage.projection, [](const auto& section) { return !section.blended; });
}

void StagePainter::CastShadows(const Stage& stage, const ShadowFit& fit) {
    m_ShadowMap.Bind(glm::ivec2(ShadowMapSide(stage.size)));
    Clear(1);
    m_DepthProgram.Use();
    // Draw multiplies by actor.toView, which already holds the view, so the view is undone here
    // before going from the world to the map.
    Mat4 viewToClip = fit.ToClip() * glm::inverse(stage.view);
    for (const Actor& actor : m_Actors)
        if (actor.draw->castsShadow && actor.draw->color.a >= kFaintestCaster)
            Draw(m_DepthProgram, actor, viewToClip,
                 [](const auto& section) { return section.castsShadow && !section.blended; });
}

void StagePainter::Shade(const Stage& stage, const gl::Target& survey, const ShadowFit& fit) {
    m_RoughShade.Bind(survey.Size());
    m_ShadeProgram.Use();
    m_ShadeProgram.SetTexture("survey", 0, survey.TextureName());
    m_ShadeProgram.SetTexture("shadowMap", 1, m_ShadowMap.TextureName());
    m_ShadeProgram.Set("size", Vec2(survey.Size()));
    m_ShadeProgram.Set("lens", Lens(stage));
    m_ShadeProgram.Set("toLight", fit.toLight * glm::inverse(stage.view));
    // Must come from the same side as the one that CastShadows bound and FitShadow was given.
    m_ShadeProgram.Set("shadowTexel", 1.f / ShadowMapSide(stage.size));
    m_ShadeProgram.Set("shadowDepth", fit.depth);
    Cover();

    // Smoothing needs a second target, as a texture cannot be read while it is drawn into.
    m_Shade.Bind(survey.Size());
    m_SmoothProgram.Use();
    m_SmoothProgram.SetTexture("shade", 0, m_RoughShade.TextureName());
    m_SmoothProgram.Set("size", Vec2(survey.Size()));
    Cover();
}

void StagePainter::PaintSky(const Stage& stage) {
    if (!stage.sky) return;
    const SkyLook& sky = *stage.sky;
    // The view's rotation. Its second column is the world's up in the camera's space, and its
    // transpose undoes it as long as the view does not scale.
    glm::mat3 turn(stage.view);
    Vec3 toSun = FromEuler({-sky.sunPitch, sky.sunYaw + sky.rotation, 0}) * Vec3(0, 0, 1);
    // The stars turn with the sky: a look is taken back into the sky's own frame.
    glm::mat3 unturn = glm::mat3_cast(FromEuler({0, -sky.rotation, 0}));
    m_SkyProgram.Use();
    m_SkyProgram.Set("size", Vec2(stage.size));
    m_SkyProgram.Set("lens", Lens(stage));
    m_SkyProgram.Set("up", turn[1]);
    m_SkyProgram.Set("toWorld", unturn * glm::transpose(turn));
    m_SkyProgram.Set("zenith", Linear(sky.zenith));
    m_SkyProgram.Set("horizon", Linear(sky.horizon));
    m_SkyProgram.Set("ground", Linear(sky.ground));
    m_SkyProgram.Set("sun", Linear(sky.sun, sky.sun.a));
    m_SkyProgram.Set("toSun", turn * toSun);
    m_SkyProgram.Set("sunSize", sky.sunSize);
    m_SkyProgram.Set("stars", sky.stars);
    // The depth buffer keeps its cleared value, so any solid drawn later covers the sky.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(false);
    Cover();
    glDepthMask(true);
    glEnable(GL_DEPTH_TEST);
}

void StagePainter::PaintSolids(const Stage& stage) {
    m_Surfaces.Bind(stage.size);
    Clear(0);
    PaintSky(stage);
    // One round per program, to switch programs as little as possible. A program is used only once
    // a mesh needs it, so one that nothing needs is not even compiled here.
    for (bool pictured : {false, true}) {
        gl::Program& program = pictured ? m_PictureProgram : m_PlainProgram;
        bool inUse = false;
        for (const Actor& actor : m_Actors) {
            auto wanted = [&](const Mesh::Section& section) {
                return !section.blended && (PictureOf(*actor.draw, section) != nullptr) == pictured;
            };
            if (actor.IsFaded() || std::ranges::none_of(actor.draw->mesh->sections, wanted)) continue;
            if (!std::exchange(inUse, true)) UseSurface(program, stage);
            Draw(program, actor, stage.projection, wanted, pictured);
        }
    }
}

void StagePainter::PaintBlended(const Stage& stage) {
    // From here on only faded objects and those with blended sections matter. The other passes are
    // done with the list, so it can be cut down.
    std::erase_if(m_Actors, [](const Actor& actor) { return !actor.IsFaded() && actor.gpu->blendedBounds.IsEmpty(); });
    if (m_Actors.empty()) return;
    // Farthest first, so that nearer things blend over those behind. A solid object is placed by
    // its blended part alone, as the rest of it is already drawn.
    std::ranges::stable_sort(m_Actors, std::greater(), [](const Actor& actor) {
        const Mesh& mesh = *actor.draw->mesh;
        Bounds bounds = actor.IsFaded() ? Bounds{mesh.boundsMin, mesh.boundsMax} : actor.gpu->blendedBounds;
        return (actor.toView * glm::vec4(bounds.Center(), 1)).z;
    });

    auto solid = [](const Mesh::Section& section) { return !section.blended; };
    UseSurface(m_BlendedProgram, stage);
    glEnable(GL_BLEND);
    // Pulls blended sections slightly nearer, so that one lying on a solid surface is not lost to
    // the depth test. It acts only while the fill offset is enabled.
    glPolygonOffset(-1, -16);
    for (const Actor& actor : m_Actors) {
        if (actor.IsFaded()) {
            // Its depth goes first, so that it fades as one thing and does not show its insides.
            m_DepthProgram.Use();
            glColorMask(false, false, false, false);
            Draw(m_DepthProgram, actor, stage.projection, solid);
            glColorMask(true, true, true, true);
            // Draw sets uniforms on the program in use, so this one must be back first. Those from
            // UseSurface stay with the program and need no second upload.
            m_BlendedProgram.Use();
            Draw(m_BlendedProgram, actor, stage.projection, solid, true);
        }
        // Blended sections are tested against depth but do not write it, so they cannot hide what
        // is blended after them. Writing must be on again for the next faded object.
        glDepthMask(false);
        glEnable(GL_POLYGON_OFFSET_FILL);
        Draw(m_BlendedProgram, actor, stage.projection, std::not_fn(solid), true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(true);
    }
}

void StagePainter::UseSurface(gl::Program& program, const Stage& stage) const {
    const Mood& mood = stage.mood;
    glm::mat3 turn(stage.view);
    Vec3 toKey = turn * -stage.keyDirection;
    program.Use();
    // Unit 1, because Draw puts each section's picture on unit 0.
    program.SetTexture("shade", 1, m_Shade.TextureName());
    program.Set("size", Vec2(stage.size));
    program.Set("shadeSize", Vec2(m_Shade.Size()));
    program.Set("lens", Lens(stage));
    program.Set("up", turn[1]);
    program.Set("sky", Linear(mood.sky, mood.ambient));
    program.Set("ground", Linear(mood.ground, mood.ambient));
    program.Set("toKey", toKey);
    program.Set("key", Linear(mood.key, mood.keyStrength));
    // The fill light is fixed to the camera, coming from the viewer's side; only left or right
    // depends on keyYaw.
    program.Set("toFill", glm::normalize(Vec3(mood.keyYaw < 0 ? -0.55f : 0.55f, 0.1f, -1)));
    program.Set("fill", Linear(mood.sky, mood.fill));
    program.Set("occlusion", mood.occlusion);
    program.Set("pictureBias", kPictureBias);
    program.Set("vignette", mood.vignette);

    std::vector<glm::vec4> places, colors;
    for (const Lamp& lamp : stage.lamps) {
        // The fourth number is one over the range squared: a range of 4 gives 0.0625. The range
        // must not be zero.
        places.emplace_back(Vec3(stage.view * glm::vec4(lamp.position, 1)), 1 / (lamp.range * lamp.range));
        colors.emplace_back(Linear(lamp.color, lamp.strength), 0);
    }
    program.Set("lampCount", static_cast<int>(places.size()));
    // Without lamps both lists are empty and these calls do nothing; the count of 0 is what tells
    // the shader.
    program.Set("lampPlaces", places);
    program.Set("lampColors", colors);
}

void StagePainter::ForeseePictures(const Stage& stage, Actor& actor) {
    const Frustum frustum(stage.projection * actor.toView);
    const glm::mat3 axes(actor.toView);
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // With scale 1, a projection factor of 2 and a height of 1000, one metre of mesh covers 1000
    // pixels at a distance of 1. The largest axis scale is used, which errs toward finer detail.
    const float pixelsAtOneMetre = scale * stage.projection[1][1] * stage.size.y / 2;
    for (size_t i = 0; i < actor.gpu->sections.size(); ++i) {
        const GpuMesh::Section& section = actor.gpu->sections[i];
        const PictureRef& picture = PictureOf(*actor.draw, actor.draw->mesh->sections[i]);
        // Added before any `continue`, so that details[i] always belongs to section i.
        std::optional<Detail>& detail = actor.details.emplace_back(Detail::Full);
        if (!picture) continue;
        Bounds seen;
        for (const GpuMesh::Cluster& cluster : section.clusters)
            if (frustum.Touches(cluster.bounds)) seen.Add(cluster.bounds);
        if (seen.IsEmpty()) {
            // Draw skips a section without a detail when it draws with pictures, so its picture is
            // neither foreseen nor fetched.
            detail.reset();
            continue;
        }
        float texelsPerMetre = section.uvPerMetre * std::sqrt(1.f * picture->width * picture->height);
        float nearest = seen.Transformed(actor.toView).min.z;
        // The argument is texels per pixel at the nearest visible point. At 2000 texels per metre,
        // distance 2 and 1000 pixels, that is 4, which the bias brings to about 2.6.
        detail = DetailFor(texelsPerMetre * nearest / pixelsAtOneMetre * std::exp2(kPictureBias));
        m_Assets.Foresee(picture, *detail);
    }
}

// The program must be in use already. Wanted clusters in view are gathered into runs of indices,
// and a run is drawn when the state must change or the gap to the next cluster is too long.
void StagePainter::Draw(const gl::Program& program, const Actor& actor, const Mat4& viewToClip,
                        const SectionTest& wanted, bool withPictures) {
    const MeshDraw& draw = *actor.draw;
    Mat4 toClip = viewToClip * actor.toView;
    // Made from the whole mesh-to-clip matrix, so bounds are tested in the mesh's own space
    // without being transformed.
    Frustum frustum(toClip);
    if (!frustum.Touches({draw.mesh->boundsMin, draw.mesh->boundsMax})) return;

    glBindVertexArray(actor.gpu->layout);
    // A mirrored matrix has a negative determinant and turns the triangles' winding round, so the
    // front face is switched to keep culling the back.
    glFrontFace(glm::determinant(draw.toWorld) > 0 ? GL_CW : GL_CCW);
    program.Set("toClip", toClip);
    program.Set("normalToView", glm::inverseTranspose(glm::mat3(actor.toView)));
    // Material 0 takes the object's colour and material n takes otherColors[n - 1]. With two other
    // colours, material 3 is white.
    auto tintOf = [&draw](uint8_t material) {
        if (material == 0) return draw.color;
        return material <= draw.otherColors.size() ? draw.otherColors[material - 1] : kWhite;
    };
    uint8_t material = 0;
    auto setTint = [&program](Color tint) { program.Set("tint", glm::vec4(tint.r, tint.g, tint.b, tint.a)); };
    setTint(draw.color);
    program.Set("emission", Linear(draw.emission));
    program.Set("progress", draw.progress);
    program.Set("water", draw.horizon ? glm::vec4(Linear(*draw.horizon), 1) : glm::vec4(0));

    uint32_t first = 0, end = 0;
    auto flush = [&] {
        DrawIndices(*actor.gpu, first, end - first);
        first = end = 0;
    };
    for (size_t i = 0; i < draw.mesh->sections.size(); ++i) {
        const Mesh::Section& section = draw.mesh->sections[i];
        // What is pending must be drawn before the tint or picture changes. An unwanted section
        // also ends the run, so that bridging a gap cannot draw it.
        if (withPictures || !wanted(section) || section.material != material) flush();
        if (!wanted(section)) continue;
        if (section.material != material) setTint(tintOf(material = section.material));
        if (withPictures) {
            if (!actor.details[i]) continue;
            program.SetTexture("picture", 0, m_Assets.Get(PictureOf(draw, section), *actor.details[i]));
            program.Set("seeThrough", section.blended ? 1.f : 0.f);
            // Wrapping belongs to the texture, which another mesh may use the other way, so it is
            // set each time. SetTexture has just left unit 0 active.
            gl::SetWrap(actor.gpu->sections[i].tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        for (const GpuMesh::Cluster& cluster : actor.gpu->sections[i].clusters) {
            if (!frustum.Touches(cluster.bounds)) continue;
            // With a run ending at 3000, a cluster at 4200 is joined to it, hidden triangles
            // between included, while one at 5000 starts a new run. So does one that lies before
            // the end.
            if (cluster.firstIndex < end || cluster.firstIndex > end + kBridgedIndices) flush();
            if (first == end) first = cluster.firstIndex;
            end = cluster.firstIndex + cluster.indexCount;
        }
    }
    flush();
}

void StagePainter::DrawIndices(const GpuMesh& mesh, uint32_t first, uint32_t count) {
    // Lets Draw flush empty runs freely without counting them as draw calls.
    if (count == 0) return;
    const size_t indexBytes = mesh.indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    // OpenGL wants the offset in bytes: index 3000 is at byte 6000 with 16-bit indices and 12000
    // with 32-bit ones.
    glDrawElements(GL_TRIANGLES, count, mesh.indexType, reinterpret_cast<const void*>(first * indexBytes));
    ++m_Stats.drawCalls;
    m_Stats.triangles += count / 3;
}

void StagePainter::Cover() {
    glBindVertexArray(m_NoVertices);
    // Culling is on and Draw may have left clockwise as the front, which would drop the covering
    // triangle.
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.drawCalls;
}

}  // namespace doors
