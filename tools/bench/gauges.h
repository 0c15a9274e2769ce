#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <ctime>

namespace doors {

inline constexpr double kKiB = 1024, kMiB = 1024 * kKiB;

inline double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

// The same in every process.
inline double WallSeconds() { return ReadClock(CLOCK_MONOTONIC); }
// Of all the threads of this process.
inline double ProcessorSeconds() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }
inline double ThreadSeconds() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }

// Resident, shared libraries included.
inline double PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * kKiB;
}

// Allocated and not yet freed, by the game and its libraries.
inline double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace doors
