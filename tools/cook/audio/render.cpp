/*
 * Turns a sound's recipe into an encoded sound. Its layers are mixed, a sound that is not music is
 * made mono and given a room's echoes, a loop is folded onto itself, and the loudness is set
 * before encoding. Folding follows the echoes so that they too ring across the seam, and loudness
 * comes after both because both change it.
 */
#include "tools/cook/audio/render.h"

#include <nlohmann/json.hpp>

#include "tools/cook/audio/ogg.h"
#include "tools/cook/audio/sampler.h"
#include "tools/cook/audio/synth.h"

namespace doors {
namespace {

// Samples above the knee are bent toward the ceiling, which leaves room for the encoder's overshoot.
constexpr float kKnee = 0.5f, kCeiling = 0.8f;
constexpr float kInaudible = 0.002f;

Signal MixLayers(const Data& layers) {
    Signal mix;
    unsigned seed = 0;
    for (const Data& layer : layers) {
        // Only synthesized layers advance the seed, so adding a layer of notes leaves the others
        // as they were.
        const Signal signal = layer.at("kind") == "notes" ? PlayNotes(layer) : Synthesize(layer, ++seed);
        MixInto(mix, signal, SamplesIn(layer.value("at", 0.0)), layer.value("gain", 1.f));
    }
    return mix;
}

// The echoes of a small furnished room: damped feedback delays, smeared by all-pass filters.
void AddRoom(Signal& signal, float amount) {
    constexpr float kRingSeconds = 0.45f;
    Signal wet(signal.size() + SamplesIn(kRingSeconds), Vec2(0));
    signal.resize(wet.size(), Vec2(0));
    for (size_t delay : {809, 1051, 1277, 1493, 1699, 1907}) {
        // Makes each line fall by 60 dB within the ring time, whatever its delay: one of a tenth
        // of that time loses 6 dB a pass.
        const float feedback = GainOf(-60.0 * delay / SamplesIn(kRingSeconds));
        Signal line = signal;
        Vec2 echo(0);
        for (size_t i = delay; i < line.size(); ++i) {
            // Averaging with the previous echo dulls the high tones, more so at each pass.
            echo = glm::mix(echo, line[i - delay], 0.5f);
            line[i] += echo * feedback;
            wet[i] += echo;
        }
    }
    for (size_t delay : {347, 113, 37}) {
        // The filter needs the untouched input as well as its own earlier output, and wet is
        // overwritten as it goes.
        const Signal input = wet;
        for (size_t i = delay; i < wet.size(); ++i) wet[i] = input[i - delay] + 0.6f * (wet[i - delay] - input[i]);
    }
    MixInto(signal, wet, 0, amount / 3);
}

// What rings on past the end is heard under the beginning, so the loop has no seam.
Signal Looped(const Signal& signal, size_t length) {
    Signal loop(length, Vec2(0));
    // With a length of 1000, sample 1200 is added to sample 200. The length must not be 0, which
    // the caller checks.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

void Limit(Signal& signal) {
    constexpr float kRoom = kCeiling - kKnee;
    for (Vec2& sample : signal) {
        // Up to the knee nothing changes. A sample of 0.9 is 0.4 over and comes out at about 0.76,
        // and no input passes 0.8.
        const Vec2 over = glm::max(glm::abs(sample) - kKnee, 0.f);
        sample += glm::sign(sample) * (kRoom * glm::tanh(over / kRoom) - over);
    }
}

void Normalize(Signal& signal, double loudness, double (*measure)(const Signal&)) {
    // Limiting takes a little from a sharp sound, which the second round gives back.
    for (int round = 0; round < 2; ++round) {
        const double measured = measure(signal);
        // Silence has no finite loudness, and no gain could bring it to the one asked for.
        if (!std::isfinite(measured)) throw std::runtime_error("the sound is silent");
        Amplify(signal, GainOf(loudness - measured));
        Limit(signal);
    }
}

}  // namespace

Sound RenderSound(const Data& recipe) try {
    const bool music = recipe.value("music", false);
    const size_t loop = SamplesIn(recipe.value("loop", 0.0));

    Signal signal = MixLayers(recipe.at("layers"));
    if (!music) {
        // Both channels get the average, because the encoder takes only the left one for mono.
        for (Vec2& sample : signal) sample = Vec2((sample.x + sample.y) / 2);
        AddRoom(signal, recipe.value("room", 0.f));
    }
    if (loop > 0) signal = Looped(signal, loop);
    Normalize(signal, recipe.at("loudness"), music ? OverallLoudness : LoudestMoment);
    while (loop == 0 && signal.size() > 1 && glm::length(signal.back()) < kInaudible) signal.pop_back();
    return {recipe.value("name", ""), static_cast<float>(signal.size()) / kSampleRate,
            EncodeOgg(signal, music ? 2 : 1)};
} catch (const std::logic_error& error) {
    // Reached when a standard container is asked for an element past its end. The error for a
    // silent sound matches neither handler and passes through unchanged.
    throw std::runtime_error(fmt::format("a list in the sound is too short: {}", error.what()));
} catch (const Data::exception& error) {
    throw std::runtime_error(fmt::format("the sound has a value of the wrong kind: {}", error.what()));
}

}  // namespace doors
