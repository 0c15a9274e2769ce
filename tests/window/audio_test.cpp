/*
 * Plays a short effect and a long piece of music through the real audio output, which SDL's disk
 * driver writes to a file, and judges sound or silence from the bytes that arrive there. A
 * collector takes the game's own audio only to supply the sounds.
 */
#include <thread>

#include "support/game_test.h"

namespace doors {
namespace {

struct SoundCollector : AudioOutput {
    Voice Play(const SoundRef& sound, float, bool) override {
        sounds.push_back(sound);
        return 0;
    }
    std::vector<SoundRef> sounds;
};

class AudioTest : public GameTest {
protected:
    AudioTest() {
        // SDL reads these when audio is opened, so they are set before any test body runs.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", m_File.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    // Whether anything sounds in a second of output, taken once what was mixed already has gone by.
    bool IsSounding() const {
        constexpr size_t kSecond = 44100 * 4;
        size_t start = file_size(m_File) + kSecond / 2;
        while (file_size(m_File) < start + kSecond) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<uint8_t> output = ReadFile(m_File).value();
        // One byte other than zero in that second counts as sound. The file has to keep growing
        // even in silence or while paused, or the wait above would not end.
        return std::ranges::any_of(std::span(output).subspan(start, kSecond), std::identity());
    }

private:
    TemporaryFolder m_Folder;
    // Declared after the folder, whose path it needs.
    std::filesystem::path m_File = m_Folder.Path() / "output.raw";
};

TEST_F(AudioTest, EffectsAndStreamedMusicLoopAndObeyVolumePauseAndStop) {
    auto collector = std::make_shared<SoundCollector>();
    options.changeServices = [&](Services& services) { services.audio = collector; };
    Launch().Enter(122);
    // The shortest and the longest of the sounds the game played on entering.
    auto [effect, tune] = std::ranges::minmax(collector->sounds, {}, &Sound::seconds);
    auto music = std::make_shared<Sound>(Sound{"long enough to be streamed", 60, tune->ogg});
    auto output = OpenAudioOutput();

    for (SoundRef sound : {effect, SoundRef(music)}) {
        SCOPED_TRACE(sound->name);
        // Looped, since each check lets at least a second and a half of output pass, which could
        // outlast a short effect.
        AudioOutput::Voice voice = output->Play(sound, 0, true);
        EXPECT_FALSE(IsSounding());
        output->SetVolume(voice, 1);
        EXPECT_TRUE(IsSounding());
        output->SetPaused(true);
        EXPECT_FALSE(IsSounding());
        output->SetPaused(false);
        EXPECT_TRUE(IsSounding());
        output->Stop(voice);
        EXPECT_FALSE(IsSounding());
    }
}

}  // namespace
}  // namespace doors
