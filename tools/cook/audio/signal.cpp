/*
 * Gives the audio code its shared arithmetic: seconds to samples, peaks, gains, mixing and
 * loudness. Both loudness functions feed a fresh Meter, a wrapper around libebur128, and read it
 * in the mode they opened it with.
 */
#include "tools/cook/audio/signal.h"

#include <ebur128.h>

namespace doors {
namespace {

constexpr double kLongestSeconds = 600;
// About as long as the ear gathers a sound's energy.
constexpr unsigned kMomentMilliseconds = 150;

class Meter {
public:
    explicit Meter(int mode) : m_State(ebur128_init(2, kSampleRate, mode)) {}
    Meter(const Meter&) = delete;
    ~Meter() { ebur128_destroy(&m_State); }

    void Hear(std::span<const Vec2> samples) {
        ebur128_add_frames_float(m_State, reinterpret_cast<const float*>(samples.data()), samples.size());
    }
    // `measure` is a libebur128 function whose last parameter is the result. A call that writes
    // nothing leaves minus infinity.
    double Read(auto measure, auto... arguments) {
        double loudness = -HUGE_VAL;
        measure(m_State, arguments..., &loudness);
        return loudness;
    }

private:
    ebur128_state* m_State;
};

}  // namespace

size_t SamplesIn(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0 && seconds <= kLongestSeconds))
        throw std::runtime_error(fmt::format("a time in a sound must be 0 to {} s, not {}", kLongestSeconds, seconds));
    return std::lround(seconds * kSampleRate);
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (Vec2 sample : signal) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (Vec2& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, const Signal& layer, size_t start, float gain) {
    // Grows the mix but never cuts it: 50 samples at 80 into a mix of 100 make 130.
    mix.resize(std::max(mix.size(), start + layer.size()), Vec2(0));
    for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i] * gain;
}

// Measured over blocks of 400 ms, so a shorter signal gives minus infinity.
double OverallLoudness(const Signal& signal) {
    Meter meter(EBUR128_MODE_I);
    meter.Hear(signal);
    return meter.Read(ebur128_loudness_global);
}

double LoudestMoment(const Signal& signal) {
    constexpr size_t kHop = kSampleRate / 100;
    Meter meter(EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    // Reads the last 150 ms after each step of 10 ms, so that one of the windows catches a short
    // burst nearly whole.
    for (size_t start = 0; start < signal.size(); start += kHop) {
        meter.Hear(std::span(signal).subspan(start, std::min(kHop, signal.size() - start)));
        loudest = std::max(loudest, meter.Read(ebur128_loudness_window, kMomentMilliseconds));
    }
    return loudest;
}

}  // namespace doors
