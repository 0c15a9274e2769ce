#pragma once

#include "tools/playtest/player.h"

namespace doors {

// Notes the volume of every sound that is played.
struct Ear : AudioOutput {
    Voice Play(const SoundRef&, float volume, bool) override {
        volumes.push_back(volume);
        return 0;
    }

    std::vector<float> volumes;
};

inline std::shared_ptr<Ear> Listen(PlayerOptions& options) {
    auto ear = std::make_shared<Ear>();
    options.changeServices = [ear](Services& services) { services.audio = ear; };
    return ear;
}

}  // namespace doors
