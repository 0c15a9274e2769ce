#include "tools/cook/output.h"

#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "platform/files.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::vector<uint8_t>>;

std::vector<fs::path> BundlesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(folder, absent))
        if (entry.path().extension() == kBundleExtension) files.push_back(entry.path());
    return files;
}

void ReplaceBundles(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const fs::path& old : BundlesIn(folder))
        if (!files.contains(old.filename())) fs::remove(old);
    for (const auto& [name, bytes] : files)
        if (ReadFile(folder / name) != bytes) WriteOutput(folder / name, bytes);
}

std::string Escaped(const fs::path& path) {
    std::string escaped;
    for (char letter : path.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

void WriteOutput(const fs::path& file, std::span<const uint8_t> bytes) {
    if (!WriteFileAtomically(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

void WriteBundles(const std::map<std::string, Bundle>& bundles, const fs::path& folder) {
    Files files;
    for (const auto& [name, bundle] : bundles) files[name + kBundleExtension] = EncodeBundle(bundle);
    ReplaceBundles(folder, files);
}

void WriteDepfile(const fs::path& file, const fs::path& target, const std::set<fs::path>& sources) {
    std::string rule = Escaped(target) + ":";
    for (const fs::path& source : sources) rule += " \\\n  " + Escaped(source);
    rule += "\n";
    WriteOutput(file, std::vector<uint8_t>(rule.begin(), rule.end()));
}

void AssembleStore(const fs::path& store, const std::vector<fs::path>& folders) {
    Files files;
    for (const fs::path& folder : folders) {
        for (const fs::path& file : BundlesIn(folder)) {
            auto bytes = ReadFile(file);
            if (!bytes) throw std::runtime_error("cannot read " + file.string());
            if (!files.emplace(file.filename(), std::move(*bytes)).second)
                throw std::runtime_error(fmt::format("two packages make the bundle '{}'", file.stem().string()));
        }
    }
    ReplaceBundles(store, files);
    WriteCatalog(store);
}

}  // namespace doors
