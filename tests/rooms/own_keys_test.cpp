// The keys that each room keeps of its own, which the core deletes for a new game and copies for the debug save.
#include "rooms/r104/controller.h"
#include "support/game_test.h"

namespace doors {
namespace {

// The copy's name is written out because it cannot be derived from the key by one rule: room 102
// has "Save" after the room prefix, as in R102SaveCoffeePos, and room 103 before it, as in
// SaveR103CupPos.
struct OwnKey {
    std::string key, debugCopy;
};

// As the saves of the players have them.
const std::map<int, std::vector<OwnKey>> kOwnKeys{
    {101, {{"TsumikiPos", "SaveTsumikiPos"}}},
    {102,
     {{"R102CoffeePos", "R102SaveCoffeePos"},
      {"R102CheckCoffee", "R102SaveCheckCoffee"},
      {"R102CoinPos", "R102SaveCoinPos"}}},
    {103, {{"R103CupPos", "SaveR103CupPos"}, {"R103PumpkinPos", "SaveR103PumpkinPos"}}},
    {104,
     {{"R104KobanCount", "SaveR104KobanCount"},
      {"R104SenryobakoKoban", "SaveR104SenryobakoKoban"},
      {"R104KunaiChipPos", "SaveR104KunaiChipPos"}}},
};

class OwnKeys : public GameTest {
protected:
    // The options are set here because the test bodies call Launch themselves, and by then the
    // options must be complete.
    OwnKeys() {
        options.settings.debug = true;
        options.programStore = ProgramStore();
    }

    void Taps(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) player->TapAndSettle(name);
    }
    // A missing key gives nullopt, which differs from a key that holds an empty text or a zero.
    static std::optional<SettingsStore::Values::mapped_type> Value(const std::string& key) {
        auto found = Store().All().find(key);
        return found == Store().All().end() ? std::nullopt : std::optional(found->second);
    }
};

TEST_F(OwnKeys, TheDebugCopyAndANewGameReachEveryKeyOfEveryRoom) {
    for (const auto& [room, keys] : kOwnKeys) {
        SCOPED_TRACE(room);
        Launch().Enter(room);
        std::map<std::string, std::optional<SettingsStore::Values::mapped_type>> fresh;
        for (const OwnKey& own : keys) {
            // Read before the key is overwritten: this is the state, absent or present, that a new
            // game must bring back.
            fresh[own.key] = Value(own.key);
            // The text contains the key's own name, so a copy that ended up under another key
            // would not match.
            Store().SetString(own.key, "copy of " + own.key);
        }
        Taps({"MenuButton", "DebugSaveButton", "CloseButton"});
        for (const OwnKey& own : keys) {
            EXPECT_EQ(Store().GetString(own.debugCopy), "copy of " + own.key);
            // With the key gone, the text found after the debug load can come from the debug copy
            // alone.
            Store().Delete(own.key);
        }
        Taps({"MenuButton", "DebugLoadButton"});
        for (const OwnKey& own : keys) EXPECT_EQ(Store().GetString(own.key), "copy of " + own.key);

        player->Enter(room, Player::Entry::New);
        for (const OwnKey& own : keys) EXPECT_EQ(Value(own.key), fresh[own.key]) << own.key;
    }
}

TEST_F(OwnKeys, WhatTheRoomHoldsIsReadAgainAfterADebugLoad) {
    Launch().Enter(104);
    Store().SetInt("R104KobanCount", 3);
    Taps({"MenuButton", "DebugSaveButton", "CloseButton"});
    // The debug save was made with 3 in the store. Now both the static count and its saved value
    // move on to 5, so the 3 expected at the end shows that the load restored the store and that
    // entering the room read it into the static again.
    Room104Controller::kobanCount = 5;
    Room104Controller::SaveKobanCount();
    Taps({"MenuButton", "DebugLoadButton"});
    player->Enter(104, Player::Entry::Continue);
    EXPECT_EQ(Room104Controller::kobanCount, 3);
}

}  // namespace
}  // namespace doors
