#pragma once

// Pieces of GLSL. Light is worked out in the camera's space, and is linear: a colour is squared on the way in and
// rooted on the way out, which is close to sRGB and far cheaper without a GPU.
namespace doors::glsl {

// Depth is kept as a logarithm in two bytes, so that it is as exact in a close-up as across a room.
inline constexpr float kDepthOctaves = 16, kDepthOctavesBelowOne = 7;
extern const char* const kDepthCode;

extern const char* const kMeshVertex;
// One triangle that covers the target.
extern const char* const kCoverVertex;

extern const char* const kSurveyFragment;
extern const char* const kEmptyFragment;
extern const char* const kShadeFragment;
extern const char* const kSmoothFragment;
// Takes the switches PICTURE and BLENDED.
extern const char* const kSurfaceFragment;
// Fills what no mesh covers, behind them all.
extern const char* const kSkyFragment;

extern const char* const kFlatVertex;
// Graded(color), by the uniform grade.
extern const char* const kGradeCode;
extern const char* const kGradedStageFragment;
extern const char* const kPanelFragment;
// Takes kGradeCode.
extern const char* const kSpriteFragment;
extern const char* const kWipeFragment;

}  // namespace doors::glsl
