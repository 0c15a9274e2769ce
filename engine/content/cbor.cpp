#include "engine/content/cbor.h"

#include <nlohmann/json.hpp>

#include "engine/content/error.h"

namespace doors {
namespace {

constexpr int kMaxDepth = 128;
constexpr int kMaxItems = 4'000'000;

// Walks the items without building them. The library's parser recurses with no limit, even inside strings of
// indefinite length, where its callbacks cannot stop it.
class Scanner {
public:
    explicit Scanner(std::span<const uint8_t> bytes) : m_Rest(bytes) {}

    void SkipItem(int depth) {
        enum Type { kBytes = 2, kText, kArray, kMap, kTag };
        RequireContent(depth <= kMaxDepth, "the document nests too deeply");
        RequireContent(++m_Items <= kMaxItems, "the document has too many items");
        const uint8_t head = Take(1)[0];
        const int type = head >> 5;
        const uint64_t argument = ReadArgument(head & 31);
        RequireContent(type != kTag, "the document has a tag");
        if (type == kBytes || type == kText) Take(argument);
        if (type != kArray && type != kMap) return;
        for (uint64_t i = 0; i < argument; ++i) {
            if (type == kMap) SkipItem(depth + 1);
            SkipItem(depth + 1);
        }
    }

private:
    std::span<const uint8_t> Take(uint64_t count) {
        RequireContent(count <= m_Rest.size(), "the document is cut off");
        const auto taken = m_Rest.first(count);
        m_Rest = m_Rest.subspan(count);
        return taken;
    }

    // Codes below 24 are the number itself; 24 to 27 announce 1, 2, 4 or 8 bytes of it.
    uint64_t ReadArgument(int code) {
        if (code < 24) return code;
        RequireContent(code <= 27, "the document has an item of indefinite length");
        uint64_t argument = 0;
        for (uint8_t byte : Take(1 << (code - 24))) argument = argument << 8 | byte;
        return argument;
    }

    std::span<const uint8_t> m_Rest;
    int m_Items = 0;
};

}  // namespace

Data ReadBoundedCbor(std::span<const uint8_t> bytes) {
    Scanner(bytes).SkipItem(0);
    return Data::from_cbor(bytes.begin(), bytes.end());
}

}  // namespace doors
