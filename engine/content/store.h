#pragma once

#include "engine/content/assets.h"
#include "engine/content/options.h"
#include "engine/content/remote.h"

namespace doors {

// Finds the bundle of an address, in memory, in the program's folder, in the cache or on the server.
// Failures are thrown as ContentError.
class ContentStore {
public:
    explicit ContentStore(ContentOptions options);

    void RequireCatalog() const;
    // Null if the address is not listed.
    const BundleEntry* Find(std::string_view address) const;
    const BundleEntry& Get(std::string_view address) const;
    // Null when there is no server.
    RemoteStore* Remote() { return m_Remote ? &*m_Remote : nullptr; }
    bool IsRemote(const BundleEntry& entry) const { return m_Remote && !entry.IsShipped(); }

    // A bundle in memory that has the address, whatever the catalog has come to say since it was loaded.
    std::shared_ptr<const Bundle> InUse(std::string_view address) const;
    // The version that the catalog names. Null while it is on its way: ask again with the same transfers.
    std::shared_ptr<const Bundle> Fetch(std::string_view address, Transfers& transfers);
    // Null if the program has none.
    std::shared_ptr<const Bundle> BuiltIn();

private:
    struct Loaded {
        std::string sha256;
        std::weak_ptr<const Bundle> bundle;
    };

    std::shared_ptr<const Bundle> FromMemory(const BundleEntry& entry) const;
    std::shared_ptr<const Bundle> FromDisk(const BundleEntry& entry);
    std::shared_ptr<const Bundle> FromFolder(const BundleEntry& entry) const;
    std::shared_ptr<const Bundle> Remember(const BundleEntry& entry, std::shared_ptr<const Bundle> bundle);

    ContentOptions m_Options;
    Catalog m_Shipped;
    std::string m_CatalogError;
    std::optional<RemoteStore> m_Remote;
    std::map<std::string, Loaded> m_Loaded;
    std::shared_ptr<const Bundle> m_BuiltIn;
};

}  // namespace doors
