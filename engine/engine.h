#pragma once

// What nearly every component needs.
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "platform/log.h"
