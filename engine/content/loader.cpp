/*
 * Runs loads and other content work as operations that Tick advances once a frame until they are
 * done. Begin queues a step function, which returns false while it still waits and throws a
 * ContentError to fail; Advance then sets the status and calls the listeners. Loads are also
 * listed in m_Held, where they count until their handle is released. The bundles themselves come
 * from the ContentStore.
 */
#include "engine/content/loader.h"

#include "engine/content/load_operation.h"
#include "engine/content/store.h"
#include "platform/log.h"

namespace doors {
namespace {

// Makes the tree of that address the operation's result. False while its bundle is null.
bool TakeTree(LoadOperation& operation, std::shared_ptr<const Bundle> bundle, const std::string& address) {
    if (!bundle) return false;
    const auto tree = bundle->trees.find(address);
    RequireContent(tree != bundle->trees.end(), "its bundle does not hold it");
    // The template gets the bundle along with the tree, and Release drops both.
    operation.source = {bundle, tree->second};
    return true;
}

}  // namespace

ContentLoader::ContentLoader(ContentOptions options) : m_Store(std::make_unique<ContentStore>(std::move(options))) {}

ContentLoader::~ContentLoader() = default;

LoadHandle ContentLoader::Initialize() {
    // Done in a single step: either RequireCatalog returns, or its ContentError makes the
    // operation fail.
    return Begin("read the catalog", [this](LoadOperation&) {
        m_Store->RequireCatalog();
        return true;
    });
}

LoadHandle ContentLoader::LoadScene(const std::string& address, SceneMode mode) {
    return BeginLoad(address, [this, address, mode](LoadOperation& operation) {
        if (!TakeTree(operation, m_Store->Fetch(address, operation.transfers), address)) return false;
        // Reached only when the new tree is at hand, so the old scenes stay on show while the
        // bundle is on its way. This operation has no scene yet and so does not release itself.
        if (mode == SceneMode::Replace) {
            for (const auto& held : m_Held)
                if (held->scene) LoadHandle(held).Release();
            World::Current().UnloadAllScenes();
        }
        operation.scene = World::Current().AddScene(address, Template(operation.source));
        return true;
    });
}

LoadHandle ContentLoader::UnloadScene(LoadHandle scene) {
    const NodeRef node = scene.GetScene();
    if (node && !node->IsDestroyed()) World::Current().UnloadScene(node->Name());
    scene.Release();
    // The work is done already; the operation only gives the caller a handle that finishes in a
    // later frame.
    return Begin("unload a scene", [](LoadOperation&) { return true; });
}

LoadHandle ContentLoader::LoadTemplate(const std::string& address) {
    return BeginLoad(address, [this, address](LoadOperation& operation) {
        // A template must fit the scene on show, even if a newer catalog has arrived since.
        return TakeTree(operation, m_Store->InUse(address), address) ||
               TakeTree(operation, m_Store->Fetch(address, operation.transfers), address);
    });
}

Template ContentLoader::BuiltIn(const std::string& name) try {
    const auto bundle = m_Store->BuiltIn();
    // An unknown name gives an empty template without a log line, unlike a bundle that fails to
    // load.
    if (!bundle || !bundle->trees.contains(name)) return {};
    return {bundle, bundle->trees.at(name)};
} catch (const ContentError& error) {
    LogError("Cannot load the built-in {}: {}", name, error.what());
    return {};
}

bool ContentLoader::Has(const std::string& address) const { return m_Store->Find(address) != nullptr; }

LoadHandle ContentLoader::CheckForCatalogUpdates() {
    return Begin("check the catalog", [remote = m_Store->Remote()](LoadOperation& operation) {
        if (!remote) return true;
        // Empty while the answer is outstanding, so the step runs again; false ends it with an
        // empty list of catalogs, which UpdateCatalogs takes as nothing to do.
        const std::optional<bool> differs = remote->CheckCatalog(operation.transfers);
        if (differs.value_or(false)) operation.catalogs = {kCatalogFile};
        return differs.has_value();
    });
}

LoadHandle ContentLoader::UpdateCatalogs(const std::vector<std::string>& catalogs) {
    RemoteStore* remote = std::ranges::count(catalogs, kCatalogFile) ? m_Store->Remote() : nullptr;
    return Begin("update the catalog",
                 [remote](LoadOperation& operation) { return !remote || remote->UpdateCatalog(operation.transfers); });
}

LoadHandle ContentLoader::GetDownloadSize(const std::string& address) {
    return Begin("find the size of " + address, [this, address](LoadOperation& operation) {
        const BundleEntry& entry = m_Store->Get(address);
        // The size stays 0 for a bundle that is not remote or is in the cache already.
        if (m_Store->IsRemote(entry) && !m_Store->Remote()->Cache().Has(entry)) operation.size = entry.size;
        return true;
    });
}

LoadHandle ContentLoader::ClearCache(const std::string& address) {
    return Begin("clear the cache of " + address, [this, address](LoadOperation&) {
        const BundleEntry& entry = m_Store->Get(address);
        if (m_Store->IsRemote(entry))
            RequireContent(m_Store->Remote()->Cache().Clear(entry), "a file cannot be removed");
        return true;
    });
}

void ContentLoader::SetAddressHook(AddressHook hook) {
    if (RemoteStore* remote = m_Store->Remote()) remote->SetAddressHook(std::move(hook));
}

// Released operations can linger in m_Held, since Tick returns early when nothing is pending, so
// they are left out of the count here.
int ContentLoader::HeldHandles() const { return std::ranges::count(m_Held, false, &LoadOperation::released); }

void ContentLoader::Tick() {
    if (m_Pending.empty()) return;
    World::Current().services.http->Poll();
    // A copy, since scenes and listeners ask for more work.
    for (const auto& operation : std::vector(m_Pending))
        if (!operation->released && operation->askedInFrame < World::Current().Frame()) Advance(operation);
    std::erase_if(m_Pending, [](const auto& operation) { return LoadHandle(operation).IsDone(); });
    std::erase_if(m_Held, [](const auto& operation) { return operation->released; });
}

// The frame is recorded for the comparison in Tick.
LoadHandle ContentLoader::Begin(std::string what, Step advance) {
    return LoadHandle(m_Pending.emplace_back(
        std::make_shared<LoadOperation>(LoadOperation{std::move(what), std::move(advance), World::Current().Frame()})));
}

LoadHandle ContentLoader::BeginLoad(const std::string& address, Step advance) {
    LoadHandle handle = Begin("load " + address, std::move(advance));
    m_Held.push_back(handle.m_Operation);
    return handle;
}

void ContentLoader::Advance(const std::shared_ptr<LoadOperation>& operation) {
    try {
        // Only a ContentError counts as a failed load; other exceptions pass through to the caller
        // of Tick.
        if (!operation->advance(*operation)) return;
        operation->status = LoadHandle::Status::Succeeded;
    } catch (const ContentError& error) {
        LogError("Cannot {}: {}", operation->what, error.what());
        operation->status = LoadHandle::Status::Failed;
    }
    operation->transfers = {};
    LoadHandle handle(operation);
    // The status is set by now, so Then runs each listener at once instead of queueing it. The
    // list is moved out first, because a listener may call Release, which clears it.
    for (auto& [owner, code] : std::exchange(operation->listeners, {})) handle.Then(owner, std::move(code));
    // Failed loads and operations that yield no template need no release by the caller. It comes
    // after the listeners, so they still see a valid handle.
    if (!operation->source) handle.Release();
}

ContentLoader& Content() {
    auto* loader = World::Current().FindSystem<ContentLoader>();
    if (!loader) throw ContentFault("this world has no content loader");
    return *loader;
}

}  // namespace doors
