#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace doors {

struct Sound {
    std::string name;
    float seconds = 0;
    std::vector<uint8_t> ogg;
};

// Mixes any number of voices. This base class is the silent output of a machine with no audio device.
class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;
    virtual Voice Play(const std::shared_ptr<const Sound>& /*sound*/, float /*volume*/, bool /*loop*/) { return 0; }
    // A voice that has ended is ignored.
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void Stop(Voice /*voice*/) {}
    virtual void SetPaused(bool /*paused*/) {}
};

// The machine's audio device, or the silent output if there is none.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace doors
