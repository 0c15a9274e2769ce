#pragma once

// How the work machine turns on the spot in space, and which way it points.
namespace doors::r108 {

// Degrees a second: one turn in 1.2 s.
inline constexpr float kTurnSpeed = 300;
inline constexpr int kDirections = 8;

// The angle after one step of `seconds`. The angle runs from 0 down towards -360, and a step that reaches -360 starts
// the turn again at 0, dropping what is over.
float TurnStep(float turnValue, float seconds);
// The direction, 0 to 7, of an angle: eight sectors of 45 degrees, the first centred on 0. Each takes its edge
// nearer 0, but the first takes both and the last neither.
int HokoOf(float turnValue);

}  // namespace doors::r108
