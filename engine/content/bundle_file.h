#pragma once

#include <span>

#include "engine/content/assets.h"
#include "engine/content/error.h"

// A bundle file is a short signature and one zstd frame that holds a CBOR document.
namespace doors {

// Neither the file nor the document in it may be larger.
inline constexpr size_t kMaxBundleBytes = 64 << 20;

// Equal bundles give equal bytes. Every picture of a mesh must be in the bundle's table. Throws a ContentError.
std::vector<uint8_t> EncodeBundle(const Bundle& bundle);
// Safe on any bytes: throws a ContentError unless they are a sound bundle. Meshes come back rounded as
// mesh_packing.h says, with their bounds worked out.
Bundle DecodeBundle(std::span<const uint8_t> file);

// The same two without signature and compression, which would hide the reader from a fuzzer.
std::vector<uint8_t> EncodeBundleDocument(const Bundle& bundle);
Bundle DecodeBundleDocument(std::span<const uint8_t> cbor);

}  // namespace doors
