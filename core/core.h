#pragma once

// The vocabulary that interface, unit and room code is written in.
#include "core/common/commands.h"
#include "core/common/events.h"
#include "core/common/items.h"
#include "core/common/lookup.h"
#include "core/common/pose.h"
#include "core/common/press.h"
#include "core/common/screen_shape.h"
#include "core/common/sound.h"
#include "core/room/camera_pose.h"
#include "core/room/floor_climb.h"
#include "core/state/room_key.h"
#include "engine/engine.h"
