// The engine's table for access by name: the fields and statics scripts read and
// write, and the operations they call.

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/physics/B2Joint.h"
#include "runtime/Arguments.h"

namespace com::quentyl {

// Registers Engine under the script-visible class name com.quentyl.Engine, with rt::Object as its
// base. Scripts then reach its members by these names, not through C++ types.
RT_REFLECT(Engine, "com.quentyl.Engine", rt::Object) {
  // noFactory means scripts cannot construct an Engine, only use one they are given. Each field
  // entry binds a member pointer, so scripts read and write the live member, and a table replaced
  // in C++ is what the next script read sees. Static fields bind to class-wide values, so one
  // script change affects every use of them. Each method entry passes script arguments to the C++
  // signature of the member it names.
  c.noFactory()
      .field("scene", &Engine::scene)
      .field("sceneToEnter", &Engine::sceneToEnter)
      .field("leave", &Engine::leave)
      .field("enter", &Engine::enter)
      .field("gravityX", &Engine::gravityX)
      .field("gravityY", &Engine::gravityY)
      .field("root", &Engine::root)
      .field("colorLayer", &Engine::colorLayer)
      .field("master", &Engine::master)
      .field("hudLayer", &Engine::hudLayer)
      .field("transitionLayer", &Engine::transitionLayer)
      .field("transitionBitmapLayer", &Engine::transitionBitmapLayer)
      .field("debugLayer", &Engine::debugLayer)
      .field("shaderLayer", &Engine::shaderLayer)
      .field("shaders", &Engine::shaders)
      .field("g", &Engine::g)
      .field("isFullScreen", &Engine::isFullScreen)
      .field("zoomMultiplier", &Engine::zoomMultiplier)
      .field("isHUDZoomable", &Engine::isHUDZoomable)
      .field("shakeTimer", &Engine::shakeTimer)
      .field("shakeIntensity", &Engine::shakeIntensity)
      .field("isShaking", &Engine::isShaking)
      .field("layers", &Engine::layers)
      .field("layersByName", &Engine::layersByName)
      .field("interactiveLayers", &Engine::interactiveLayers)
      .field("backgroundLayers", &Engine::backgroundLayers)
      .field("topLayer", &Engine::topLayer)
      .field("bottomLayer", &Engine::bottomLayer)
      .field("middleLayer", &Engine::middleLayer)
      .field("layersToDraw", &Engine::layersToDraw)
      .field("dynamicTiles", &Engine::dynamicTiles)
      .field("animatedTiles", &Engine::animatedTiles)
      .field("tileUpdated", &Engine::tileUpdated)
      .field("allActors", &Engine::allActors)
      .field("nextID", &Engine::nextID)
      .field("actorsPerLayer", &Engine::actorsPerLayer)
      .field("hudActors", &Engine::hudActors)
      .field("actorsOfType", &Engine::actorsOfType)
      .field("recycledActorsOfType", &Engine::recycledActorsOfType)
      .field("groups", &Engine::groups)
      .field("reverseGroups", &Engine::reverseGroups)
      .field("actorsToCreateInNextScene", &Engine::actorsToCreateInNextScene)
      .field("camera", &Engine::camera)
      .field("regions", &Engine::regions)
      .field("terrainRegions", &Engine::terrainRegions)
      .field("joints", &Engine::joints)
      .field("physicalWidth", &Engine::physicalWidth)
      .field("physicalHeight", &Engine::physicalHeight)
      .field("collisionPairs", &Engine::collisionPairs)
      .field("disableCollisionList", &Engine::disableCollisionList)
      .field("lastTime", &Engine::lastTime)
      .field("acc", &Engine::acc)
      .field("mx", &Engine::mx)
      .field("my", &Engine::my)
      .field("keyPollOccurred", &Engine::keyPollOccurred)
      .field("gameAttributes", &Engine::gameAttributes)
      .field("channels", &Engine::channels)
      .field("loadedAtlases", &Engine::loadedAtlases)
      .field("atlasesToLoad", &Engine::atlasesToLoad)
      .field("atlasesToUnload", &Engine::atlasesToUnload)
      .field("tasks", &Engine::tasks)
      .field("whenKeyPressedListeners", &Engine::whenKeyPressedListeners)
      .field("hasKeyPressedListeners", &Engine::hasKeyPressedListeners)
      .field("whenUpdatedListeners", &Engine::whenUpdatedListeners)
      .field("whenDrawingListeners", &Engine::whenDrawingListeners)
      .field("whenMousePressedListeners", &Engine::whenMousePressedListeners)
      .field("whenMouseReleasedListeners", &Engine::whenMouseReleasedListeners)
      .field("whenMouseMovedListeners", &Engine::whenMouseMovedListeners)
      .field("whenMouseDraggedListeners", &Engine::whenMouseDraggedListeners)
      .field("whenPausedListeners", &Engine::whenPausedListeners)
      .field("whenFocusChangedListeners", &Engine::whenFocusChangedListeners)
      .field("soundListeners", &Engine::soundListeners)
      .field("nativeListeners", &Engine::nativeListeners)
      .staticField("STEP_SIZE", &Engine::STEP_SIZE)
      .staticField("MS_PER_SEC", &Engine::MS_PER_SEC)
      .staticField("ITERATIONS", &Engine::ITERATIONS)
      .staticField("physicsScale", &Engine::physicsScale)
      .staticField("timeScale", &Engine::timeScale)
      .staticField("elapsedTime", &Engine::elapsedTime)
      .staticField("paused", &Engine::paused)
      .staticField("started", &Engine::started)
      .staticField("NO_PHYSICS", &Engine::NO_PHYSICS)
      .staticField("DEBUG_DRAW", &Engine::DEBUG_DRAW)
      .staticField("SCALE", &Engine::SCALE)
      .staticField("IMG_BASE", &Engine::IMG_BASE)
      .staticField("cameraX", &Engine::cameraX)
      .staticField("cameraY", &Engine::cameraY)
      .staticField("screenWidth", &Engine::screenWidth)
      .staticField("screenHeight", &Engine::screenHeight)
      .staticField("screenWidthHalf", &Engine::screenWidthHalf)
      .staticField("screenHeightHalf", &Engine::screenHeightHalf)
      .staticField("sceneWidth", &Engine::sceneWidth)
      .staticField("sceneHeight", &Engine::sceneHeight)
      .method("getGameAttribute", &Engine::getGameAttribute)
      .method("setGameAttribute", &Engine::setGameAttribute)
      .method("getValue", &Engine::getValue)
      .method("setValue", &Engine::setValue)
      .method("isPaused", &Engine::isPaused)
      .method("isTransitioning", &Engine::isTransitioning)
      .method("isTransitioningOut", &Engine::isTransitioningOut)
      .method("pause", &Engine::pause)
      .method("unpause", &Engine::unpause)
      .method("switchScene", &Engine::switchScene)
      .method("say", &Engine::say)
      .method("shout", &Engine::shout)
      .method("getLayer", &Engine::getLayer)
      .method("getTopLayer", &Engine::getTopLayer)
      .method("getMiddleLayer", &Engine::getMiddleLayer)
      .method("getBottomLayer", &Engine::getBottomLayer)
      .method("moveCamera", &Engine::moveCamera)
      .method("setZoom", &Engine::setZoom)
      .method("shakeScreen", &Engine::shakeScreen)
      .method("stopShakingScreen", &Engine::stopShakingScreen)
      .method("setOffscreenTolerance", &Engine::setOffscreenTolerance)
      .method("getActor", &Engine::getActor)
      .method("soundFinished", &Engine::soundFinished);

  // Regions, terrain regions and joints (joints are made from bodies, in C++ only).
  c.rawMethod("createBoxRegion",
              [](Engine& e, rt::Args a) {
                // These operations use raw lambdas because each coordinate is read with
                // rt::numberArg and a default of 0. For example, createBoxRegion(10, 20) builds a
                // box at (10, 20) with width and height 0. Values are in pixels; the Engine method
                // converts them.
                return rt::Value(e.createBoxRegion(rt::numberArg(a, 0, 0), rt::numberArg(a, 1, 0),
                                                   rt::numberArg(a, 2, 0), rt::numberArg(a, 3, 0)));
              })
      .rawMethod("createCircularRegion",
                 [](Engine& e, rt::Args a) {
                   // The centre and radius each default to 0 when missing, so a call with no
                   // arguments makes a region of radius 0 at the origin.
                   return rt::Value(
                       e.createCircularRegion(rt::numberArg(a, 0, 0), rt::numberArg(a, 1, 0), rt::numberArg(a, 2, 0)));
                 })
      .method("getRegion", &Engine::getRegion)
      .method("removeRegion", &Engine::removeRegion)
      .method("getRegions", &Engine::getRegions)
      .method("nextRegionID", &Engine::nextRegionID)
      .method("isInRegion", &Engine::isInRegion)
      .rawMethod("createBoxTerrainRegion",
                 [](Engine& e, rt::Args a) {
                   // The fifth argument picks the terrain group. When it is absent,
                   // GameModel::TERRAIN_ID is used. A fractional value is truncated toward zero by
                   // the cast, so 2.7 becomes group 2.
                   return rt::Value(e.createBoxTerrainRegion(
                       rt::numberArg(a, 0, 0), rt::numberArg(a, 1, 0), rt::numberArg(a, 2, 0), rt::numberArg(a, 3, 0),
                       static_cast<int32_t>(rt::numberArg(a, 4, models::GameModel::TERRAIN_ID))));
                 })
      .rawMethod("createCircularTerrainRegion",
                 [](Engine& e, rt::Args a) {
                   // The circular form has one shape value fewer, so its group id is the fourth
                   // argument, with the same default and truncation.
                   return rt::Value(e.createCircularTerrainRegion(
                       rt::numberArg(a, 0, 0), rt::numberArg(a, 1, 0), rt::numberArg(a, 2, 0),
                       static_cast<int32_t>(rt::numberArg(a, 3, models::GameModel::TERRAIN_ID))));
                 })
      .method("getTerrainRegion", &Engine::getTerrainRegion)
      .method("removeTerrainRegion", &Engine::removeTerrainRegion)
      .method("getTerrainRegions", &Engine::getTerrainRegions)
      .method("nextTerrainRegionID", &Engine::nextTerrainRegionID)
      .method("getJoint", &Engine::getJoint)
      .method("destroyJoint", &Engine::destroyJoint)
      .method("nextJointID", &Engine::nextJointID);
}

}  // namespace com::quentyl
