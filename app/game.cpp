/*
 * Builds one run of the game from its launch options: a world, the settings and content systems
 * inside it, and the first scene. The constructor takes what the content options need before it
 * hands the services and settings over to the world. The drawing context and the renderer come
 * later, when GetRenderer is first called, and the screen capture service goes through the same
 * call.
 */
#include "app/game.h"

#include "engine/content/loader.h"
#include "engine/draw/renderer.h"
#include "platform/log.h"
#include "platform/offscreen.h"

namespace doors {
namespace {

// A web store leaves the program's own folder in place and only sets the remote base, with one
// slash added if it has none. A path replaces the folder, and an empty setting changes nothing.
ContentOptions ContentOptionsOf(const GameOptions& options) {
    ContentOptions content{.folder = options.programStore,
                           .cacheFolder = options.services.dataFolder / "cache",
                           .keepDecoded = options.keepBundlesDecoded};
    const std::string& store = options.settings.content.store;
    if (IsWebAddress(store))
        content.remoteBase = store.ends_with('/') ? store : store + '/';
    else if (!store.empty())
        content.folder = store;
    return content;
}

}  // namespace

Game::Game(GameOptions options) : m_HasWindow(options.hasWindow) {
    // Must come before the moves below, which empty the services and settings that it reads.
    ContentOptions content = ContentOptionsOf(options);
    options.services.captureScreen = [this] {
        try {
            // May be the first call that needs the renderer, so it can throw for want of a drawing
            // context; the caller then gets an empty bitmap.
            return GetRenderer().Capture();
        } catch (const std::runtime_error& error) {
            LogError("Cannot capture the screen: {}", error.what());
            return Bitmap();
        }
    };
    m_World = std::make_unique<World>(std::move(options.services));
    m_World->AddSystem<SettingsSystem>(std::move(options.settings));
    ContentLoader& loader = m_World->AddSystem<ContentLoader>(content);

    if (!options.scene.empty())
        OpenScene(options.scene);
    else if (Template boot = loader.BuiltIn("BootScene"))
        m_World->AddScene("BootScene", boot);
    else
        throw std::runtime_error("the game's content is missing from " + content.folder.string());
}

// Defined here because the header only declares the renderer and the context, and unique_ptr needs
// the whole types to destroy them.
Game::~Game() = default;

void Game::OpenScene(const std::string& address) {
    // The callbacks hold the address by value, since they may run after the caller's string is
    // gone.
    Content().Initialize().Then(m_World->Root(), [this, address](LoadHandle) {
        Content().LoadScene(address, SceneMode::Replace).Then(m_World->Root(), [address](LoadHandle load) {
            if (!load.Succeeded()) ReportFault("cannot open the scene " + address);
        });
    });
}

Renderer& Game::GetRenderer() {
    // A failed attempt leaves the pointer null, so the next call tries again. The context has to
    // exist before the renderer is made.
    if (!m_HasWindow && !m_Offscreen && !(m_Offscreen = OpenOffscreenContext()))
        throw std::runtime_error("this machine cannot draw with OpenGL ES 3");
    if (!m_Renderer) m_Renderer = std::make_unique<Renderer>();
    return *m_Renderer;
}

std::filesystem::path ProgramData(std::string_view name) {
    // With the program in /usr/bin, the prefix is /usr and the installed folder /usr/share/doors.
    // The error code keeps a failed lookup from throwing; it then counts as not installed.
    std::filesystem::path prefix = ProgramFolder().parent_path(), installed = prefix / "share/doors";
    std::error_code ignored;
    return (is_directory(installed, ignored) ? installed : prefix) / name;
}

}  // namespace doors
