/*
 * Answers for the real machine through the C library and SDL: its clock, its language, its browser
 * and two folders. What SDL allocates for the language and the folders is held by one owning
 * pointer type, which gives it back with SDL_free.
 */
#include "platform/device.h"

#include <SDL.h>

#include <ctime>

#include "platform/http.h"
#include "platform/log.h"

namespace doors {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

class SystemDevice : public Device {
public:
    LocalTime Now() const override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // A tm counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    }

    std::string Language() const override {
        SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales());
        // SDL ends its list with an entry whose language is null, so the second test catches an
        // empty list.
        if (!first || !first->language) return Device::Language();
        return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
    }

    void OpenLink(const std::string& url) override {
        // The system's opener would also run files and take options.
        if (!IsWebAddress(url))
            LogError("Not opening a link that is no web address");
        else if (SDL_OpenURL(url.c_str()) != 0)
            LogError("Cannot open {}: {}", url, SDL_GetError());
    }
};

std::filesystem::path TakeFolder(char* found, std::string_view what) {
    SdlMemory<char> owned(found);
    if (!found) throw std::runtime_error(fmt::format("cannot find {}: {}", what, SDL_GetError()));
    // SDL ends both paths with a separator, and parent_path only takes that off: "/a/b/" becomes
    // "/a/b".
    return std::filesystem::path(found).parent_path();
}

}  // namespace

std::unique_ptr<Device> OpenDevice() { return std::make_unique<SystemDevice>(); }

std::filesystem::path UserDataFolder() {
    return TakeFolder(SDL_GetPrefPath("", "twenty-one-doors"), "a folder for saved games (give one with --data)");
}

std::filesystem::path ProgramFolder() { return TakeFolder(SDL_GetBasePath(), "the program's folder"); }

}  // namespace doors
