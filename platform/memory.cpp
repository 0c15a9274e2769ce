#include "platform/memory.h"

#include <malloc.h>

namespace doors {

void KeepHeapSmall() {
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // Setting the first threshold ends the tuning of this one, which would stay too low and cost page faults.
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlockBytes);
}

}  // namespace doors
