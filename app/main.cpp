/*
 * Reads the command line, gathers the settings and plays the game in a window until it ends. The
 * exit status is 0 after a normal run and 1 when an exception stops it, with the reason on the
 * error stream.
 */
#include "app/main_loop.h"
#include "app/settings_options.h"
#include "app/windowed_game.h"
#include "platform/memory.h"

using namespace doors;

int main(int argc, char** argv) {
    KeepHeapSmall();
    CLI::App program(fmt::format("{}, an escape-room game.", kGameTitle), "doors");
    SettingsSources sources;
    std::string scene;
    std::filesystem::path dataFolder;
    program.set_version_flag("--version", fmt::format("{} {}", kGameTitle, DOORS_PROGRAM_VERSION));
    program.add_option("--data", dataFolder, "Keep saved games in this folder")->type_name("DIR");
    AddSettingsOptions(program, sources, scene);
    // Returns from main by itself on a bad option, and also after printing the help or the
    // version.
    CLI11_PARSE(program, argc, argv);

    try {
        // The settings are read inside the try block, so a bad value ends in a message rather than
        // a crash.
        WindowedGame windowed({.settings = ReadSettings(sources),
                               .services = {.dataFolder = dataFolder},
                               .programStore = ProgramStore(DOORS_STORE_NAME),
                               .scene = scene});
        RunInWindow(windowed.game, windowed.window);
        return 0;
    } catch (const NoDisplay& error) {
        fmt::print(stderr, "doors: {}; playtest runs the game without one\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "doors: {}\n", error.what());
    }
    return 1;
}
