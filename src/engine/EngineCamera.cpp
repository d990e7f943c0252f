// Engine: the camera (the point looked at and the scroll offsets every layer follows),
// zoom, screen shake, full screen and the off-screen margins.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "platform/window/Window.h"
#include "runtime/Trace.h"

namespace com::quentyl {

void Engine::loadCamera() {
  camera = models::Actor::create(this, -1, models::GameModel::DOODAD_ID, 0, 0, getTopLayer(), 2, 2, nullptr, nullptr,
                                 nullptr, nullptr, true, false, true);
  camera->setName("Camera");
  camera->isCamera = true;
  cameraX = cameraY = 0;
}

void Engine::moveCamera(double x, double y) {
  if (!camera) return;
  camera->setLocation(x, y);
  // The view offset puts the camera point at mid-screen, then is clamped at both edges: with
  // screenWidthHalf 320 and realX 500, cameraX is -180; a scene 1000 wide on a 640 screen floors
  // it at -360; it is then multiplied by SCALE and capped at 0 so the view never shows left of or
  // above the scene's origin.
  cameraX = screenWidthHalf - std::fabs(camera->realX);
  cameraY = screenHeightHalf - std::fabs(camera->realY);
  cameraX = std::max(cameraX, static_cast<double>(screenWidth - sceneWidth));
  cameraY = std::max(cameraY, static_cast<double>(screenHeight - sceneHeight));
  cameraX = std::min(cameraX * SCALE, 0.0);
  cameraY = std::min(cameraY * SCALE, 0.0);
  // With a zoomable HUD under a zoom, the HUD layer is moved against the screen position so it
  // stays fixed on screen while the root scrolls.
  if (zoomMultiplier != 1 && isHUDZoomable) {
    hudLayer->setX(-behavior::Script::getScreenX());
    hudLayer->setY(-behavior::Script::getScreenY());
  }
}

// Centres on the actor's cached collision box; the two flags are ignored.
void Engine::cameraFollow(const ActorPtr& actor, bool, bool) {
  if (actor) moveCamera(actor->colX + actor->cacheWidth * 0.5, actor->colY + actor->cacheHeight * 0.5);
}

void Engine::setZoom(double zoom) {
  // A zoom below 1 only traces and leaves every setting as it was.
  if (zoom < 1) {
    RT_TRACE("You cannot set Zoom to less than 1");
    return;
  }
  zoomMultiplier = zoom;
  // Scales from the original scale that toggleFullscreen records, so repeated zooms replace each
  // other rather than compound.
  root->setScaleX(originalScaleX * zoom);
  root->setScaleY(originalScaleY * zoom);
  screenScaleX = root->scaleX();
  screenScaleY = root->scaleY();
  // The visible area in game units shrinks by the zoom: a 640 stage at zoom 2 gives screenWidth
  // 320 and screenWidthHalf 160.
  double inverse = 1 / zoom;
  screenWidth = rt::truncToInt(GameConfig::stageWidth() * inverse);
  screenWidthHalf = rt::truncToInt(screenWidth * 0.5);
  screenHeight = rt::truncToInt(GameConfig::stageHeight() * inverse);
  screenHeightHalf = rt::truncToInt(screenHeight * 0.5);
  // The background colour is applied again once the screen size has changed.
  if (scene) setColorBackground(scene->colorBackground);
  platform::ScreenInfo screen = platform::Window::screenInfo();
  // The clip is the device screen divided by the zoom.
  root->setScrollRect(
      platform::Rectangle(0, 0, rt::truncToInt(screen.width * inverse), rt::truncToInt(screen.height * inverse)));
  // Moving the camera to where it already is recomputes the offsets against the new screen size.
  if (camera) moveCamera(camera->realX, camera->realY);
  // A HUD that is not zoomable is scaled by the inverse to cancel the root's zoom.
  if (!isHUDZoomable) {
    hudLayer->setScaleX(inverse);
    hudLayer->setScaleY(inverse);
  }
}

void Engine::shakeScreen(double intensity, double duration) {
  // Duration is in seconds and the timer in milliseconds: 0.5 gives 500; update subtracts a step
  // each tick and stops the shake at zero.
  shakeTimer = rt::truncToInt(MS_PER_SEC * duration);
  shakeIntensity = intensity;
  isShaking = true;
}

void Engine::stopShakingScreen() {
  shakeTimer = 0;
  isShaking = false;
  // Puts the master layer back where the shake moved it.
  master->setX(0);
  master->setY(0);
}

void Engine::toggleFullscreen(bool forceWindowed) {
  // Set to true so the toggle below always lands on windowed, as the Escape key needs.
  if (forceWindowed) isFullScreen = true;
  isFullScreen = !isFullScreen;
  if (stage)
    stage->setDisplayState(isFullScreen ? platform::StageDisplayState::FullScreenInteractive
                                        : platform::StageDisplayState::Normal);
  // Screen scaling belongs to the root (the game's Universal) and is reached by name;
  // it runs for the window as well, so that the root fits the window it is shown in.
  root->setScaleX(1);
  root->setScaleY(1);
  if (root->hasMethod("initScreen")) {
    root->call("initScreen", isFullScreen);
  } else if (!isFullScreen) {
    root->setScaleX(GameConfig::gameScale());
    root->setScaleY(GameConfig::gameScale());
    root->setX(0);
    root->setY(0);
  }
  // These become the base that setZoom multiplies.
  screenScaleX = originalScaleX = root->scaleX();
  screenScaleY = originalScaleY = root->scaleY();
  screenOffsetX = rt::truncToInt(root->x());
  screenOffsetY = rt::truncToInt(root->y());
  resetShaders();
}

// Asks the stage for its state instead of the flag; false without a stage.
bool Engine::isInFullScreen() {
  return stage && stage->displayState() == platform::StageDisplayState::FullScreenInteractive;
}

// The margins widen the physics screen box and the on-screen test of updateActors.
void Engine::setOffscreenTolerance(int32_t top, int32_t left, int32_t bottom, int32_t right) {
  paddingTop = top;
  paddingLeft = left;
  paddingBottom = bottom;
  paddingRight = right;
}

}  // namespace com::quentyl
