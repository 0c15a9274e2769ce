/*
 * Cooks short Lua packages and checks the audio that comes out, or the error. CookSounds writes
 * and cooks a package, CookSound wraps one clip expression for it, and Score builds such an
 * expression around a section of music. Decode turns the Ogg bytes back into samples, which the
 * tests measure for length, loudness and, through KeyAt, pitch.
 */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <complex>
#include <fstream>
#include <numbers>

#include "platform/files.h"
#include "tools/cook/audio/signal.h"
#include "tools/cook/cook.h"

namespace doors {
namespace {

// The sounds that a component, written in Lua, names.
Bundle::Table<Sound> CookSounds(const std::string& component) {
    TemporaryFolder package;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before CookPackage reads it.
    std::ofstream(package.Path() / "package.lua") << "bundle('test', { Test = node { " << component << " } })";
    return CookPackage(package.Path(), {.library = DOORS_CONTENT_LIBRARY}).bundles.at("test").sounds;
}

Sound CookSound(const std::string& sound) {
    return *CookSounds("C.AudioSource { clip = " + sound + " }").begin()->second;
}

Signal Decode(Sound sound) {
    OggVorbis_File file;
    FILE* bytes = fmemopen(sound.ogg.data(), sound.ogg.size(), "rb");
    if (ov_open(bytes, &file, nullptr, 0) != 0) throw std::runtime_error("not an Ogg file");
    // A mono clip gives 0 here, so both sides of the signal come from its one channel.
    const int right = ov_info(&file, 0)->channels - 1;
    Signal signal;
    float** channels;
    // Zero means the end and a negative count an error; either stops the loop.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;)
        for (long i = 0; i < count; ++i) signal.emplace_back(channels[0][i], channels[right][i]);
    // Closes `bytes` too, which ov_open took over.
    ov_clear(&file);
    return signal;
}

// The MIDI key that is strongest in the tenth of a second from `seconds` on.
int KeyAt(const Signal& signal, double seconds) {
    std::map<double, int> keyByStrength;
    for (int key = 48; key < 96; ++key) {
        // Radians per sample: key 69 is 440 Hz and 12 keys double it, so key 81 turns at 880 Hz.
        // The sum grows where the left channel holds that pitch and cancels out elsewhere.
        const double step = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12.0) / kSampleRate;
        std::complex<double> sum;
        for (size_t i = SamplesIn(seconds); i < SamplesIn(seconds + 0.1); ++i)
            sum += static_cast<double>(signal.at(i).x) * std::polar(1.0, step * i);
        keyByStrength[std::abs(sum)] = key;
    }
    // The map is sorted by strength, so its last entry is the strongest key.
    return keyByStrength.rbegin()->second;
}

std::string Score(const std::string& section) {
    return "music { tempo = 120, form = 'a a', parts = { tune = { 'ocarina', low = 'c5', reverb = 1, hold = 1 } }, "
           "sections = { a = { " +
           section + " } } }";
}

TEST(Sounds, EveryClipOfTheMixerIsFilledAndEquallyLoud) {
    const auto sounds = CookSounds("C.AudioMixerController(require('sounds').mixer)");
    EXPECT_EQ(sounds.size(), 48u);
    for (const auto& [id, sound] : sounds) {
        const Signal signal = Decode(*sound);
        EXPECT_EQ(signal.size(), SamplesIn(sound->seconds)) << sound->name;
        EXPECT_NEAR(LoudestMoment(signal), -18, 2) << sound->name;
        EXPECT_LT(Peak(signal), 1) << sound->name;
    }
}

TEST(Music, PlaysItsLineInTimeAndLoopsWithoutASeam) {
    const std::string score = Score("chords = 'C | Dm G7', tune = 'a5 - [c6 bb5] f# | 3 5 7 1'");
    const Sound sound = CookSound(score);
    const Signal signal = Decode(sound);

    // At tempo 120 a beat lasts 0.5 s, so two bars of four beats take 4 s, and the form plays them
    // twice.
    ASSERT_EQ(signal.size(), SamplesIn(8));
    // The brackets split the third beat: c6 (84) sounds from 1.0 s and bb5 (82) from 1.25 s.
    // Digits are steps of the chord, so 3 over Dm is f5 (77) and 7 over G7 is f6 (89). At 4.3 s
    // the section has begun again.
    const std::map<double, int> keyByTime{{0.3, 81}, {0.8, 81}, {1.13, 84}, {1.38, 82}, {1.8, 78},
                                          {2.3, 77}, {2.8, 81}, {3.3, 89},  {3.8, 79},  {4.3, 81}};
    for (auto [time, key] : keyByTime) EXPECT_EQ(KeyAt(signal, time), key) << "at " << time;
    // The last note rings on under the first.
    EXPECT_GT(Peak(Signal(signal.begin(), signal.begin() + 100)), 0.2 * Peak(Signal(signal.end() - 100, signal.end())));
    EXPECT_NEAR(OverallLoudness(signal), -23, 0.5);
    EXPECT_TRUE(CookSound(score).ogg == sound.ogg);
}

TEST(Sounds, MistakesAreNamed) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {Score("chords = 'C | C | C', tune = 'c5 | d'"), "has 2 bars"},
        {Score("chords = 'Cmin', tune = 'x'"), "min"},
        {Score("chords = 'C', tune = 'h5'"), "'h5' is not a note"},
        {Score("chords = 'C', tune = '. -'"), "no note to hold"},
        {Score("chords = 'C', tune = '[c d'"), "brackets"},
        {"sound { sound.knock { pich = 300 } }", "pitch"},
        {"sound { sound.noise { length = -1 } }", "0 to 600"},
        {"sound { sound.noise { length = 1, gain = 0 } }", "silent"},
    };
    for (const auto& [sound, complaint] : mistakes)
        EXPECT_THAT([&] { CookSound(sound); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::HasSubstr("package.lua:1"), testing::HasSubstr(complaint))));
}

}  // namespace
}  // namespace doors
