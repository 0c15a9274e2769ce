#pragma once

#include <vector>

#include "engine/math.h"

namespace doors {

inline constexpr int kSampleRate = 44100;

// Left and right samples; 1 is full scale.
using Signal = std::vector<Vec2>;

// Throws if the time is negative or absurdly long.
size_t SamplesIn(double seconds);
float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);
void MixInto(Signal& mix, const Signal& layer, size_t start, float gain);
inline float GainOf(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

// Both in LUFS, and minus infinity for silence. The first suits music, the second a short sound.
double OverallLoudness(const Signal& signal);
double LoudestMoment(const Signal& signal);

}  // namespace doors
