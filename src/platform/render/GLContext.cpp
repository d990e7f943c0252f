/*
 * Tracks which GL context is alive through a generation counter. contextCreated gives each new
 * context a fresh number, and contextDestroyed clears it only for that same number.
 * TextureHandle::release deletes a texture name only when the name was made under the live
 * generation.
 */
#include "platform/render/GLContext.h"

#include "platform/render/GLHeaders.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureHandle.h"

namespace platform::gl {

namespace {
uint64_t gLive = 0;
// Starts at 1 because 0 means no context.
uint64_t gNext = 1;
}  // namespace

uint64_t liveContext() { return gLive; }

uint64_t contextCreated() {
  gLive = gNext++;
  return gLive;
}

void contextDestroyed(uint64_t generation) {
  // Destroying an older generation leaves a newer live context alive.
  if (generation == gLive) gLive = 0;
}

}  // namespace platform::gl

namespace platform {

TextureHandle::~TextureHandle() { release(); }

void TextureHandle::release() {
  // Handles from an ended context lose their name without a GL call.
  if (id != 0 && context != 0 && context == gl::liveContext()) {
    GLuint name = id;
    glDeleteTextures(1, &name);
  }
  gl::TextureAtlas::releaseSlot(*this);
  id = 0;
  context = 0;
  dirty = true;
  smooth = -1;
  repeat = -1;
  opaque = -1;
  width = height = 0;
}

}  // namespace platform
