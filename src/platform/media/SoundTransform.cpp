/*
 * Exposes a transform's volume and pan to reflection as writable fields.
 */
#include "platform/media/SoundTransform.h"

namespace platform {

RT_REFLECT(SoundTransform, "platform.media.SoundTransform", rt::Object) {
  c.field("volume", &SoundTransform::volume).field("pan", &SoundTransform::pan);
}

}  // namespace platform
