#pragma once

#include "engine/content/options.h"
#include "engine/scene/world.h"

namespace doors {

class ContentStore;
struct LoadOperation;

// A handle on work of the content loader. Work never ends in the frame in which it was asked for.
class LoadHandle {
public:
    enum class Status { None, Succeeded, Failed };

    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : m_Operation(std::move(operation)) {}

    // False when empty, or released through any copy.
    bool IsValid() const;
    bool IsDone() const;
    Status GetStatus() const;
    bool Succeeded() const { return GetStatus() == Status::Succeeded; }
    float Progress() const;

    // The result, by the kind of work.
    Template GetTemplate() const;
    NodeRef GetScene() const;
    int64_t GetSize() const;
    std::vector<std::string> GetCatalogs() const;

    // Runs when the work is done, well or badly.
    LoadHandle& Then(Ref<Object> owner, std::function<void(LoadHandle)> code);
    // Scenes and templates are held until released, which also cancels an unfinished load. Other work, and a load
    // that fails, releases itself; its status and result can still be read.
    void Release();

private:
    friend class ContentLoader;
    std::shared_ptr<LoadOperation> m_Operation;
};

enum class SceneMode { Replace, Additive };

// Loads scenes and templates by address from a store: a folder, or a web server with a cache on disk.
class ContentLoader : public System {
public:
    explicit ContentLoader(ContentOptions options);
    ~ContentLoader() override;

    LoadHandle Initialize();
    // The scene is named by its address. Replacing scenes also releases their handles.
    LoadHandle LoadScene(const std::string& address, SceneMode mode);
    // Unloads the handle's scene, unless it has gone already, and releases the handle.
    LoadHandle UnloadScene(LoadHandle scene);
    LoadHandle LoadTemplate(const std::string& address);
    // From the resources that come with the program. Empty if there is none of that name.
    Template BuiltIn(const std::string& name);
    // Whether the catalog lists the address.
    bool Has(const std::string& address) const;

    LoadHandle CheckForCatalogUpdates();
    LoadHandle UpdateCatalogs(const std::vector<std::string>& catalogs);
    LoadHandle GetDownloadSize(const std::string& address);
    LoadHandle ClearCache(const std::string& address);
    // Every web address passes through the hook just before it is requested. What it returns is never logged.
    void SetAddressHook(std::function<std::string(const std::string&)> hook);

    // Scenes and templates that have not been released.
    int HeldHandles() const;

    void Tick() override;
    bool IsBusy() const override { return !m_Pending.empty(); }

private:
    // Runs once a frame from the next frame on, until it returns true or throws a ContentError.
    using Step = std::function<bool(LoadOperation&)>;

    LoadHandle Begin(std::string what, Step advance);
    LoadHandle BeginLoad(const std::string& address, Step advance);
    void Advance(const std::shared_ptr<LoadOperation>& operation);

    std::unique_ptr<ContentStore> m_Store;
    std::vector<std::shared_ptr<LoadOperation>> m_Pending, m_Held;
};

// The current world's loader.
ContentLoader& Content();

}  // namespace doors
