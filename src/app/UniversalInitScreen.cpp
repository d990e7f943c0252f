// Screen scaling of the root display object: how the fixed logical stage of the
// project tables is drawn on the real screen.

#include <algorithm>
#include <vector>

#include "app/MyAssets.h"
#include "app/Universal.h"
#include "engine/Engine.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/system/Capabilities.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Trace.h"

namespace app {

namespace {

using com::quentyl::Engine;
using scripts::MyAssets;

// The same game data file that Data loads.
constexpr const char* kGameFile = "assets/data/game.xml";

// The desktop scale switches of game.xml: one per "scale" element of
// "desktopScales", true when its "enabled" attribute is "true". Entry 1 allows the
// image set "1.5x", 2 "2x", 3 "3x", 4 "4x".
std::vector<bool> readScaleFlags() {
  platform::XmlElement game = platform::XmlDocument::parseAsset(kGameFile).root();
  game.child("projectScales");
  std::vector<bool> flags;
  // Only "scale" children count, and their order gives the index; kScales reads indices 1 to 4,
  // and an index past the end counts as disallowed.
  for (const auto& e : game.child("desktopScales").children())
    if (e.name() == "scale") flags.push_back(e.attribute("enabled") == "true");
  return flags;
}

// One candidate drawing scale: its factor, its index into the desktop scale switches, and the
// image folder it draws from.
struct ScaleChoice {
  double factor;
  size_t flag;
  const char* imageBase;
};
// Largest first, so the first entry that fits is the largest one that fits.
constexpr ScaleChoice kScales[] = {{4, 4, "4x"}, {3, 3, "3x"}, {2, 2, "2x"}, {1.5, 1, "1.5x"}};

// Sets the one Engine device flag whose known screen matches the sides (short side first), e.g.
// 640 by 1136 sets isExtendedIOS; an unknown size sets none, and no flag is ever cleared.
void setDeviceFlags(int32_t shortSide, int32_t longSide) {
  struct Device {
    int32_t shortSide, longSide;
    bool* flag;
  };
  const Device devices[] = {
      {320, 480, &Engine::isStandardIOS}, {640, 960, &Engine::isStandardIOS},   {640, 1136, &Engine::isExtendedIOS},
      {750, 1334, &Engine::isIPhone6},    {1242, 2208, &Engine::isIPhone6Plus}, {1125, 2001, &Engine::isIPhone6Plus},
      {768, 1024, &Engine::isTabletIOS},  {1536, 2048, &Engine::isTabletIOS},
  };
  for (const auto& d : devices) {
    if (d.shortSide == shortSide && d.longSide == longSide) {
      *d.flag = true;
      return;
    }
  }
}

}  // namespace

void Universal::initScreen(std::optional<bool> fullScreenArgument) {
  bool fullScreen = fullScreenArgument.value_or(false);

  // The parent is reset to identity so the scale and position set below are the whole transform.
  if (auto* displayRoot = parent()) {
    displayRoot->setX(0);
    displayRoot->setY(0);
    displayRoot->setScaleX(1);
    displayRoot->setScaleY(1);
  }
  auto stage = stagePtr();
  // Before this object is on the stage, the application's stage is used; with neither,
  // Engine::stage is null and both screen sides are 0.
  if (!stage && platform::Application::current()) stage = platform::Application::current()->stagePtr();
  Engine::stage = stage;
  std::vector<bool> flags = readScaleFlags();
  auto allowed = [&](size_t i) { return i < flags.size() && flags[i]; };

  int32_t screenWidth = stage ? stage->stageWidth() : 0;
  int32_t screenHeight = stage ? stage->stageHeight() : 0;
  bool atStageWidth = false;
  // Three cases. Full screen measures the device; a window whose width differs from the logical
  // stage is fitted like a screen; a window at exactly the stage width keeps the tables' own scale
  // and image set. Only the width is compared.
  if (fullScreen) {
    screenWidth = rt::truncToInt(platform::Capabilities::screenResolutionX());
    screenHeight = rt::truncToInt(platform::Capabilities::screenResolutionY());
  } else if (MyAssets::stageWidth != screenWidth) {
    fullScreen = true;  // the window is not the stage's size: fit it like a screen
  } else {
    atStageWidth = true;
  }

  RT_TRACE("Stage Width: " + std::to_string(MyAssets::stageWidth));
  RT_TRACE("Stage Height: " + std::to_string(MyAssets::stageHeight));
  RT_TRACE("Screen Width: " + std::to_string(screenWidth));
  RT_TRACE("Screen Height: " + std::to_string(screenHeight));
  RT_TRACE("Screen DPI: " + rt::formatFloat(platform::Capabilities::screenDPI()));

  double theoretical = 0;
  if (!atStageWidth) {
    int32_t shortSide = std::min(screenWidth, screenHeight), longSide = std::max(screenWidth, screenHeight);
    setDeviceFlags(shortSide, longSide);
    double w = MyAssets::stageWidth, h = MyAssets::stageHeight;
    // A size of -1 means none is set: a 480 by 320 base is used. In portrait the sides are swapped
    // so that w is always checked against the long side.
    if (MyAssets::stageWidth == -1 || MyAssets::stageHeight == -1) {
      w = 480;
      h = 320;
    } else if (!MyAssets::landscape) {
      std::swap(w, h);
    }
    // Example: a 1920 by 1080 screen with a 480 by 320 stage fails at 4 (1280 > 1080) and fits at
    // 3 (1440 by 960).
    auto fits = [&](double f) { return longSide >= f * w && shortSide >= f * h; };
    // Stays 1 when no factor fits, even if the stage is larger than the screen.
    theoretical = 1;
    for (const auto& s : kScales) {
      if (fits(s.factor)) {
        theoretical = s.factor;
        break;
      }
    }
    // The chosen scale must also be switched on in game.xml; in the 1920 by 1080 example, with 3x
    // off and 2x on, SCALE is 2 and IMG_BASE "2x". When none qualifies, 1 and "1x" remain.
    Engine::SCALE = 1;
    Engine::IMG_BASE = "1x";
    for (const auto& s : kScales) {
      if (fits(s.factor) && allowed(s.flag)) {
        Engine::SCALE = s.factor;
        Engine::IMG_BASE = s.imageBase;
        break;
      }
    }
    RT_TRACE("Theoretical Scale: " + rt::formatFloat(theoretical));
  } else {
    Engine::SCALE = MyAssets::gameScale;
    Engine::IMG_BASE = MyAssets::gameImageBase;
  }
  RT_TRACE("Max Scale: " + rt::formatFloat(MyAssets::maxScale));
  RT_TRACE("Engine Scale: " + Engine::IMG_BASE);

  // The stage in drawn pixels until the clipping rectangle is set.
  int32_t savedWidth = MyAssets::stageWidth, savedHeight = MyAssets::stageHeight;
  // Example: 480 logical pixels at gameScale 1 and SCALE 2 become 960 drawn pixels.
  MyAssets::stageWidth = rt::truncToInt(savedWidth * MyAssets::gameScale * Engine::SCALE);
  MyAssets::stageHeight = rt::truncToInt(savedHeight * MyAssets::gameScale * Engine::SCALE);
  setScaleX(MyAssets::gameScale);
  setScaleY(MyAssets::gameScale);

  if (!atStageWidth) {
    double sw = screenWidth, sh = screenHeight;
    bool stretched = false;
    // Stretching scales each axis on its own so the drawn stage fills the screen exactly; the
    // aspect ratio may change.
    if (MyAssets::stretchToFit) {
      setScaleX(scaleX() * sw / MyAssets::stageWidth);
      setScaleY(scaleY() * sh / MyAssets::stageHeight);
      RT_TRACE("Algorithm: Stretch to Fit");
      stretched = true;
    }
    // With no stage size set the stage takes the screen's size. When the theoretical scale exceeds
    // maxScale, this object is drawn at that scale and the screen counts as smaller: 1920 at scale
    // 3 becomes 640 wide.
    if (savedWidth == -1 || savedHeight == -1) {
      if (theoretical > MyAssets::maxScale) {
        setScaleX(theoretical);
        setScaleY(theoretical);
        screenWidth = rt::truncToInt(sw / theoretical);
        screenHeight = rt::truncToInt(sh / theoretical);
      }
      MyAssets::stageWidth = screenWidth;
      MyAssets::stageHeight = screenHeight;
      savedWidth = rt::truncToInt(screenWidth / Engine::SCALE);
      savedHeight = rt::truncToInt(screenHeight / Engine::SCALE);
      RT_TRACE("Algorithm: Full Screen");
    } else if (!stretched) {
      fitToScreen(sw, sh, savedWidth, savedHeight);
    }
  }

  // The clip uses the drawn size; the logical size is then restored, possibly as replaced by the
  // branches above.
  setScrollRect(platform::Rectangle(0, 0, MyAssets::stageWidth, MyAssets::stageHeight));
  MyAssets::stageWidth = savedWidth;
  MyAssets::stageHeight = savedHeight;
  RT_TRACE("Scale X: " + rt::formatFloat(scaleX()));
  RT_TRACE("Scale Y: " + rt::formatFloat(scaleY()));
}

void Universal::fitToScreen(double screenWidth, double screenHeight, int32_t& savedWidth, int32_t& savedHeight) {
  double resX = platform::Capabilities::screenResolutionX(), resY = platform::Capabilities::screenResolutionY();
  int32_t first = rt::truncToInt(resX), second = rt::truncToInt(resY);
  if (first < second && MyAssets::landscape) std::swap(first, second);
  RT_TRACE(first);
  RT_TRACE(second);
  RT_TRACE(resX > resY);

  // Here stageW and stageH are in drawn pixels: logical size times gameScale times Engine::SCALE.
  double stageW = MyAssets::stageWidth, stageH = MyAssets::stageHeight, gameScale = MyAssets::gameScale;
  // The Y scale copies the X scale, so every algorithm below scales uniformly.
  auto scaleBoth = [this](double s) {
    setScaleX(s);
    setScaleY(scaleX());
  };
  // Divides out gameScale only, leaving the stage in Engine::SCALE pixels for the clip and
  // centring.
  auto unscaleStage = [&] {
    MyAssets::stageWidth = rt::truncToInt(stageW / gameScale);
    MyAssets::stageHeight = rt::truncToInt(stageH / gameScale);
  };
  // Letterbox: the smaller ratio keeps the whole stage visible. A 1920 by 1080 screen with a 960
  // by 640 stage at gameScale 1 gives min(2, 1.6875) = 1.6875.
  if (MyAssets::scaleToFit1) {
    scaleBoth(std::min(screenWidth * gameScale / stageW, screenHeight * gameScale / stageH));
    unscaleStage();
    RT_TRACE("Algorithm: Scale to Fit (Letterbox)");
  } else if (MyAssets::scaleToFit2) {
    // Fill: the larger ratio covers the whole screen and crops the other axis; scaleX() is still
    // gameScale here.
    scaleBoth(scaleX() * std::max(screenWidth / stageW, screenHeight / stageH));
    unscaleStage();
    RT_TRACE("Algorithm: Scale to Fit (Fill)");
  } else if (MyAssets::scaleToFit3) {
    // Same uniform scale as the letterbox, but the stage is widened or heightened to the screen's
    // shape instead: 1920 / 1.6875 gives a 1137-pixel stage, and the logical size also divides out
    // Engine::SCALE.
    double s = scaleX() * std::min(screenWidth / stageW, screenHeight / stageH);
    scaleBoth(s);
    MyAssets::stageWidth = rt::truncToInt(screenWidth / s);
    MyAssets::stageHeight = rt::truncToInt(screenHeight / s);
    savedWidth = rt::truncToInt(screenWidth / (s * Engine::SCALE));
    savedHeight = rt::truncToInt(screenHeight / (s * Engine::SCALE));
    RT_TRACE("Algorithm: Scale to Fit (Full Screen)");
    return;  // no centring: the stage grows to the screen's shape instead
  } else {
    double fit = std::min(screenWidth * gameScale / stageW, screenHeight * gameScale / stageH);
    // Whole-number scale, never below 1: a fit of 1.6875 draws at 1.
    scaleBoth(std::max(1.0, static_cast<double>(rt::truncToInt(fit))));
    unscaleStage();
    RT_TRACE("Algorithm: No Scaling (Integer Scaling)");
  }
  // Centres the stage in the unused space: for the letterbox example, (1920 - 1.6875 * 960) / 2 =
  // 150 pixels. For Fill the offset is negative, so the crop is equal on both sides.
  setX(x() + (screenWidth - scaleX() * MyAssets::stageWidth) * 0.5);
  setY(y() + (screenHeight - scaleY() * MyAssets::stageHeight) * 0.5);
}

}  // namespace app
