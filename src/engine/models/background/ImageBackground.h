#pragma once
// An image behind a scene, possibly animated: one image per frame, loaded with its
// atlas. A repeating background tiles each frame to cover the screen; parallax and
// the frame animation are the background layer's.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace com::quentyl::models::background {

class ImageBackground : public Resource, public Background {
  RT_OBJECT(ImageBackground)
 public:
  ImageBackground() = default;
  ImageBackground(int32_t ID, int32_t atlasID, std::string name, std::vector<int32_t> durations, double parallaxX,
                  double parallaxY, bool repeats);

  void loadGraphics() override;
  void graphicFiles(std::vector<GraphicFile>& out) const override;
  bool graphicsLoadAtCreation() const override { return isAtlasActive(); }
  void unloadGraphics() override;
  // Loads the frames unless they are loaded: a background whose atlas is not loaded
  // is read when a layer first shows it.
  void loadGraphicsIfNeeded() {
    if (img.isNull() || placeholderImage) loadGraphics();
  }
  // "<id>-<frame>.png": frame 0 alone when there are no durations.
  std::vector<std::string> frameKeys() const;
  // Replaces img by a copy tiled to cover width by height device pixels (the asking
  // layer is not used); an image that already covers the area is kept.
  virtual void drawRepeated(const rt::Value& layer, int32_t width, int32_t height);

  int32_t currFrame = 0;
  double currTime = 0;
  rt::Value img;
  std::vector<rt::Value> frames;
  std::vector<int32_t> durations;
  double parallaxX = 0;
  double parallaxY = 0;
  bool repeats = false;
  bool repeated = false;
  // Set while img is the placeholder of unloadGraphics.
  bool placeholderImage = false;
};

}  // namespace com::quentyl::models::background
