#pragma once

#include "engine/draw/gpu/gl.h"
#include "platform/bitmap.h"

namespace doors {

// Pictures are cooked for dense screens. On others, their finest level would take three quarters of their memory and
// never be sampled.
enum class Detail { Half, Full };

inline Detail DetailFor(float texelsPerPixel) { return texelsPerPixel >= 2 ? Detail::Half : Detail::Full; }

// A premultiplied picture and, if it is mipmapped, its halvings down to one pixel. Any thread may make them.
using Levels = std::vector<Bitmap>;
Levels PlainLevels(Bitmap bitmap);
Levels MipmappedLevels(Bitmap bitmap, Detail detail);

// Fills the texture, in place of what it held. Returns the bytes that it now takes.
size_t Upload(GLuint texture, const Levels& levels);

}  // namespace doors
