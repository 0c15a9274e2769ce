// The file format is SQLite's own: a header, and then frames of a header and a page each.
#include "platform/log_check.h"

#include <fmt/format.h>

#include <optional>

#include "platform/files.h"

namespace doors {
namespace {

constexpr uint32_t kMagic = 0x377f0682;
constexpr size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;
// That of the settings store, which is SQLite's usual.
constexpr uint32_t kUsualPageBytes = 4096;

uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Sum {
    uint32_t first = 0, second = 0;
    bool operator==(const Sum&) const = default;
};

Sum StoredSum(const uint8_t* bytes) { return {BigEndian(bytes), BigEndian(bytes + 4)}; }

// Over pairs of 32-bit words, in the byte order that the magic number names.
Sum Add(Sum sum, const uint8_t* bytes, size_t count, bool bigEndian) {
    auto word = [&](const uint8_t* at) {
        return bigEndian ? BigEndian(at) : uint32_t{at[3]} << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
    };
    for (size_t i = 0; i + 8 <= count; i += 8) {
        sum.first += word(bytes + i) + sum.second;
        sum.second += word(bytes + i + 4) + sum.first;
    }
    return sum;
}

bool IsPageSize(uint32_t bytes) { return bytes >= 512 && bytes <= 65536 && (bytes & (bytes - 1)) == 0; }

}  // namespace

std::string FindLostCommits(const std::filesystem::path& log) {
    const auto file = ReadFile(log);
    if (!file || file->size() < kHeaderBytes) return {};
    const uint8_t* header = file->data();
    const bool bigEndian = BigEndian(header) & 1;
    const bool formed = (BigEndian(header) & ~1u) == kMagic && IsPageSize(BigEndian(header + 8));
    const bool headerSound = formed && Add({}, header, 24, bigEndian) == StoredSum(header + 24);
    const size_t frameBytes = kFrameHeaderBytes + (formed ? BigEndian(header + 8) : kUsualPageBytes);
    const size_t frames = (file->size() - kHeaderBytes) / frameBytes;
    if (frames == 0) return {};

    auto frame = [&](size_t index) { return header + kHeaderBytes + index * frameBytes; };
    // The salts tell the frames of this pass through the file from those of earlier ones, which follow them.
    const uint8_t* salts = headerSound ? header + 16 : frame(0) + 8;
    auto isOfThisPass = [&](size_t index) { return std::equal(salts, salts + 8, frame(index) + 8); };
    // Each frame's sum goes on from the one before; that stored in the frame before lets one be checked alone.
    auto isSound = [&](size_t index) {
        if (index == 0 && !headerSound) return false;
        Sum sum = index == 0 ? StoredSum(header + 24) : StoredSum(frame(index - 1) + 16);
        sum = Add(Add(sum, frame(index), 8, bigEndian), frame(index) + kFrameHeaderBytes,
                  frameBytes - kFrameHeaderBytes, bigEndian);
        return isOfThisPass(index) && BigEndian(frame(index)) != 0 && sum == StoredSum(frame(index) + 16);
    };

    size_t first = 0;
    while (first < frames && isSound(first)) ++first;
    // The transaction that holds the first bad frame ends with a frame that gives the size of the file.
    std::optional<size_t> end;
    for (size_t index = first; index < frames && !end; ++index)
        if (isOfThisPass(index) && BigEndian(frame(index) + 4) != 0) end = index;
    // A later transaction was begun only once that one was on the disk.
    for (size_t index = end.value_or(frames) + 1; index < frames; ++index)
        if (isSound(index)) return fmt::format("its log is damaged at frame {} of {}", first + 1, frames);
    return {};
}

}  // namespace doors
