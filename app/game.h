#pragma once

#include "core/settings.h"
#include "engine/scene/world.h"

namespace doors {

class OffscreenContext;
class Renderer;

struct GameOptions {
    Settings settings;
    // The game supplies `captureScreen`.
    Services services;
    // The store that comes with the program. The settings may name another folder, or a web server for the rooms.
    std::filesystem::path programStore;
    // The address of a scene to open in place of the boot scene.
    std::string scene;
    // With no window, the game opens a drawing context of its own when it first draws.
    bool hasWindow = false;
    // For a process that launches the game many times.
    bool keepBundlesDecoded = false;
};

// One run of the game, from its first scene on. There is one at a time.
class Game {
public:
    // Throws std::runtime_error if the store has no boot scene.
    explicit Game(GameOptions options);
    ~Game();

    World& GetWorld() { return *m_World; }
    // Made when first needed. Throws std::runtime_error if the machine cannot draw.
    Renderer& GetRenderer();

private:
    void OpenScene(const std::string& address);

    bool m_HasWindow;
    std::unique_ptr<OffscreenContext> m_Offscreen;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<World> m_World;
};

// A file or folder that comes with the program: beside its bin/ in a build, in share/doors/ once installed.
std::filesystem::path ProgramData(std::string_view name);
inline std::filesystem::path ProgramStore(std::string_view name = "store") { return ProgramData(name); }

}  // namespace doors
