/*
 * Talks to the server without waiting for it. A call starts the request that it lacks, stores it
 * in the caller's Transfers and reports whether it has arrived, so the caller repeats the call
 * with the same Transfers until there is a result. A catalog update goes from the hash to the
 * catalog itself, and a bundle from BeginDownload to FinishDownload. What arrives is checked
 * against its SHA-256 before it is put to use or cached.
 */
#include "engine/content/remote.h"

#include "engine/scene/world.h"

namespace doors {
namespace {

constexpr size_t kMaxHashFileBytes = 256;

bool HasArrived(const HttpRequest& request, const std::string& file) {
    if (request.done && !request.succeeded)
        throw ContentError(fmt::format("{} cannot be downloaded: {}", file, request.error));
    return request.done;
}

}  // namespace

// m_Base must be declared before m_Cache, and m_Cache before m_Catalog, since each initializer
// uses the member before it.
RemoteStore::RemoteStore(std::string base, const std::filesystem::path& cacheFolder, const Catalog& shipped)
    : m_Base(base.ends_with('/') ? std::move(base) : base + '/'),
      m_Cache(cacheFolder, m_Base + shipped.Hash()),
      m_Catalog(m_Cache.ReadCatalog().value_or(shipped)) {}

std::optional<bool> RemoteStore::CheckCatalog(Transfers& transfers) {
    const auto hash = FetchHash(transfers);
    if (!hash) return {};
    // Set on every answer, so a confirmed catalog becomes unconfirmed again when the server moves
    // on to another.
    m_CatalogConfirmed = *hash == m_Catalog.Hash();
    return !m_CatalogConfirmed;
}

bool RemoteStore::UpdateCatalog(Transfers& transfers) {
    const auto differs = CheckCatalog(transfers);
    if (!differs) return false;
    if (!*differs) return true;
    if (!transfers.catalog) transfers.catalog = Request(kCatalogFile, kMaxCatalogBytes);
    if (!HasArrived(*transfers.catalog, kCatalogFile)) return false;

    const std::vector<uint8_t>& json = transfers.catalog->body;
    // The hash has arrived by now, or CheckCatalog would have given nothing. Parsing comes before
    // caching, so a catalog that cannot be parsed leaves both the current one and the cache as
    // they were.
    RequireContent(Sha256(json) == FetchHash(transfers), "the catalog does not match its SHA-256");
    m_Catalog = Catalog::Parse(json);
    m_Cache.KeepCatalog(json);
    m_CatalogConfirmed = true;
    return true;
}

void RemoteStore::BeginDownload(const BundleEntry& entry, Transfers& transfers) const {
    transfers.expected = entry;
    transfers.bundle = Request(entry.FileName(), entry.size);
}

// The result points into the request's body, so it lasts only as long as the request that
// `transfers` holds.
const std::vector<uint8_t>* RemoteStore::FinishDownload(const Transfers& transfers) const {
    // A bundle is allowed no more than the size that the catalog gives it, so more is another bundle.
    if (transfers.bundle->tooLarge)
        throw ContentError(fmt::format("{} does not match the catalog: it is larger than the catalog says",
                                       transfers.expected.FileName()));
    if (!HasArrived(*transfers.bundle, transfers.expected.FileName())) return nullptr;
    const std::vector<uint8_t>& file = transfers.bundle->body;
    RequireContent(transfers.expected.Matches(file), "the download does not match the catalog's SHA-256");
    m_Cache.Keep(transfers.expected, file);
    return &file;
}

std::shared_ptr<const HttpRequest> RemoteStore::Request(const std::string& file, size_t maxBytes) const {
    const std::string address = m_Base + file;
    return World::Current().services.http->Get(m_Hook ? m_Hook(address) : address, maxBytes);
}

std::optional<std::string> RemoteStore::FetchHash(Transfers& transfers) const {
    if (!transfers.hash) transfers.hash = Request(kCatalogHashFile, kMaxHashFileBytes);
    if (!HasArrived(*transfers.hash, kCatalogHashFile)) return {};
    const std::string text(transfers.hash->body.begin(), transfers.hash->body.end());
    // Takes the first word, so a line such as "abc  catalog.json" gives "abc". Without a space or
    // line end the whole text counts.
    return text.substr(0, text.find_first_of(" \r\n"));
}

}  // namespace doors
