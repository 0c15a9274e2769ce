#include "app/windowed_game.h"

#include "platform/files.h"

namespace doors {
namespace {

GameOptions OnThisMachine(GameOptions options, const Window& window) {
    std::filesystem::path dataFolder = options.services.dataFolder;
    if (dataFolder.empty()) dataFolder = UserDataFolder();
    options.services = {.store = OpenSettingsStore(dataFolder),
                        .audio = OpenAudioOutput(),
                        .http = OpenHttpClient({.caFile = options.settings.content.caFile}),
                        .device = OpenDevice(),
                        .dataFolder = dataFolder,
                        .screenSize = window.PixelSize(),
                        .seed = std::random_device()()};
    options.hasWindow = true;
    return options;
}

}  // namespace

WindowedGame::WindowedGame(GameOptions options)
    : window(kGameTitle, {540, 960}), game(OnThisMachine(std::move(options), window)) {
    if (auto png = ReadFile(ProgramData("icon.png")))
        if (auto icon = DecodePng(*png)) window.SetIcon(std::move(*icon));
}

}  // namespace doors
