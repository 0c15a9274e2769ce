/*
 * Declares three subcommands on the main program and runs the one that was given. Parsing writes
 * their values into one shared Arguments object, which Run reads afterwards, so the constructor
 * has to come before parsing and Run after it. Check reports on a room point by point, look writes
 * a single picture, and sheets passes its filters on to WriteSheets.
 */
#include "tools/playtest/room_commands.h"

#include "platform/log.h"
#include "tools/playtest/check/known_faults.h"
#include "tools/playtest/check/room_check.h"
#include "tools/playtest/sheets/sheets.h"

namespace doors {
namespace {

// Four of these go across a sheet.
constexpr glm::ivec2 kSheetCellSize{387, 688};

// Adds to the set from a callback that runs during parsing, long after this function has returned,
// so the set must live on; here it is a field of Arguments. The text 100,510-512 arrives as two
// pieces and yields 100, 510, 511 and 512.
void AddNumbers(CLI::App& command, const std::string& name, std::set<int>& numbers, const std::string& help) {
    command.add_option(name, help)->type_name("N,N-N")->delimiter(',')->take_all()->each([&](const std::string& text) {
        int first = 0, last = 0;
        const int found = std::sscanf(text.c_str(), "%4d-%4d", &first, &last);
        if (found < 1) throw CLI::ValidationError("expected numbers such as 100,510-530");
        for (int number = first; number <= (found == 2 ? last : first); ++number) numbers.insert(number);
    });
}

// Runs the points in ascending order whatever order they were named in, each at most once, and
// carries on after a failure. No points named means all of them.
bool Check(const PlayerOptions& options, int room, const std::vector<int>& points) {
    bool passed = true;
    for (int point = 1; point <= kRoomCheckPoints; ++point) {
        if (!points.empty() && std::ranges::count(points, point) == 0) continue;
        const KnownFaults findings = SortFindings(room, point, CheckRoom(options, room, point));
        // Known faults do not fail a point, but a listed fault that is no longer found does, which
        // keeps the list up to date.
        const bool sound = findings.fresh.empty() && findings.mended.empty();
        fmt::print("room {}, point {}: {}\n", room, point, sound ? "passed" : "FAILED");
        for (const std::string& finding : findings.fresh) fmt::print("  {}\n", finding);
        for (const std::string& finding : findings.known)
            fmt::print("  known, to be mended in the room: {}\n", finding);
        for (const std::string& finding : findings.mended)
            fmt::print("  no longer found; take it off the known faults: {}\n", finding);
        // Shows each point's result as soon as it is there, even when the output goes to a pipe
        // and is buffered.
        std::fflush(stdout);
        passed = passed && sound;
    }
    return passed;
}

}  // namespace

// The parser keeps references to these fields, so they sit on the heap at a fixed address. The
// room is shared by all three subcommands, and the output by sheets and look.
struct RoomCommands::Arguments {
    CLI::App *sheets, *look, *check;
    SheetOptions options;
    std::filesystem::path output;
    int screen = 0;
    std::optional<int> beforeStep;
    std::vector<int> points;
};

RoomCommands::RoomCommands(CLI::App& program) : m_Arguments(std::make_unique<Arguments>()) {
    Arguments& given = *m_Arguments;
    auto add = [&](const char* name, const char* help) {
        // Fallthrough lets the main program's options, such as --size, also stand after the
        // subcommand.
        CLI::App* command = program.add_subcommand(name, help)->fallthrough();
        // Added first, so the room is the first positional argument of every subcommand.
        command->add_option("room", given.options.room, "101 ...")->required();
        return command;
    };
    given.sheets = add("sheets", "Writes contact sheets of all that a player sees in a room");
    given.sheets->add_option("folder", given.output)->required();
    given.sheets->add_option("--only", given.options.kinds, "The kinds of sheet")
        ->delimiter(',')
        ->check(CLI::IsMember({"screens", "items", "hints", "clear"}));
    AddNumbers(*given.sheets, "--screens", given.options.screens, "Only these screens");
    AddNumbers(*given.sheets, "--steps", given.options.steps, "Only what the steps of these events show");

    given.look = add("look", "Writes a picture of one screen");
    given.look->add_option("screen", given.screen)->required();
    given.look->add_option("file", given.output)->required();
    given.look->add_option("--before", given.beforeStep, "Play up to the step of this event first");
    for (CLI::App* command : {given.sheets, given.look})
        command->add_flag("--areas", given.options.outlineAreas, "Outline the tap areas");

    given.check = add("check", "Runs the room check");
    given.check->add_option("points", given.points, "Only these")->check(CLI::Range(1, kRoomCheckPoints));
}

// Defined here because the unique_ptr can delete Arguments only where the struct is complete.
RoomCommands::~RoomCommands() = default;

// A CLI::App converts to true once it has been parsed as a subcommand.
bool RoomCommands::IsAskedFor() const { return *m_Arguments->sheets || *m_Arguments->look || *m_Arguments->check; }

bool RoomCommands::Run(PlayerOptions options, bool sizeIsGiven) const {
    const Arguments& given = *m_Arguments;
    SetLogLevel(LogLevel::Warning);
    if (*given.check) return Check(options, given.options.room, given.points);
    // False here means that the file could not be written; trouble in the room comes as an
    // exception.
    if (*given.look)
        return WriteFileAtomically(given.output,
                                   EncodePng(LookAt(options, given.options, given.screen, given.beforeStep)));

    SheetOptions wanted = given.options;
    // An empty set of kinds stands for every kind, so naming only screens would otherwise bring
    // the items, hints and clear sheets along.
    if (wanted.kinds.empty() && !wanted.screens.empty()) wanted.kinds = {"screens"};
    if (!sizeIsGiven) options.size = kSheetCellSize;
    WriteSheets(options, wanted, given.output);
    return true;
}

}  // namespace doors
