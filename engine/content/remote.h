#pragma once

#include <functional>

#include "engine/content/cache.h"
#include "platform/http.h"

namespace doors {

using AddressHook = std::function<std::string(const std::string&)>;

// The transfers of one piece of work, which is asked again each frame how far it is. Dropping it cancels them.
struct Transfers {
    std::shared_ptr<const HttpRequest> hash, catalog, bundle;
    // What `bundle` should turn out to be; the catalog may change while it is on its way.
    BundleEntry expected;

    float Progress() const { return bundle ? static_cast<float>(bundle->body.size()) / expected.size : 0; }
};

// A store on a web server, with its cache. What takes Transfers gives nothing until they are done, and throws a
// ContentError if they fail.
class RemoteStore {
public:
    // Starts from the last catalog that it downloaded or, if the program has changed since, from the shipped one.
    RemoteStore(std::string base, const std::filesystem::path& cacheFolder, const Catalog& shipped);

    void SetAddressHook(AddressHook hook) { m_Hook = std::move(hook); }
    const Catalog& CurrentCatalog() const { return m_Catalog; }
    const DownloadCache& Cache() const { return m_Cache; }

    // Whether the server's catalog is another than ours.
    std::optional<bool> CheckCatalog(Transfers& transfers);
    bool UpdateCatalog(Transfers& transfers);
    // False until the server has confirmed or replaced our catalog in this run.
    bool IsCatalogConfirmed() const { return m_CatalogConfirmed; }

    void BeginDownload(const BundleEntry& entry, Transfers& transfers) const;
    // The checked file, which is now in the cache too.
    const std::vector<uint8_t>* FinishDownload(const Transfers& transfers) const;

private:
    std::shared_ptr<const HttpRequest> Request(const std::string& file, size_t maxBytes) const;
    std::optional<std::string> FetchHash(Transfers& transfers) const;

    std::string m_Base;
    DownloadCache m_Cache;
    Catalog m_Catalog;
    AddressHook m_Hook;
    bool m_CatalogConfirmed = false;
};

}  // namespace doors
