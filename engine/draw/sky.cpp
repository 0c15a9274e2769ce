/*
 * Registers the sky and water components; a member that content knows by another name is added
 * through the builder.
 */
#include "engine/draw/sky.h"

#include "engine/scene/registry.h"

namespace doors {

DOORS_COMPONENT(SkyMaterial, FIELDS(zenith, horizon, ground, sun, sunPitch, sunYaw, sunSize, stars),
                builder.Field("_Rotation", &Self::rotation));
DOORS_COMPONENT(SkyBox, FIELDS(material, layerMask));
DOORS_COMPONENT(WaterRenderer, BASE(MeshRenderer), builder.Field("_horizonColor", &Self::horizonColor));

}  // namespace doors
