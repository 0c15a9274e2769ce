#include "app/main_loop.h"
#include "app/settings_options.h"
#include "platform/files.h"

using namespace doors;

namespace {

constexpr const char* kTitle = "Twenty-One Doors";

void Play(Settings settings, const std::string& scene, std::filesystem::path dataFolder) {
    Window window(kTitle, {540, 960});
    if (auto png = ReadFile(ProgramData("icon.png")))
        if (auto icon = DecodePng(*png)) window.SetIcon(std::move(*icon));
    if (dataFolder.empty()) dataFolder = UserDataFolder();
    Services services{.store = OpenSettingsStore(dataFolder),
                      .audio = OpenAudioOutput(),
                      .http = OpenHttpClient({.caFile = settings.content.caFile}),
                      .device = OpenDevice(),
                      .dataFolder = dataFolder,
                      .screenSize = window.PixelSize(),
                      .seed = std::random_device()()};
    Game game({.settings = std::move(settings),
               .services = std::move(services),
               .programStore = ProgramStore(DOORS_STORE_NAME),
               .scene = scene,
               .hasWindow = true});
    RunInWindow(game, window);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program(fmt::format("{}, an escape-room game.", kTitle), "doors");
    SettingsSources sources;
    std::string scene;
    std::filesystem::path dataFolder;
    program.set_version_flag("--version", fmt::format("{} {}", kTitle, DOORS_PROGRAM_VERSION));
    program.add_option("--data", dataFolder, "Keep saved games in this folder")->type_name("DIR");
    AddSettingsOptions(program, sources, scene);
    CLI11_PARSE(program, argc, argv);

    try {
        Play(ReadSettings(sources), scene, dataFolder);
        return 0;
    } catch (const NoDisplay& error) {
        fmt::print(stderr, "doors: {}; playtest runs the game without one\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "doors: {}\n", error.what());
    }
    return 1;
}
