#pragma once
// A scene layer that shows an image background: as a plain bitmap that moves with the
// layer (its parallax from the image's size when the scene does not give one), or
// through a ScrollingBitmap when the background scrolls by itself, repeats or is given
// as an image. Animated backgrounds change frames as their durations run out.

#include <cstdint>
#include <optional>

#include "engine/models/background/ImageBackground.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "platform/display/Bitmap.h"

namespace com::quentyl::models::scene::layers {

class BackgroundLayer : public RegularLayer {
  RT_OBJECT(BackgroundLayer)
 public:
  BackgroundLayer() = default;
  // Raises a text error when resourceID names a resource that is not an image background.
  BackgroundLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
                  double opacity, std::optional<platform::BlendMode> blendMode, int32_t resourceID, bool customScroll);

  void updatePosition(double x, double y, double elapsedTime) override;
  virtual void load();
  virtual void loadFromImg(const platform::BitmapDataPtr& image, bool repeats);
  virtual void setScrollFactor(double x, double y);
  virtual void setScrollSpeed(double x, double y);
  virtual void reload(int32_t resourceID);
  virtual void setImage(const platform::BitmapDataPtr& image);
  virtual void updateAnimation(double elapsedTime);
  virtual platform::DisplayObjectPtr getBitmap() { return bgChild; }

  std::shared_ptr<background::ImageBackground> model;
  platform::BitmapPtr bitmap;
  int32_t resourceID = 0;
  bool customScroll = false;
  bool isAnimated = false;
  int32_t frameCount = 0;
  int32_t currIndex = 0;
  double currTime = 0;
  int32_t cacheIndex = 0;
  double cacheWidth = 0;
  double cacheHeight = 0;
  platform::DisplayObjectPtr bgChild;

 private:
  void setModel(int32_t id);
};

using BackgroundLayerPtr = std::shared_ptr<BackgroundLayer>;

}  // namespace com::quentyl::models::scene::layers
