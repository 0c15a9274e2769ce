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

// While enabled, the camera's picture is graded.
class PostProcessLayer : public Component {};

// While enabled, materials can read the depth of what the camera sees.
class DepthTexture : public Component {};

}  // namespace doors
