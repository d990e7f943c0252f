#pragma once
// The GPU side of a bitmap: a texture name in one GL context, whether the CPU
// pixels changed since the last upload, and the sampling state last set on it.
// Holds no GL types so that bitmap headers stay free of GL.

#include <cstdint>

namespace platform {

struct TextureHandle {
  uint32_t id = 0;          // GL texture name, 0 before the first upload
  uint64_t context = 0;     // the context generation that made it
  bool dirty = true;        // CPU pixels changed since the upload
  int8_t smooth = -1;       // last filter set: -1 unknown, 0 nearest, 1 linear
  int8_t repeat = -1;       // last wrap set: -1 unknown, 0 clamp, 1 repeat
  int32_t width = 0, height = 0;  // size of the uploaded image

  TextureHandle() = default;
  TextureHandle(const TextureHandle&) = delete;
  TextureHandle& operator=(const TextureHandle&) = delete;
  ~TextureHandle();
  // Deletes the texture if its context is still alive; the next use uploads again.
  void release();
};

}  // namespace platform
