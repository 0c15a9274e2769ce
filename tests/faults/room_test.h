#pragma once

#include "core/core.h"
#include "core/flow/addresses.h"
#include "engine/content/catalog.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/room_test.h"

namespace doors {

struct StoredRoom {
    int number;
    // The store that holds it, and the program that plays that store.
    std::string store, playtest;
};

inline void PrintTo(const StoredRoom& room, std::ostream* out) {
    *out << (room.store == "store" ? "Room" : "Fixture") << room.number;
}

inline Catalog CatalogOf(const std::filesystem::path& store) {
    return Catalog::Parse(ReadFile(store / kCatalogFile).value());
}

// Every room of the game's store, and then the small room of the fixtures.
inline std::vector<StoredRoom> AllRooms() {
    std::vector<StoredRoom> rooms;
    const Catalog catalog = CatalogOf(ProgramStore());
    for (int stage = 0; stage < kRoomCount; ++stage)
        if (catalog.BundleHolding(RoomSceneName(stage))) rooms.push_back({kFirstRoomNo + stage, "store", "playtest"});
    rooms.push_back({kFirstTestRoomNo, "test-store", "fixture-playtest"});
    return rooms;
}

#define DOORS_TEST_IN_EVERY_ROOM(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(AllRooms()), testing::PrintToStringParamName())

// Plays one room, with a data folder that outlasts each launch. What does not depend on the room takes the first.
class FaultTest : public RoomTest {
protected:
    using Values = SettingsStore::Values;

    explicit FaultTest(StoredRoom played = AllRooms().front())
        : RoomTest(played.number, ProgramStore(played.store)), stored(std::move(played)) {
        SetLogLevel(LogLevel::Error);
        options.dataFolder = data;
    }

    void PlayHalf() {
        Walkthrough walkthrough(*player);
        for (size_t step = 0; step < walkthrough.StepCount() / 2; ++step) walkthrough.Step();
    }
    void Quit() {
        TearDown();
        player.reset();
    }

    // The command that plays a script in the real program. `environment` holds NAME=VALUE words.
    std::vector<std::string> Playtest(const std::string& script, std::vector<std::string> environment = {}) const {
        const std::filesystem::path file = m_Folder.Path() / "script";
        std::ofstream(file) << script;
        environment.insert(environment.begin(), "env");
        environment.insert(environment.end(), {ProgramFolder() / stored.playtest, "--data", data, file});
        return environment;
    }

private:
    TemporaryFolder m_Folder;

protected:
    const StoredRoom stored;
    const std::filesystem::path data = m_Folder.Path() / "my saves #1?";
    LogCapture log;
};

template <class Base>
class InEveryRoom : public testing::WithParamInterface<StoredRoom>, public Base {
protected:
    InEveryRoom() : Base(GetParam()) {}
};

inline auto HasLine(const std::string& part) { return testing::Contains(testing::HasSubstr(part)); }

}  // namespace doors
