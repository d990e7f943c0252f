#pragma once
// An image of the asset cache (Data.resourceAssets) that is read only when first
// needed: the project tables file the images they preload this way, so that start-up
// decodes only what the first scene draws. Data.getGraphicAsset replaces it by the
// decoded image on the first request for its key.

#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl {

class DeferredImage : public rt::Object {
  RT_OBJECT(DeferredImage)
 public:
  DeferredImage() = default;
  explicit DeferredImage(std::string path_) : path(std::move(path_)) {}

  // The asset path the image is read from.
  std::string path;
};

}  // namespace com::quentyl
