/*
 * Turns an address into a decoded bundle from the nearest source that has it. Find chooses the
 * catalog entry, FromDisk tries memory and then the folder or the cache, and Fetch goes on to a
 * download that spans several calls. Loaded bundles are remembered by weak pointer, so they live
 * as long as someone uses them, and a second request meanwhile shares the same one.
 */
#include "engine/content/store.h"

#include "engine/content/bundle_file.h"
#include "platform/files.h"

namespace doors {
namespace {

std::vector<uint8_t> ReadOrThrow(const std::filesystem::path& path, size_t maxBytes) {
    auto bytes = ReadFile(path, maxBytes);
    if (!bytes) throw ContentError(fmt::format("{} cannot be read", path.string()));
    return std::move(*bytes);
}

std::shared_ptr<const Bundle> Decode(std::span<const uint8_t> file) {
    return std::make_shared<const Bundle>(DecodeBundle(file));
}

}  // namespace

ContentStore::ContentStore(ContentOptions options) : m_Options(std::move(options)) {
    // A missing or broken catalog does not stop construction. The message is kept, and
    // RequireCatalog throws it once content is asked for.
    try {
        m_Shipped = Catalog::Parse(ReadOrThrow(m_Options.folder / kCatalogFile, kMaxCatalogBytes));
    } catch (const ContentError& error) {
        m_CatalogError = error.what();
    }
    if (!m_Options.remoteBase.empty()) m_Remote.emplace(m_Options.remoteBase, m_Options.cacheFolder, m_Shipped);
}

void ContentStore::RequireCatalog() const { RequireContent(m_CatalogError.empty(), m_CatalogError.c_str()); }

const BundleEntry* ContentStore::Find(std::string_view address) const {
    // A shipped bundle wins over whatever the server's catalog says of the address. For the rest
    // the server's catalog decides, even if the shipped one lists them too.
    const BundleEntry* entry = m_Shipped.BundleHolding(address);
    if (!m_Remote || (entry && entry->IsShipped())) return entry;
    entry = m_Remote->CurrentCatalog().BundleHolding(address);
    // An entry that the server's catalog marks as shipped is refused, because such bundles are
    // read from the folder, which follows the shipped catalog.
    return entry && IsRemote(*entry) ? entry : nullptr;
}

// The entry may belong to the remote catalog, which UpdateCatalog replaces, so copy it rather than
// keep the reference across frames.
const BundleEntry& ContentStore::Get(std::string_view address) const {
    RequireCatalog();
    const BundleEntry* entry = Find(address);
    RequireContent(entry, "the catalog does not list it");
    return *entry;
}

std::shared_ptr<const Bundle> ContentStore::InUse(std::string_view address) const {
    for (const auto& [name, loaded] : m_Loaded)
        if (auto bundle = loaded.bundle.lock(); bundle && bundle->addresses.contains(address)) return bundle;
    return nullptr;
}

std::shared_ptr<const Bundle> ContentStore::Fetch(std::string_view address, Transfers& transfers) {
    // Until a download has begun, every call looks the address up afresh, and so sees a catalog
    // that was replaced in between.
    if (!transfers.bundle) {
        if (const BundleEntry* entry = Find(address))
            if (auto bundle = FromDisk(*entry)) return bundle;
        // The server has only the bundles of its own catalog, so ours must be that one before we ask for any.
        if (m_Remote && !m_Remote->IsCatalogConfirmed()) {
            // The result can be ignored: once the catalog is confirmed, the next call passes this
            // block.
            m_Remote->UpdateCatalog(transfers);
            return nullptr;
        }
        const BundleEntry& entry = Get(address);
        // There is a remote store here. Without one, a listed address was already served from the
        // folder, and an unlisted one made Get throw.
        m_Remote->BeginDownload(entry, transfers);
    }
    // Other work may have brought the same bundle meanwhile.
    if (auto bundle = FromMemory(transfers.expected)) return bundle;
    const auto* file = m_Remote->FinishDownload(transfers);
    return file ? Remember(transfers.expected, Decode(*file)) : nullptr;
}

// Looks in the shipped catalog alone, and holds the bundle by a strong pointer, so it stays loaded
// as long as the store.
std::shared_ptr<const Bundle> ContentStore::BuiltIn() {
    RequireCatalog();
    const BundleEntry* entry = m_Shipped.BundleNamed(kBuiltInBundle);
    if (entry && !m_BuiltIn) m_BuiltIn = FromDisk(*entry);
    return m_BuiltIn;
}

std::shared_ptr<const Bundle> ContentStore::FromMemory(const BundleEntry& entry) const {
    const auto found = m_Loaded.find(entry.name);
    // The same name with another hash is another version and does not count. A bundle that nobody
    // holds any more gives null as well.
    return found != m_Loaded.end() && found->second.sha256 == entry.sha256 ? found->second.bundle.lock() : nullptr;
}

// Null means that a remote bundle is not in the cache; a failure in the folder throws instead.
std::shared_ptr<const Bundle> ContentStore::FromDisk(const BundleEntry& entry) {
    if (auto bundle = FromMemory(entry)) return bundle;
    if (!IsRemote(entry)) return Remember(entry, FromFolder(entry));
    const auto file = m_Remote->Cache().Read(entry);
    return file ? Remember(entry, Decode(*file)) : nullptr;
}

std::shared_ptr<const Bundle> ContentStore::FromFolder(const BundleEntry& entry) const {
    // Shared by all stores of the process. The hash as key keeps versions of a bundle apart.
    static std::map<std::string, std::shared_ptr<const Bundle>> keptByHash;
    if (m_Options.keepDecoded && keptByHash.contains(entry.sha256)) return keptByHash[entry.sha256];

    const auto file = ReadOrThrow(m_Options.folder / entry.FileName(), kMaxBundleBytes);
    if (!entry.Matches(file)) throw ContentError(entry.FileName() + " does not match the catalog's SHA-256");
    auto bundle = Decode(file);
    if (m_Options.keepDecoded) keptByHash[entry.sha256] = bundle;
    return bundle;
}

std::shared_ptr<const Bundle> ContentStore::Remember(const BundleEntry& entry, std::shared_ptr<const Bundle> bundle) {
    // Replaces the record of an older version, whose holders keep it alive for themselves.
    m_Loaded[entry.name] = {entry.sha256, bundle};
    return bundle;
}

}  // namespace doors
