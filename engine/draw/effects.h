#pragma once

#include "engine/scene/component.h"

// Components that sit beside a Camera and change its whole picture.
namespace doors {

// Covers the view with a colour: not at all at cutoff 0, wholly at 2.5.
class TransitionEffect : public Component {
public:
    bool transitioning = false;
    Color background = kBlack;
    float cutoff = 0;
};

// While enabled, the camera's picture is graded by the live ColorGrading of the world, if there is one.
class PostProcessLayer : public Component {};

// How the pictures of cameras with an enabled PostProcessLayer are graded. Plain fields, so that code may set, read
// and tween them (AnimateValue); values outside their ranges count as the nearest end. Where a world holds several,
// the last one found counts.
class ColorGrading : public Component {
public:
    static constexpr float kLeast = -100;

    // 0 leaves the colours as drawn; -100 turns them wholly grey, each pixel's red, green and blue alike.
    float saturation = 0;
    // 0 leaves the light as drawn; -100 is black.
    float brightness = 0;
};

// While enabled, materials can read the depth of what the camera sees.
class DepthTexture : public Component {};

}  // namespace doors
