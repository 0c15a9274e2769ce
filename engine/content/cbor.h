#pragma once

#include <span>

#include "engine/content/assets.h"

namespace doors {

// Parses CBOR from outside. Throws a ContentError if it nests too deeply or has too many items, and the library's
// own exception if it is malformed in another way.
Data ReadBoundedCbor(std::span<const uint8_t> bytes);

}  // namespace doors
