/*
 * Builds and steps a background made of one bitmap, or nine copies when it repeats. update picks a
 * base offset: from the camera by parallax, zero while running, or the last scroll offset when
 * stopped. While scrolling it adds the accumulated scroll offset, and resetPositions lays each
 * copy out at its grid offset from that base. The cached image size is read again on each reset,
 * so the layout follows a change in image size.
 */
#include "engine/models/scene/ScrollingBitmap.h"

#include <cmath>

#include "engine/Engine.h"

namespace com::quentyl::models::scene {

namespace {
// Offsets of the copies from image1, in image widths and heights.
constexpr int kLayout[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};
}  // namespace

ScrollingBitmap::ScrollingBitmap(const platform::BitmapDataPtr& image, double xVelocity_, double yVelocity_,
                                 double parallaxX_, double parallaxY_, int32_t backgroundID_, bool repeats_)
    : repeats(repeats_) {
  running = true;
  curStep = 0;
  // images[0] is always made and measured first, because every copy is placed in multiples of its
  // size.
  images[0] = std::make_shared<platform::Bitmap>(image);
  addChild(images[0]);
  cacheWidth = images[0]->width();
  cacheHeight = images[0]->height();
  // Each copy is placed before it is added, around a base still at (0, 0): copy 2 sits one image
  // width to the right.
  if (repeats) {
    for (size_t i = 1; i < 9; ++i) {
      images[i] = std::make_shared<platform::Bitmap>(image);
      place(i);
      addChild(images[i]);
    }
  }
  xVelocity = xVelocity_;
  yVelocity = yVelocity_;
  parallaxX = parallaxX_;
  parallaxY = parallaxY_;
  // Zero velocities turn scrolling off and zero factors turn parallax off, so update skips that
  // work.
  scrolling = xVelocity != 0 || yVelocity != 0;
  parallax = parallaxX != 0 || parallaxY != 0;
  backgroundID = backgroundID_;
}

void ScrollingBitmap::place(size_t i) {
  images[i]->setX(xPos + kLayout[i][0] * cacheWidth);
  images[i]->setY(yPos + kLayout[i][1] * cacheHeight);
}

void ScrollingBitmap::update(double x, double y, double) {
  bool reposition = false;
  // Parallax follows the camera: parallaxX 0.5 with camera x 300 gives xPos 150.
  if (parallax) {
    xPos = rt::truncToInt(parallaxX * x);
    yPos = rt::truncToInt(parallaxY * y);
    reposition = true;
  } else if (running) {
    xPos = yPos = 0;
  } else {
    xPos = xP;
    yPos = yP;
  }
  if (scrolling && running) {
    // Each step moves a tenth of the velocity, scaled: xVelocity 20 at SCALE 1 adds 2 pixels.
    xP += xVelocity / 10 * Engine::SCALE;
    yP += yVelocity / 10 * Engine::SCALE;
    if (repeats) {
      // Wrapping after one full image keeps the offset within one image, so the 3 by 3 block still
      // covers the view; a non-repeating image scrolls on without bound.
      if (xP < -cacheWidth || xP > cacheWidth) xP = 0;
      if (yP < -cacheHeight || yP > cacheHeight) yP = 0;
    }
    // Only whole pixels are added, and floor moves negative fractions down: -0.5 becomes -1.
    xPos += std::floor(xP);
    yPos += std::floor(yP);
    // curStep rises by exactly 1, so the test always passes, curStep returns to its fraction, and
    // the copies are laid out again on every scrolling step.
    curStep += 1;
    if (curStep >= 1) {
      curStep -= std::floor(curStep);
      resetPositions();
    }
    // The early return is safe for parallax, because the reset above has already placed the
    // copies.
    return;
  }
  if (reposition) resetPositions();
}

void ScrollingBitmap::resetPositions() {
  cacheWidth = images[0]->width();
  cacheHeight = images[0]->height();
  if (repeats) {
    // A base more than one image to the left is folded back: xPos -250 with a 100-pixel image
    // becomes -50. The size check keeps fmod from a zero divisor.
    if (xPos < -cacheWidth && cacheWidth > 0) xPos = std::fmod(xPos, cacheWidth);
    if (yPos < -cacheHeight && cacheHeight > 0) yPos = std::fmod(yPos, cacheHeight);
  }
  // Without repeats only copy 0 exists, so only it is placed.
  for (size_t i = 0; i < (repeats ? 9u : 1u); ++i) place(i);
}

RT_REFLECT(ScrollingBitmap, "com.quentyl.models.scene.ScrollingBitmap", platform::Sprite) {
  c.field("curStep", &ScrollingBitmap::curStep)
      .field("running", &ScrollingBitmap::running)
      .field("parallax", &ScrollingBitmap::parallax)
      .field("scrolling", &ScrollingBitmap::scrolling)
      .field("cacheWidth", &ScrollingBitmap::cacheWidth)
      .field("cacheHeight", &ScrollingBitmap::cacheHeight)
      .field("xP", &ScrollingBitmap::xP)
      .field("yP", &ScrollingBitmap::yP)
      .field("xPos", &ScrollingBitmap::xPos)
      .field("yPos", &ScrollingBitmap::yPos)
      .field("xVelocity", &ScrollingBitmap::xVelocity)
      .field("yVelocity", &ScrollingBitmap::yVelocity)
      .field("parallaxX", &ScrollingBitmap::parallaxX)
      .field("parallaxY", &ScrollingBitmap::parallaxY)
      .field("backgroundID", &ScrollingBitmap::backgroundID)
      .field("repeats", &ScrollingBitmap::repeats)
      .method("update", &ScrollingBitmap::update)
      .method("resetPositions", &ScrollingBitmap::resetPositions)
      .method("start", &ScrollingBitmap::start)
      .method("stop", &ScrollingBitmap::stop);
}

}  // namespace com::quentyl::models::scene
