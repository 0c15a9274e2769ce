#include "app/windowed_game.h"

#include "platform/files.h"

namespace doors {
namespace {

std::filesystem::path DataFolderOf(const GameOptions& options) {
    return options.services.dataFolder.empty() ? UserDataFolder() : options.services.dataFolder;
}

// A folder that another game has stops this one before its window opens. One that cannot be found is told of later,
// once the window has told whether there is a display at all.
std::shared_ptr<SettingsStore> OpenStoreFirst(const GameOptions& options) {
    std::filesystem::path dataFolder;
    try {
        dataFolder = DataFolderOf(options);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    return OpenSettingsStore(dataFolder);
}

GameOptions OnThisMachine(GameOptions options, std::shared_ptr<SettingsStore> store, const Window& window) {
    std::filesystem::path dataFolder = DataFolderOf(options);
    options.services = {.store = store ? std::move(store) : OpenSettingsStore(dataFolder),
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

WindowedGame::WindowedGame(GameOptions options) : WindowedGame(options, OpenStoreFirst(options)) {}

WindowedGame::WindowedGame(GameOptions options, std::shared_ptr<SettingsStore> store)
    : window(kGameTitle, {540, 960}), game(OnThisMachine(std::move(options), std::move(store), window)) {
    if (auto png = ReadFile(ProgramData("icon.png")))
        if (auto icon = DecodePng(*png)) window.SetIcon(std::move(*icon));
}

}  // namespace doors
