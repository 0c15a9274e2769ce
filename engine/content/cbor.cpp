/*
 * Parses a CBOR document by recursive descent, with limits on its depth and its number of items.
 * ReadItem reads the head of an item and hands arrays and maps to ReadArray and ReadMap, which
 * call it again for their contents. All of them consume the same view, m_Rest, from the front
 * through Take.
 */
#include "engine/content/cbor.h"

#include <nlohmann/json.hpp>

#include "engine/content/error.h"

namespace doors {
namespace {

constexpr int kMaxDepth = 128;
// Even an item of one byte becomes a whole Data value, so a limit on bytes alone would not keep
// memory small.
constexpr int kMaxItems = 4'000'000;

// The library's parser recurses with no limit, even inside strings of indefinite length, where its callbacks cannot
// stop it; and it takes the megabytes of a bundle one byte at a time.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_Rest(bytes) {}

    bool IsAtEnd() const { return m_Rest.empty(); }

    Data ReadItem(int depth) {
        enum Type { kUnsigned, kNegative, kBytes, kText, kArray, kMap, kTag };
        RequireContent(depth <= kMaxDepth, "the document nests too deeply");
        RequireContent(++m_Items <= kMaxItems, "the document has too many items");
        const uint8_t* head = Take(1).data();
        // The low five bits are the code of the argument and the high three the type: 0x82 is an
        // array (4) of 2 items.
        const uint64_t argument = ReadArgument(*head & 31);
        switch (*head >> 5) {
            case kUnsigned: return argument;
            case kBytes: return Data::binary(TakeAs<std::vector<uint8_t>>(argument));
            case kText: return TakeAs<std::string>(argument);
            case kArray: return ReadArray(argument, depth + 1);
            case kMap: return ReadMap(argument, depth + 1);
            case kTag: throw ContentError("the document has a tag");
            // Negative numbers, floats, booleans and null go to the library. ReadArgument has
            // already taken their bytes, so the range from head to m_Rest is exactly one item.
            default: return Data::from_cbor(head, m_Rest.data());
        }
    }

private:
    Data ReadArray(uint64_t count, int depth) {
        // Nothing is reserved for the count, which may be a lie; a count that is too high fails in
        // Take when the bytes run out.
        Data::array_t items;
        while (count-- > 0) items.push_back(ReadItem(depth));
        return items;
    }

    Data ReadMap(uint64_t count, int depth) {
        Data::object_t entries;
        while (count-- > 0) {
            Data key = ReadItem(depth);
            RequireContent(key.is_string(), "the document has a key that is no text");
            // The key is read in a statement of its own, before its value. Of two equal keys the
            // later one wins.
            entries[std::move(key.get_ref<std::string&>())] = ReadItem(depth);
        }
        return entries;
    }

    template <class Container>
    Container TakeAs(uint64_t count) {
        const auto taken = Take(count);
        return Container(taken.begin(), taken.end());
    }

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
        // The highest byte comes first: code 25 takes two bytes, and 0x01 0xF4 give 1 * 256 + 244
        // = 500.
        for (uint8_t byte : Take(1 << (code - 24))) argument = argument << 8 | byte;
        return argument;
    }

    std::span<const uint8_t> m_Rest;
    int m_Items = 0;
};

}  // namespace

Data ReadBoundedCbor(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    Data document = reader.ReadItem(0);
    RequireContent(reader.IsAtEnd(), "the document goes on after its end");
    return document;
}

}  // namespace doors
