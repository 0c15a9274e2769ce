#pragma once

#include "core/settings.h"
#include "engine/scene/world.h"

namespace doors {

class Renderer;

struct GameOptions {
    Settings settings;
    // Without `captureScreen`, the game supplies one that draws off screen.
    Services services;
    // The store that comes with the program. It holds the built-in resources, and all other content too unless the
    // settings name another store.
    std::filesystem::path programStore;
    // The address of a scene to open in place of the boot scene.
    std::string scene;
};

// One run of the game, from its first scene on. There is one at a time.
class Game {
public:
    // Throws std::runtime_error if the program's store has no boot scene.
    explicit Game(GameOptions options);
    ~Game();

    World& GetWorld() { return *m_World; }
    // Made when first needed, in the drawing context that is current then.
    Renderer& GetRenderer();
    // The screen as it stands now.
    Bitmap Capture();

private:
    struct Drawing;

    std::unique_ptr<Drawing> m_Drawing;
    std::unique_ptr<World> m_World;
};

// The store of that name beside the program, in a build or an installation.
std::filesystem::path ProgramStore(std::string_view name = "store");

}  // namespace doors
