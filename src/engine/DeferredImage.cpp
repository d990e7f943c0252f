/*
 * Registers DeferredImage for reflection, exposing its path field by name.
 */
#include "engine/DeferredImage.h"

namespace com::quentyl {

RT_REFLECT(DeferredImage, "com.quentyl.DeferredImage", rt::Object) { c.field("path", &DeferredImage::path); }

}  // namespace com::quentyl
