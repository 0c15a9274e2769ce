/*
 * Registers the two light components, naming as fields their own members and those that they
 * inherit.
 */
#include "engine/draw/lighting.h"

#include "engine/scene/registry.h"

namespace doors {

DOORS_COMPONENT(Lighting, FIELDS(layerMask, sky, ground, ambient, key, keyStrength, keyPitch, keyYaw, keyFollowsView,
                                 fill, occlusion, vignette));
DOORS_COMPONENT(PointLight, FIELDS(color, strength, range));

}  // namespace doors
