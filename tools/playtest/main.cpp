/*
 * Turns the command line into player options and settings, then either hands over to a room
 * subcommand or plays a script from a file or standard input. Option callbacks throw
 * CLI::ValidationError, which the parser reports before a game is launched. Later failures arrive
 * as exceptions, which main prints to standard error and answers with exit status 1, as it does
 * when the script or the room command reports failure.
 */
#include <fstream>
#include <iostream>

#include "app/settings_options.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/room_commands.h"

using namespace doors;

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    glm::ivec2 size;
    char more;
    // The trailing %c matches only if something follows the second number, so exactly two
    // conversions mean that the whole text was read: 540x960 gives 2, while 540x960p gives 3 and
    // is refused. Each side must lie between 1 and 8192.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) != 2 ||
        size != glm::clamp(size, 1, kLongestSide))
        throw CLI::ValidationError("expected a size such as 540x960");
    return size;
}

LocalTime ParseTime(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &time);
    // strptime returns the first character that it did not read, or null if the text does not
    // match, so leftover text is refused too.
    if (!end || *end != '\0') throw CLI::ValidationError("expected a time such as 2026-01-01T10:10");
    // std::tm counts years from 1900 and months from 0: 2026-01 is held as 126 and 0.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, 0};
}

bool PlayScript(Player& player, const std::string& script) {
    if (script.empty()) return RunScript(player, std::cin, std::cout);
    std::ifstream file(script);
    if (!file) throw std::runtime_error("cannot read " + script);
    return RunScript(player, file, std::cout);
}

void WriteRecording(const Player& player, const std::string& path) {
    std::ofstream file(path);
    // Flushed before the test, because a failed write may show only when the buffer goes out.
    if (!(file << player.Recording() << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays the game with no window: one command a line, each answered by a line of JSON.", "playtest");
    PlayerOptions options{.programStore = ProgramStore(DOORS_STORE_NAME)};
    SettingsSources sources;
    std::string script, recording;
    program.add_option("script", script, "The commands (default: standard input)")->check(CLI::ExistingFile);
    program.add_option("--data", options.dataFolder, "The save folder (default: a temporary one)")->type_name("DIR");
    program.add_option("--size", "The screen, in pixels")->type_name("540x960")->each([&](const std::string& text) {
        options.size = ParseSize(text);
    });
    program.add_option("--lang", options.language, "The device's language")->type_name("en");
    program.add_option("--seed", options.seed, "The random seed")->type_name("1");
    program.add_option("--time", "The device's clock at the start")
        ->type_name("2026-01-01T10:10")
        ->each([&](const std::string& text) { options.time = ParseTime(text); });
    program.add_option("--record", recording, "Write all that was played as a script")->type_name("FILE");
    AddSettingsOptions(program, sources, options.scene);
    RoomCommands roomCommands(program);
    program.footer("Commands:\n" + DescribeCommands());
    CLI11_PARSE(program, argc, argv);

    try {
        options.settings = ReadSettings(sources);
        // The default size in the options cannot be told from the same size given by hand, so the
        // count of --size is passed along.
        if (roomCommands.IsAskedFor()) return roomCommands.Run(options, program.count("--size") > 0) ? 0 : 1;
        Player player(options);
        bool succeeded = PlayScript(player, script);
        // Failed commands come back as a result and not as an exception, so their run is still
        // recorded.
        if (!recording.empty()) WriteRecording(player, recording);
        return succeeded ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
