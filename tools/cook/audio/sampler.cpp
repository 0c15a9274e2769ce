/*
 * Turns a score layer into stereo samples by driving a FluidSynth synthesizer with timed key
 * events. PlayNotes sorts presses and releases by sample, then alternates between rendering up to
 * an event and applying it, so the length of the signal doubles as the synthesizer's clock. The
 * finished signal is scaled to a common loudness, and one that cannot be measured is an error.
 */
#include "tools/cook/audio/sampler.h"

#include <fluidsynth.h>

#include <nlohmann/json.hpp>

namespace doors {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kLoudness = -14;
constexpr double kTailSeconds = 3;
constexpr int kChannel = 0, kDrumBank = 128, kPanController = 10, kReverbController = 91;

struct KeyEvent {
    size_t sample;
    // 0 lets the key go; it sorts first, so a repeated note ends before it begins again.
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

// A note is {start, length, key, strength from 0 to 1}.
std::vector<KeyEvent> EventsOf(const Data& notes) {
    std::vector<KeyEvent> events;
    for (const Data& note : notes) {
        const size_t start = SamplesIn(note.at(0));
        // A strength of 0.5 gives 63. The floor of 1 keeps the faintest note from becoming
        // velocity 0, which would release the key.
        const int velocity = std::clamp(static_cast<int>(note.at(3).get<double>() * 127), 1, 127);
        events.push_back({start, velocity, note.at(2)});
        events.push_back({start + SamplesIn(note.at(1)), 0, note.at(2)});
    }
    std::ranges::sort(events);
    return events;
}

class Instrument {
public:
    explicit Instrument(const Data& layer) {
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSampleRate);
        // Unpacking the whole font takes seconds.
        fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.damp", 0.4);
        // Settings such as the sample rate are taken when the synthesizer is created, so they come
        // before this.
        m_Synth.reset(new_fluid_synth(m_Settings.get()));

        const int font = fluid_synth_sfload(m_Synth.get(), kSoundFont, false);
        if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot read the sound font {}", kSoundFont));
        const int bank = layer.value("drums", false) ? kDrumBank : 0, program = layer.at("program");
        if (fluid_synth_program_select(m_Synth.get(), kChannel, font, bank, program) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("the sound font has no program {} in bank {}", program, bank));
        Control(kPanController, (layer.value("pan", 0.0) + 1) / 2);
        Control(kReverbController, layer.value("reverb", 0.0));
    }

    void Press(const KeyEvent& event) {
        // Where notes of one key overlap, the end of the first must not cut off the second.
        const int held = m_Held[event.key] += event.velocity > 0 ? 1 : -1;
        if (event.velocity > 0 || held == 0) fluid_synth_noteon(m_Synth.get(), kChannel, event.key, event.velocity);
    }

    // Appends what the synthesizer plays up to `sample`; an event at a sample already reached adds
    // nothing. The two channels are written interleaved, with a stride of 2 from offsets 0 and 1,
    // which relies on Vec2 being two adjacent floats.
    void SoundUntil(size_t sample, Signal& signal) {
        const size_t start = signal.size();
        if (sample <= start) return;
        signal.resize(sample);
        float* out = &signal[start].x;
        fluid_synth_write_float(m_Synth.get(), static_cast<int>(sample - start), out, 0, 2, out, 1, 2);
    }

private:
    // Maps 0 to 1 onto the MIDI range: a centred pan arrives as 0.5 and gives 64, while 1 gives
    // 128 and is cut to 127.
    void Control(int controller, double amount) {
        fluid_synth_cc(m_Synth.get(), kChannel, controller, std::clamp(static_cast<int>(amount * 128), 0, 127));
    }

    // Declared before the synthesizer so that it is destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_Settings{new_fluid_settings(),
                                                                              delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_Synth{nullptr, delete_fluid_synth};
    std::map<int, int> m_Held;
};

}  // namespace

Signal PlayNotes(const Data& layer) {
    Instrument instrument(layer);
    Signal signal;
    for (const KeyEvent& event : EventsOf(layer.at("notes"))) {
        instrument.SoundUntil(event.sample, signal);
        instrument.Press(event);
    }
    // The signal now ends at the last event, so this adds 132300 samples for notes and reverb to
    // fade.
    instrument.SoundUntil(signal.size() + SamplesIn(kTailSeconds), signal);

    const double loudness = OverallLoudness(signal);
    if (!std::isfinite(loudness))
        throw std::runtime_error(fmt::format("program {} sounds none of its notes", layer.at("program").dump()));
    Amplify(signal, GainOf(kLoudness - loudness));
    return signal;
}

}  // namespace doors
