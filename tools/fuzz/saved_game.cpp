// A libFuzzer target: the saved game as the disk may hand it back. The store file, its log and the values in it may
// be anything; opening sets aside what is damaged, and reading a value never trusts it.

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "core/state/digits.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace doors {

// The store logs every damage it meets, which at thousands of inputs a second would bury what the fuzzer says.
void WriteLog(LogLevel /*level*/, std::string_view /*line*/) {}
void SetLogLevel(LogLevel /*lowest*/) {}
void SetLogListener(std::function<void(LogLevel, std::string_view)> /*listener*/) {}

namespace {

namespace fs = std::filesystem;
using Bytes = std::span<const uint8_t>;

fs::path Work() {
    static const fs::path folder = fs::temp_directory_path() / ("doors-fuzz-" + std::to_string(getpid()));
    return folder;
}

void Put(const fs::path& file, Bytes bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the game does with a text it reads back: digits into a fixed array, or all of them or nothing, in every
// shape that the game asks for.
void ReadAsDigits(std::string_view text) {
    for (const std::string_view allowed : {kAnyDigit, kFlagDigits}) {
        std::array<int, 12> values;
        values.fill(-1);
        ReadDigits(text, values, allowed);
        for (int value : values)
            if (value != -1 && (value < 0 || allowed.find(static_cast<char>('0' + value)) == std::string_view::npos))
                std::abort();
    }
    for (size_t width = 1; width <= 3; ++width)
        for (size_t count = 0; count <= 8 && count * width <= text.size(); ++count)
            for (int limit : {1, 2, 7, 10, 20, 100})
                if (auto parsed = ParseDigits(text.substr(0, count * width), count, limit, width)) {
                    if (parsed->size() != count) std::abort();
                    for (int value : *parsed)
                        if (value < 0 || value >= limit) std::abort();
                }
}

// Opens the store that the folder holds, reads every value as every type, and writes it back.
void OpenAndPlay(const fs::path& folder) {
    const auto store = OpenSettingsStore(folder);
    for (const auto& [key, value] : store->All()) {
        store->GetInt(key);
        store->GetFloat(key);
        ReadAsDigits(store->GetString(key));
    }
    store->SetString("ItemInfoR101", "0123");
    store->Flush();
    store->Commit();
}

void Seed(const fs::path& corpus) {
    const fs::path folder = Work() / "seed";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        const auto store = OpenSettingsStore(folder);
        store->SetString("EventInfoR101", "0110101");
        store->SetInt("Item1R101", 4);
        store->SetFloat("MusicVolume", 0.5f);
        store->Flush();
        store->Commit();
        store->SetString("ItemInfoR101", "0123");
        store->Flush();
        store->Commit();
        // The log of a store in use.
        if (fs::exists(folder / "save.sqlite-wal"))
            fs::copy_file(folder / "save.sqlite-wal", corpus / "seed.wal", fs::copy_options::overwrite_existing);
    }
    fs::copy_file(folder / "save.sqlite", corpus / "seed.sqlite", fs::copy_options::overwrite_existing);
    fs::copy_file(folder / "save.sqlite", Work() / "sound.sqlite", fs::copy_options::overwrite_existing);
}

}  // namespace

// Seeds the corpus, which is the first argument, with a store and the log of one.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    fs::create_directories(Work());
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Work(), ignored);
    });
    if (*count >= 2 && fs::is_directory((*arguments)[1])) Seed((*arguments)[1]);
    return 0;
}

// The input is the store file, and then the log beside a sound store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes bytes(data, size);
    ReadAsDigits(std::string_view(reinterpret_cast<const char*>(data), size));

    const fs::path folder = Work() / "game";
    fs::remove_all(folder);
    fs::create_directories(folder);
    Put(folder / "save.sqlite", bytes);
    OpenAndPlay(folder);

    fs::remove_all(folder);
    fs::create_directories(folder);
    if (fs::exists(Work() / "sound.sqlite")) fs::copy_file(Work() / "sound.sqlite", folder / "save.sqlite");
    Put(folder / "save.sqlite-wal", bytes);
    OpenAndPlay(folder);
    return 0;
}

}  // namespace doors
