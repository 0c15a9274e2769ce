#pragma once

#include <filesystem>
#include <random>

#include "engine/content/assets.h"
#include "engine/scene/component.h"
#include "platform/advertising.h"
#include "platform/audio.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings_store.h"

namespace doors {

class RoutineRunner;
class TweenRunner;
class TouchInput;

// All that the world takes from outside. The defaults keep nothing, sound nothing and reach no network.
struct Services {
    std::shared_ptr<SettingsStore> store = std::make_shared<SettingsStore>();
    std::shared_ptr<AudioOutput> audio = std::make_shared<AudioOutput>();
    std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>();
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::shared_ptr<AdService> ads = std::make_shared<StandInAdService>();
    std::shared_ptr<ConsentService> consent = std::make_shared<StandInConsentService>();
    std::filesystem::path dataFolder;
    // Draws the screen as it stands now. Empty where nothing can draw.
    std::function<Bitmap()> captureScreen;
    glm::ivec2 screenSize{540, 960};
    unsigned seed = 1;
};

// Something outside the scenes that works a little each frame, such as the content loader.
class System {
public:
    virtual ~System() = default;
    virtual void Tick() {}
    virtual bool IsBusy() const { return false; }
};

// The loaded scenes and the frame loop. There is one at a time.
class World {
public:
    static constexpr float kFixedStep = 0.02f;

    explicit World(Services services = {});
    ~World();
    static World& Current();
    static bool Exists();

    // One frame: touches, systems, start steps, fixed steps, updates, routines, tweens, the start steps of what
    // they made, destruction, and last the commit of the settings store.
    void Step(float seconds);
    // True while the game is at something that will end by itself. Endless motion does not count.
    bool IsBusy() const;
    void SetPaused(bool paused);

    double Time() const { return m_Time; }
    float DeltaTime() const { return m_DeltaTime; }
    int Frame() const { return m_Frame; }
    // How many fixed steps have run: the clock of what must play out the same in every run.
    long FixedSteps() const { return m_FixedSteps; }

    // A scene is a node under the root. The tree's children become the scene's; their start steps run at once.
    NodeRef AddScene(std::string name, const Template& scene);
    NodeRef FindScene(std::string_view name);
    // Does nothing if the scene is not loaded, or is already going.
    void UnloadScene(std::string_view name);
    void UnloadAllScenes();
    void SetActiveScene(NodeRef scene) { m_ActiveScene = std::move(scene); }
    NodeRef ActiveScene();
    // Moves the node to the scene that is never unloaded.
    void KeepAcrossScenes(NodeRef node);
    Node& Root() { return *m_Root; }

    // Systems live as long as the world and tick in the order of their adding.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        m_Systems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*m_Systems.back());
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& system : m_Systems)
            if (auto* match = dynamic_cast<T*>(system.get())) return match;
        return nullptr;
    }

    TouchInput& Touch() { return *m_Touch; }
    TweenRunner& Tweens() { return *m_Tweens; }
    RoutineRunner& Routines() { return *m_Routines; }

    Services services;
    std::mt19937 random;
    // The code of the language in which phrases show.
    std::string language = "en";
    // Every content fault so far.
    std::vector<std::string> faults;
    // True while endless scenery runs. What is set going meanwhile does not make the game busy.
    bool ambient = false;

private:
    friend class Node;
    friend class Component;
    friend std::vector<NodeRef> FindAllTagged(std::string_view tag);

    void RunStartSteps();
    void RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted);
    void RemoveDestroyed();
    void Retire(Node& node);

    std::unique_ptr<Node> m_Root;
    NodeRef m_LastingScene, m_ActiveScene;
    std::map<std::string, std::vector<NodeRef>, std::less<>> m_Tagged;
    std::vector<Ref<Component>> m_ToStart, m_Updating, m_FixedUpdating;
    std::vector<NodeRef> m_ToDestroy;
    std::vector<std::unique_ptr<System>> m_Systems;
    std::unique_ptr<RoutineRunner> m_Routines;
    std::unique_ptr<TweenRunner> m_Tweens;
    std::unique_ptr<TouchInput> m_Touch;
    double m_Time = 0, m_FixedTime = 0;
    float m_DeltaTime = 0;
    int m_Frame = 0;
    long m_FixedSteps = 0;
};

// Builds the tree under the parent, or in the active scene, with the pose that it was authored with.
NodeRef Instantiate(const Template& source, NodeRef parent = {}, Place place = Place::current());

inline SettingsStore& Store() { return *World::Current().services.store; }
inline Device& ThisDevice() { return *World::Current().services.device; }
inline glm::ivec2 ScreenSize() { return World::Current().services.screenSize; }
inline float DeltaTime() { return World::Current().DeltaTime(); }
// From `low` up to, but not including, `high`.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);

}  // namespace doors
