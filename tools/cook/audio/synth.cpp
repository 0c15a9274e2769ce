/*
 * Synthesizes one layer from a recipe in four stages: a source makes raw samples, filters colour
 * them, envelopes scale them, and the result is brought to a peak of 1 on two equal channels.
 * Values that may change over the layer go through Curve, which spreads them to one number for
 * each sample. A single random generator, seeded by the caller, runs through the source and then
 * the roughness, so adding, dropping or reordering draws changes the sound of existing recipes.
 */
#include "tools/cook/audio/synth.h"

#include <nlohmann/json.hpp>
#include <numbers>
#include <random>
#include <utility>

namespace doors {
namespace {

using Samples = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
// 19845 Hz, short of the 22050 Hz where sampled tones fold back and the filter's tangent has its
// pole.
constexpr double kHighestFrequency = 0.45 * kSampleRate;
// A layer that dies away by itself is 60 dB down at its end.
constexpr double kDecay = 6.9;
constexpr double kFadeOutSeconds = 0.004;

// From -1 to 1. The standard distributions differ between libraries; the engine's own numbers do not.
double Uniform(std::mt19937& random) { return random() / 2147483648.0 - 1; }

// One value for each sample: a constant, or a line through points spread evenly over the layer.
Samples Curve(const Data& value, size_t count) {
    const Samples points = value.is_array() ? value.get<Samples>() : Samples{value.get<double>()};
    Samples curve(count);
    for (size_t i = 0; i < count; ++i) {
        // Points {0, 10, 0} over 4 samples fall at places 0, 0.5, 1 and 1.5, giving 0, 5, 10 and
        // 5. Dividing by `count` means the line stops just short of its last point.
        const double place = static_cast<double>(i) / count * (points.size() - 1);
        const auto before = static_cast<size_t>(place);
        curve[i] = std::lerp(points.at(before), points[std::min(before + 1, points.size() - 1)], place - before);
    }
    return curve;
}

// `wobble` is {rate, depth}.
double Wobble(const Data& wobble, size_t sample) {
    return wobble.at(1).get<double>() * std::sin(kTurn * wobble.at(0).get<double>() * sample / kSampleRate);
}

// Vibrato depth is in semitones: a depth of 1 raises or lowers the frequency by a factor of up to
// about 1.06.
Samples Frequencies(const Data& layer, size_t count) {
    Samples frequencies = Curve(layer.at("freq"), count);
    if (const auto vibrato = layer.find("vibrato"); vibrato != layer.end())
        for (size_t i = 0; i < count; ++i) frequencies[i] *= std::exp2(Wobble(*vibrato, i) / 12);
    return frequencies;
}

Samples Tone(const Data& layer, size_t count) {
    const Samples frequencies = Frequencies(layer, count), harmonics = layer.value("harmonics", Samples{1});
    Samples samples(count);
    // Summed step by step, since a sine of frequency times time would jump in phase when the
    // frequency sweeps.
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        // Harmonics above the limit are left out: at 5000 Hz the third, 15000 Hz, still sounds and
        // the fourth does not.
        for (size_t n = 1; n <= harmonics.size() && n * frequencies[i] < kHighestFrequency; ++n)
            samples[i] += harmonics[n - 1] * std::sin(n * phase);
        phase += kTurn * frequencies[i] / kSampleRate;
    }
    return samples;
}

Samples Pulses(const Data& layer, size_t count, std::mt19937& random) {
    const Samples frequencies = Frequencies(layer, count);
    const double jitter = layer.value("jitter", 0.0);
    Samples samples(count);
    // Counted in periods. Starting at 0 puts a pulse on the first sample, and adding to what is
    // left, below, carries the fraction over so that the pitch does not drift.
    double untilNext = 0;
    for (size_t i = 0; i < count; ++i) {
        if (untilNext <= 0) {
            samples[i] = 1 - jitter * std::abs(Uniform(random));
            untilNext += 1 + jitter * Uniform(random);
        }
        untilNext -= frequencies[i] / kSampleRate;
    }
    return samples;
}

Samples Source(const Data& layer, size_t count, std::mt19937& random) {
    if (layer.at("kind") == "tone") return Tone(layer, count);
    if (layer.at("kind") == "pulses") return Pulses(layer, count, random);
    if (layer.at("kind") != "noise") throw std::runtime_error("unknown kind of layer " + layer.at("kind").dump());
    Samples samples(count);
    for (double& sample : samples) sample = Uniform(random);
    return samples;
}

enum class Pass { Low, Band, High };

// A state-variable filter, which stays stable while its frequency sweeps.
Samples Filtered(Samples samples, Pass pass, const Data& frequency, double q) {
    const Samples frequencies = Curve(frequency, samples.size());
    const double damping = 1 / std::max(q, 0.1);
    double bandState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double g = std::tan(kTurn / 2 * std::clamp(frequencies[i], 1.0, kHighestFrequency) / kSampleRate);
        const double band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + damping));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : samples[i] - damping * band - low;
    }
    return samples;
}

void Filter(Samples& samples, const Data& layer) {
    constexpr double kFlat = std::numbers::sqrt2 / 2;
    if (layer.contains("resonances")) {
        // Resonances work side by side, each on the dry sound, and are added up from silence; the
        // filters after them run in series on the result.
        const Samples dry = std::exchange(samples, Samples(samples.size()));
        for (const Data& frequency : layer["resonances"])
            std::ranges::transform(samples, Filtered(dry, Pass::Band, frequency, layer.value("q", 12.0)),
                                   samples.begin(), std::plus());
    }
    if (layer.contains("band")) samples = Filtered(samples, Pass::Band, layer["band"], layer.value("q", 1.5));
    if (layer.contains("lowpass")) samples = Filtered(samples, Pass::Low, layer["lowpass"], kFlat);
    if (layer.contains("highpass")) samples = Filtered(samples, Pass::High, layer["highpass"], kFlat);
}

void Shape(Samples& samples, const Data& layer, std::mt19937& random) {
    const size_t count = samples.size();
    const auto scale = [&](auto gainAt) {
        for (size_t i = 0; i < count; ++i) samples[i] *= gainAt(i);
    };
    if (layer.contains("shape"))
        scale([shape = Curve(layer["shape"], count)](size_t i) { return shape[i]; });
    else
        scale([&](size_t i) { return std::exp(-kDecay * i / count); });
    if (layer.contains("tremolo")) scale([&](size_t i) { return 1 + Wobble(layer["tremolo"], i); });
    if (layer.contains("rough")) {
        // SamplesIn rounds the rate in bumps per second and checks its range. A rate of 30 over
        // half a second gives 15 points, and 2 more so that Curve has a line to follow.
        Samples bumps(2 + SamplesIn(layer["rough"].get<double>() / kSampleRate) * count / kSampleRate);
        for (double& bump : bumps) bump = 0.2 + std::pow(Uniform(random), 2);
        scale([curve = Curve(bumps, count)](size_t i) { return curve[i]; });
    }
    // The 1 keeps an attack of 0 from dividing by zero; the default of 0.0005 s makes a ramp of 23
    // samples.
    const double attack = 1 + SamplesIn(layer.value("attack", 0.0005)), fadeOut = kFadeOutSeconds * kSampleRate;
    scale([&](size_t i) { return std::min({1.0, (i + 1) / attack, (count - i) / fadeOut}); });
}

}  // namespace

Signal Synthesize(const Data& layer, unsigned seed) {
    std::mt19937 random(seed);
    Samples samples = Source(layer, SamplesIn(layer.at("length")), random);
    Filter(samples, layer);
    Shape(samples, layer, random);

    Signal signal;
    for (double sample : samples) signal.emplace_back(static_cast<float>(sample));
    if (const float peak = Peak(signal); peak > 0) Amplify(signal, 1 / peak);
    return signal;
}

}  // namespace doors
