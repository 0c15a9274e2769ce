/*
 * Runs the benchmark's trials and prints their figures as Markdown tables. The program plays two
 * parts. Normally it starts a virtual display and then itself again, once for each row, and hands
 * the parsed figures to the table. Given --trial-started-at, it is such a child: it runs one trial
 * and prints JSON for its parent.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "core/flow/addresses.h"
#include "core/state/const.h"
#include "engine/content/catalog.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "support/child_process.h"
#include "tools/bench/gauges.h"
#include "tools/bench/report.h"

using namespace doors;

namespace {

// Stages count from 0 and rooms from kFirstRoomNo, so stage 2 is room kFirstRoomNo + 2. Rooms
// without a bundle in the catalog are left out.
std::vector<int> RoomsInStore() {
    const auto file = ReadFile(ProgramStore() / kCatalogFile);
    if (!file) throw std::runtime_error("there is no store at " + ProgramStore().string());
    const Catalog catalog = Catalog::Parse(*file);
    std::vector<int> rooms;
    for (int stage = 0; stage < kRoomCount; ++stage)
        if (catalog.BundleHolding(RoomSceneName(stage))) rooms.push_back(kFirstRoomNo + stage);
    return rooms;
}

// The trials get a display and a sound device that nobody sees or hears.
void UseVirtualDevices(ChildProcess& display) {
    // The newline marks the number as complete. The trials inherit these variables, so they must
    // be set before the first one starts.
    if (!display.WaitUntil([&] { return display.Output().ends_with('\n'); }))
        throw std::runtime_error("cannot start Xvfb. " + display.Errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(display.Output())).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

Figures RunApart(const Table& table, const std::vector<int>& rooms, bool quick) {
    std::vector<std::string> command{ProgramFolder() / "bench"};
    // The rooms go before --only, which takes a list and could otherwise swallow them as names of
    // trials.
    for (int room : rooms) command.push_back(std::to_string(room));
    command.insert(command.end(), {"--only", table.name});
    // Taken just before the child starts, on a clock that both processes share, so the launch time
    // includes starting the process.
    command.insert(command.end(), {"--trial-started-at", std::to_string(WallSeconds())});
    if (quick) command.push_back("--quick");
    ChildProcess trial(command);
    if (trial.Wait() != 0)
        throw std::runtime_error(
            fmt::format("the {} trial of room {} failed. {}", table.name, fmt::join(rooms, ", "), trial.Errors()));
    // The whole output is parsed, so anything a trial printed beside its JSON would make this
    // throw.
    return Figures::parse(trial.Output());
}

void Report(const std::vector<Table>& tables, const std::vector<int>& rooms, bool quick) {
    ChildProcess display({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"});
    UseVirtualDevices(display);
    double load = 0;
    // The average of the last minute, since a busy machine distorts the timings. It stays 0 if it
    // cannot be read.
    getloadavg(&load, 1);
    fmt::print("{} cores, with a load of {:.1f} at the start.\n", std::thread::hardware_concurrency(), load);
    int misses = 0;
    for (const Table& table : tables) {
        table.PrintHead();
        if (table.wholeGame)
            misses += table.PrintRow("all", RunApart(table, rooms, quick));
        else
            for (int room : rooms) misses += table.PrintRow(std::to_string(room), RunApart(table, {room}, quick));
    }
    fmt::print("\nAims missed: {}.\n", misses);
}

}  // namespace

int main(int argc, char** argv) {
    KeepHeapSmall();
    CLI::App program("Measures the game's speed and memory, and prints each figure beside its aim.", "bench");
    std::vector<int> rooms;
    std::vector<std::string> names, only;
    for (const Table& table : kTables) names.push_back(table.name);
    Trial trial;
    program.add_option("rooms", rooms, "Only these (default: all in the store)");
    program.add_option("--only", only, "Only these trials")->delimiter(',')->check(CLI::IsMember(names));
    program.add_flag("--quick", trial.quick, "Only show that the trials run: the figures mean little");
    const CLI::Option* isTrial = program.add_option("--trial-started-at", trial.startedAt,
                                                    "Run the first trial on the first room here, and print JSON");
    CLI11_PARSE(program, argc, argv);

    try {
        SetLogLevel(LogLevel::Warning);
        if (rooms.empty()) rooms = RoomsInStore();
        std::vector<Table> tables = kTables;
        // The tables keep their own order, whatever the order of the names: "views,logic" still
        // runs logic first.
        if (!only.empty()) std::erase_if(tables, [&](const Table& one) { return !std::ranges::count(only, one.name); });
        // True when the option was given at all, whatever its value.
        if (*isTrial) {
            trial.room = rooms.at(0);
            trial.rooms = rooms;
            fmt::print("{}\n", tables.front().run(trial).dump());
        } else {
            Report(tables, rooms, trial.quick);
        }
        // A missed aim is printed but leaves the status at 0, while an exception makes it 1.
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
