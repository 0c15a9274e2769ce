#pragma once

namespace doors {

// Tells the allocator to keep one heap for all threads, and to hand large blocks straight back to the system. Else what
// the decoding of pictures frees stays resident, in a heap for each thread. Call it before any thread starts.
void KeepHeapSmall();

}  // namespace doors
