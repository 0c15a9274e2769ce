#pragma once

#include <gmock/gmock.h>

#include "tools/playtest/player.h"

namespace doors {

// Plays the game on the test store, and fails on any content fault that the test has not claimed.
class GameTest : public testing::Test {
protected:
    // Starts afresh with `options`, and runs until the game waits for the player.
    Player& Launch() {
        CheckFaults();
        player.reset();
        player = std::make_unique<Player>(options);
        player->Settle();
        return *player;
    }

    // The faults since the last call, for a test that provokes some.
    std::vector<std::string> TakeFaults() { return std::exchange(player->GetWorld().faults, {}); }

    void TearDown() override { CheckFaults(); }

    PlayerOptions options{.programStore = ProgramStore("test-store")};
    std::unique_ptr<Player> player;

private:
    void CheckFaults() const {
        if (!player) return;
        EXPECT_THAT(player->Faults(), testing::IsEmpty());
    }
};

}  // namespace doors
