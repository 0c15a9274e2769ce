/*
 * Reads and writes the catalog, which lists every bundle of a store with its hash, its size and
 * the addresses it holds. Parse checks the text and builds two maps, from name to entry and from
 * address to name, and BundleHolding goes through both. WriteCatalog describes each bundle in a
 * folder and passes its own text through Parse before it writes anything, so both sides keep the
 * same rules.
 */
#include "engine/content/catalog.h"

#include <fmt/format.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/content/bundle_file.h"
#include "platform/files.h"

namespace doors {
namespace {

constexpr int kFormat = 1;
constexpr int kMaxDepth = 8;
constexpr size_t kMaxNameLength = 64;
constexpr size_t kHashLength = 2 * crypto_hash_sha256_BYTES;

// Without dots and slashes a name cannot leave its folder, and the cache can split its file names
// at the dots.
bool IsSafeName(std::string_view name) {
    constexpr auto kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    return !name.empty() && name.size() <= kMaxNameLength && name.find_first_not_of(kAllowed) == name.npos;
}

// Capitals are refused because Sha256 writes small letters and BundleEntry::Matches compares the
// texts.
bool IsHash(std::string_view text) {
    return text.size() == kHashLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

BundleEntry ReadEntry(const std::string& name, const Data& entry) {
    const Data& size = entry.at("size");
    const auto hash = entry.at("sha256").get<std::string>();
    RequireContent(IsSafeName(name), "a bundle's name may have only letters, digits, '_' and '-'");
    RequireContent(IsHash(hash), "a bundle's SHA-256 is malformed");
    // is_number_unsigned turns away negative numbers, fractions and texts before the comparisons.
    RequireContent(size.is_number_unsigned() && size > 0 && size <= kMaxBundleBytes, "a bundle's size is out of range");
    return {name, hash, size.get<size_t>()};
}

// Decodes the whole bundle, so a damaged one stops the catalog from being written. The path is put
// before the complaint, which would not tell which file it is about.
Data DescribeBundle(const std::filesystem::path& path) try {
    const auto file = ReadFile(path, kMaxBundleBytes);
    RequireContent(file.has_value(), "cannot be read");
    return {{"sha256", Sha256(*file)}, {"size", file->size()}, {"addresses", DecodeBundle(*file).addresses}};
} catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", path.string(), error.what()));
}

std::vector<uint8_t> LineOf(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back('\n');
    return bytes;
}

}  // namespace

std::string Sha256(std::span<const uint8_t> bytes) {
    std::array<uint8_t, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), bytes.data(), bytes.size());
    // Two digits for each byte, with a leading zero: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

Catalog Catalog::Parse(std::span<const uint8_t> json) try {
    RequireContent(json.size() <= kMaxCatalogBytes, "the catalog is too large");
    // The callback runs while the text is parsed, so deep nesting stops the parser early.
    // Returning true keeps the value.
    const Data document = Data::parse(json.begin(), json.end(), [](int depth, Data::parse_event_t, Data&) {
        RequireContent(depth <= kMaxDepth, "the catalog nests too deeply");
        return true;
    });
    RequireContent(document.at("format") == kFormat, "the catalog is of another version");

    Catalog catalog;
    catalog.m_Hash = Sha256(json);
    for (const auto& [name, entry] : document.at("bundles").get_ref<const Data::object_t&>()) {
        catalog.m_Bundles[name] = ReadEntry(name, entry);
        for (const auto& address : entry.at("addresses").get<std::vector<std::string>>()) {
            // emplace leaves an existing entry alone, so the holder is the bundle that claimed the
            // address first. An address listed twice in one bundle fails as well.
            const auto [holder, added] = catalog.m_BundleNameByAddress.emplace(address, name);
            if (!added) throw ContentError(fmt::format("both {} and {} hold {:?}", holder->second, name, address));
        }
    }
    return catalog;
} catch (const Data::exception&) {
    // The library's message quotes the text, and a server may have echoed the signed address into that.
    throw ContentError("the catalog is malformed");
}

const BundleEntry* Catalog::BundleNamed(std::string_view name) const {
    const auto found = m_Bundles.find(name);
    return found == m_Bundles.end() ? nullptr : &found->second;
}

// The result points into the catalog's own map and must not outlive the catalog.
const BundleEntry* Catalog::BundleHolding(std::string_view address) const {
    const auto found = m_BundleNameByAddress.find(address);
    return found == m_BundleNameByAddress.end() ? nullptr : BundleNamed(found->second);
}

void WriteCatalog(const std::filesystem::path& folder) {
    Data bundles = Data::object();
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == kBundleExtension) bundles[file.path().stem().string()] = DescribeBundle(file);
    const std::vector<uint8_t> json = LineOf(Data{{"format", kFormat}, {"bundles", bundles}}.dump(1));
    // Parse refuses names such as "a.b", from a file "a.b.bundle", and addresses held twice. The
    // hash covers the line break at the end of the text too.
    const std::vector<uint8_t> hash = LineOf(Catalog::Parse(json).Hash());
    // The catalog goes first: if it cannot be written, the old hash stays.
    RequireContent(
        WriteFileAtomically(folder / kCatalogFile, json) && WriteFileAtomically(folder / kCatalogHashFile, hash),
        "the catalog cannot be written");
}

}  // namespace doors
