/*
 * Puts one room's numbered screens, hints and answers under room-free names in the built-in
 * bundle, together with the room's assets. Both bundles are read before anything is written, so a
 * missing one throws and leaves the store as it was.
 */
#include "tools/cook/development_room.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "platform/files.h"
#include "tools/cook/output.h"

namespace doors {
namespace {

std::filesystem::path BundleFile(const std::filesystem::path& store, std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return store / (name + kBundleExtension);
}

Bundle ReadBundle(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return DecodeBundle(*bytes);
}

}  // namespace

void BuildInDevelopmentRoom(const std::filesystem::path& store, const std::string& roomId) {
    Bundle builtIn = ReadBundle(BundleFile(store, kBuiltInBundle)), room = ReadBundle(BundleFile(store, roomId));
    const std::regex builtInName(R"((Screen|Hint|Answer)/\1\d+)");
    // An address containing `Hint/Hint3` is stored as just `Hint/Hint3`; the back-reference
    // refuses `Hint/Answer3`. Extracting the other addressed trees too keeps them out of the merge
    // below.
    for (const std::string& address : room.addresses) {
        auto tree = room.trees.extract(address);
        if (std::smatch name; std::regex_search(address, name, builtInName)) builtIn.trees[name.str()] = tree.mapped();
    }
    // The names above do not say whose they are, and the game may be run with another development room.
    builtIn.trees[roomId] = Tree::Of(Data::object());

    // `merge` brings in the keys that the built-in bundle lacks; where both have one, the built-in
    // entry stays.
    builtIn.trees.merge(room.trees);
    builtIn.meshes.merge(room.meshes);
    builtIn.pictures.merge(room.pictures);
    builtIn.sounds.merge(room.sounds);
    builtIn.phrases.merge(room.phrases);
    WriteOutput(BundleFile(store, kBuiltInBundle), EncodeBundle(builtIn));
    WriteCatalog(store);
}

}  // namespace doors
