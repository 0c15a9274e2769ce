// The drawing components that are nothing but fields.
#include "engine/draw/effects.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace doors {

DOORS_COMPONENT(Tinted, FIELDS(color));
// `progress` is registered separately because its name there, `_Progress`, differs from that of
// the member.
DOORS_COMPONENT(MeshRenderer, BASE(Tinted), FIELDS(mesh, emission, picture, castsShadow),
                builder.Field("_Progress", &Self::progress));
DOORS_COMPONENT(TransitionEffect, FIELDS(transitioning, background, cutoff));
// Has no fields to list, so what counts is whether a node carries it.
DOORS_COMPONENT(PostProcessLayer);
DOORS_COMPONENT(ColorGrading, FIELDS(saturation, brightness));
DOORS_COMPONENT(DepthTexture);
DOORS_COMPONENT(Enclosure, FIELDS(center, size, seenCenter, seenSize));

}  // namespace doors
