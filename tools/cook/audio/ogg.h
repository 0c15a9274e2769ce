#pragma once

#include "tools/cook/audio/signal.h"

namespace doors {

// With one channel, the left is taken.
std::vector<uint8_t> EncodeOgg(const Signal& signal, int channels);

}  // namespace doors
