// Loads a library with thread-local storage and has its block start 16 bytes into a page, where the runtime's
// tracking of such blocks looks for a header that is not there. The program must still end with its leak check.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096, kAwkwardOffset = 16;
constexpr int kMostTries = 1 << 16;

// Held to the end, so that the leak check finds them reachable.
void* g_Walked[kMostTries];

bool AtAwkwardOffset(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % kPage == kAwkwardOffset; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return std::fprintf(stderr, "usage: sanitizer-probe MODULE\n"), 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) return std::fprintf(stderr, "%s\n", dlerror()), 2;
    auto touch = reinterpret_cast<long* (*)()>(dlsym(library, "TouchPair"));
    if (!touch) return std::fprintf(stderr, "%s\n", dlerror()), 2;

    // Walks malloc's smallest blocks to one at the offset and frees it, so that the thread-local block takes its place.
    int tries = 0;
    void* freed = nullptr;
    while (!freed && tries < kMostTries) {
        void* block = g_Walked[tries++] = std::malloc(2 * sizeof(long));
        if (AtAwkwardOffset(block)) freed = block, g_Walked[tries - 1] = nullptr;
    }
    std::free(freed);
    const long* pair = touch();
    if (!AtAwkwardOffset(pair)) {
        std::fprintf(stderr, "the thread-local block is at %p, not 16 bytes into a page\n",
                     static_cast<const void*>(pair));
        return 1;
    }
    std::printf("the thread-local block is at %p\n", static_cast<const void*>(pair));
    return 0;
}
