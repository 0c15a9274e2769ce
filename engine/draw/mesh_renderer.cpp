/*
 * Keeps tints and blend shape weights in lists that grow only when written, so that reading past
 * their end yields the default. ShapedMesh bakes the weights into a mesh and keeps the result.
 */
#include "engine/draw/mesh_renderer.h"

#include <algorithm>

#include "engine/content/mesh_packing.h"

namespace doors {

Color MeshRenderer::MaterialColor(size_t material) const {
    if (material == 0) return color;
    return material <= otherColors.size() ? otherColors[material - 1] : kWhite;
}

void MeshRenderer::SetMaterialColor(size_t material, Color tint) {
    if (material == 0) {
        color = tint;
        return;
    }
    // Setting material 3 on an empty list makes three entries: two white ones, then the tint.
    if (otherColors.size() < material) otherColors.resize(material, kWhite);
    otherColors[material - 1] = tint;
}

float MeshRenderer::GetBlendShapeWeight(size_t index) const {
    return index < m_BlendShapeWeights.size() ? m_BlendShapeWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(size_t index, float weight) {
    if (!mesh || index >= mesh->blendShapes.size()) return;
    if (m_BlendShapeWeights.size() <= index) m_BlendShapeWeights.resize(index + 1, 0);
    m_BlendShapeWeights[index] = std::clamp(weight, 0.f, 100.f);
}

MeshRef MeshRenderer::ShapedMesh() const {
    // An empty list of weights counts as all zero too, so an unshaped mesh is shared and never
    // copied here.
    if (!mesh || std::ranges::all_of(m_BlendShapeWeights, [](float weight) { return weight == 0; })) return mesh;
    if (m_ShapedFrom != mesh || m_ShapedWeights != m_BlendShapeWeights) {
        m_Shaped = WithBlendShapes(mesh, m_BlendShapeWeights);
        m_ShapedFrom = mesh;
        m_ShapedWeights = m_BlendShapeWeights;
    }
    return m_Shaped;
}

}  // namespace doors
