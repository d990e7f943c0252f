#pragma once
// Which GL context is alive. Textures remember the generation of the context that
// made them, so that a texture outliving its context is forgotten instead of being
// deleted through a context that no longer exists. Private to the platform layer.

#include <cstdint>

namespace platform::gl {

// The generation of the live context, 0 when there is none.
uint64_t liveContext();
// Called by the window after making its context current, and before destroying it.
uint64_t contextCreated();
// Only the live context's destruction ends it.
void contextDestroyed(uint64_t generation);

}  // namespace platform::gl
