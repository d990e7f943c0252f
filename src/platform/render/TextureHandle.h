#pragma once
// The GPU side of a bitmap: a texture name in one GL context, whether the CPU
// pixels changed since the last upload, and the sampling state last set on it.
// Holds no GL types so that bitmap headers stay free of GL.

#include <cstdint>

namespace platform {

struct TextureHandle {
  uint32_t id = 0;                // GL texture name, 0 before the first upload
  uint64_t context = 0;           // the context generation that made it
  bool dirty = true;              // CPU pixels changed since the upload
  int8_t smooth = -1;             // last filter set: -1 unknown, 0 nearest, 1 linear
  int8_t repeat = -1;             // last wrap set: -1 unknown, 0 clamp, 1 repeat
  int32_t width = 0, height = 0;  // size of the uploaded image
  // Its place in the shared atlas pages (TextureAtlas); page -1 when it has none.
  int32_t atlasPage = -1;
  int32_t atlasX = 0, atlasY = 0;           // the image's corner in the page
  int32_t atlasWidth = 0, atlasHeight = 0;  // the size it was placed with
  uint64_t atlasGeneration = 0;             // the atlas that placed it
  bool atlasDirty = true;                   // CPU pixels changed since the copy into the page
  int8_t opaque = -1;  // every pixel's alpha 255: -1 not known since the pixels changed, 0 no, 1 yes

  TextureHandle() = default;
  TextureHandle(const TextureHandle&) = delete;
  TextureHandle& operator=(const TextureHandle&) = delete;
  ~TextureHandle();
  // The CPU pixels changed: both the texture and the atlas copy are out of date.
  void changed() {
    dirty = atlasDirty = true;
    opaque = -1;
  }
  // Deletes the texture if its context is still alive and frees the atlas slot; the
  // next use uploads again.
  void release();
};

}  // namespace platform
