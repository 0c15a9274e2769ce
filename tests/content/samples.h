#pragma once

#include <nlohmann/json.hpp>
#include <random>

#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "engine/content/loader.h"
#include "platform/files.h"

namespace doors {

inline std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Writes a bundle whose trees each have one child called `mark`. `padding` bytes that do not compress make it large.
inline void PutBundle(const std::filesystem::path& store, const std::string& name,
                      const std::vector<std::string>& addresses, const std::string& mark, size_t padding = 0) {
    Bundle bundle;
    for (const std::string& address : addresses) {
        bundle.trees[address] = Tree::Of(Data{{"children", Data::array({{{"name", mark}}})}});
        bundle.addresses.insert(address);
    }
    Sound noise{.ogg = std::vector<uint8_t>(padding)};
    std::ranges::generate(noise.ogg, std::mt19937());
    bundle.sounds["noise"] = std::make_shared<Sound>(std::move(noise));
    WriteFileAtomically(store / (name + kBundleExtension), EncodeBundle(bundle));
    WriteCatalog(store);
}

inline void PutSampleStore(const std::filesystem::path& store, const std::string& mark) {
    PutBundle(store, kBuiltInBundle, {"Boot"}, mark);
    PutBundle(store, "shell", {"Loading", "Manager"}, mark);
    PutBundle(store, "one", {"One", "One/Screen"}, mark);
    PutBundle(store, "two", {"Two"}, mark);
}

// The mark of the bundle that a load came from, or "failed".
inline std::string MarkOf(const LoadHandle& load) {
    return load.Succeeded() ? load.GetTemplate().tree->Read()->at("children")[0]["name"].get<std::string>() : "failed";
}

}  // namespace doors
