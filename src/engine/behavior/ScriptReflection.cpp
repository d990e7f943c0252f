// The script interface by name: the fields, listener registrations and statics of
// Script, in one table. Statics whose optional arguments default to something other
// than 0, false or null take their arguments raw, so that an omitted or null argument
// gets its default.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/CollisionPoint.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "runtime/Arguments.h"

namespace com::quentyl::behavior {

using rt::argAt;
using rt::numberArg;

namespace {

// Reads argument i as a bitmap wrapper for the image statics below. A missing argument, or a value
// of another kind, becomes a null pointer instead of an error, because as<T> gives null on a
// mismatch. The called static then receives that null.
Script::ImagePtr image(rt::Args a, size_t i) { return argAt(a, i).as<graphics::BitmapWrapper>(); }

}  // namespace

// Registers Script under its dotted script name, with rt::Object as its base, so scripts reach
// these members by name. Every chain in this body adds to the same builder c. Each group of
// statics below is a separate statement on c, and each adds to the one table.
RT_REFLECT(Script, "com.quentyl.behavior.Script", rt::Object) {
  // The setter is nullptr, so scripts can read "wrapper" through getWrapper but cannot assign it.
  // The fields after it belong to each Script instance. The staticField entries are shared by all
  // scripts: lastCreatedRegion, for example, is the value that remember in the region statics
  // writes after each createBoxRegion or createCircularRegion call, and that value is null when no
  // engine runs.
  c.property("wrapper", &Script::getWrapper, nullptr)
      .field("propertyChangeListeners", &Script::propertyChangeListeners)
      .field("equalityPairs", &Script::equalityPairs)
      .field("checkProperties", &Script::checkProperties)
      .field("nameMap", &Script::nameMap)
      .field("scriptInit", &Script::scriptInit)
      .staticField("FRONT", &Script::FRONT)
      .staticField("MIDDLE", &Script::MIDDLE)
      .staticField("BACK", &Script::BACK)
      .staticField("CHANNELS", &Script::CHANNELS)
      .staticField("lastCreatedActor", &Script::lastCreatedActor)
      .staticField("lastCreatedJoint", &Script::lastCreatedJoint)
      .staticField("lastCreatedRegion", &Script::lastCreatedRegion)
      .staticField("lastCreatedTerrainRegion", &Script::lastCreatedTerrainRegion)
      .staticField("mpx", &Script::mpx)
      .staticField("mpy", &Script::mpy)
      .staticField("mrx", &Script::mrx)
      .staticField("mry", &Script::mry)
      .method("toInternalName", &Script::toInternalName)
      .method("forwardMessage", &Script::forwardMessage)
      .method("clearListeners", &Script::clearListeners)
      .method("init", &Script::init)
      .method("disableThisBehavior", &Script::disableThisBehavior)
      .method("addWhenCreatedListener", &Script::addWhenCreatedListener)
      .method("addWhenKilledListener", &Script::addWhenKilledListener)
      .method("addWhenUpdatedListener", &Script::addWhenUpdatedListener)
      .method("addWhenDrawingListener", &Script::addWhenDrawingListener)
      .method("addActorEntersRegionListener", &Script::addActorEntersRegionListener)
      .method("addActorExitsRegionListener", &Script::addActorExitsRegionListener)
      .method("addActorPositionListener", &Script::addActorPositionListener)
      .method("addActorTypeGroupPositionListener", &Script::addActorTypeGroupPositionListener)
      .method("addSwipeListener", &Script::addSwipeListener)
      .method("addMultiTouchStartListener", &Script::addMultiTouchStartListener)
      .method("addMultiTouchMoveListener", &Script::addMultiTouchMoveListener)
      .method("addMultiTouchEndListener", &Script::addMultiTouchEndListener)
      .method("addKeyStateListener", &Script::addKeyStateListener)
      .method("addAnyKeyPressedListener", &Script::addAnyKeyPressedListener)
      .method("addAnyKeyReleasedListener", &Script::addAnyKeyReleasedListener)
      .method("addAnyGamepadPressedListener", &Script::addAnyGamepadPressedListener)
      .method("addAnyGamepadReleasedListener", &Script::addAnyGamepadReleasedListener)
      .method("addMousePressedListener", &Script::addMousePressedListener)
      .method("addMouseReleasedListener", &Script::addMouseReleasedListener)
      .method("addMouseMovedListener", &Script::addMouseMovedListener)
      .method("addMouseDraggedListener", &Script::addMouseDraggedListener)
      .method("addMouseOverActorListener", &Script::addMouseOverActorListener)
      .method("addPropertyChangeListener", &Script::addPropertyChangeListener)
      .method("propertyChanged", &Script::propertyChanged)
      .method("addCollisionListener", &Script::addCollisionListener)
      .method("addSceneCollisionListener", &Script::addSceneCollisionListener)
      .method("addWhenTypeGroupCreatedListener", &Script::addWhenTypeGroupCreatedListener)
      .method("addWhenTypeGroupKilledListener", &Script::addWhenTypeGroupKilledListener)
      .method("addSoundListener", &Script::addSoundListener)
      .method("addFocusChangeListener", &Script::addFocusChangeListener)
      .method("addPauseListener", &Script::addPauseListener)
      .method("addMobileAdListener", &Script::addMobileAdListener)
      .method("addGameCenterListener", &Script::addGameCenterListener)
      .method("addMobileKeyboardListener", &Script::addMobileKeyboardListener)
      .method("tweenNumber", &Script::tweenNumber)
      // A fixture is no script value: by name the shape is always none.
      .rawMethod("internalGetGroup",
                 [](Script& s, rt::Args a) {
                   // Only the first and third script arguments are read. Whatever the script
                   // passes second is dropped, and nullptr is passed in its place. A first
                   // argument that is not an actor arrives as a null actor. The third goes through
                   // unconverted as a raw value. The group returned is wrapped in rt::Value for
                   // the script.
                   return rt::Value(s.internalGetGroup(argAt(a, 0).as<models::Actor>(), nullptr, argAt(a, 2)));
                 })
      .staticMethod("sayToScene", &Script::sayToScene)
      .staticMethod("shoutToScene", &Script::shoutToScene)
      .staticMethod("sceneHasBehavior", &Script::sceneHasBehavior)
      .staticMethod("enableBehaviorForScene", &Script::enableBehaviorForScene)
      .staticMethod("disableBehaviorForScene", &Script::disableBehaviorForScene)
      .staticMethod("isBehaviorEnabledForScene", &Script::isBehaviorEnabledForScene)
      .staticMethod("getValueForScene", &Script::getValueForScene)
      .staticMethod("setValueForScene", &Script::setValueForScene)
      .staticMethod("runLater", &Script::runLater)
      .staticMethod("runPeriodically", &Script::runPeriodically)
      .staticMethod("getStepSize", &Script::getStepSize)
      .staticMethod("getGameAttribute", &Script::getGameAttribute)
      .staticMethod("setGameAttribute", &Script::setGameAttribute)
      .staticMethod("saveGame", &Script::saveGame)
      .staticMethod("loadGame", &Script::loadGame)
      .staticMethod("saveData", &Script::saveData)
      .staticMethod("loadData", &Script::loadData)
      .staticMethod("checkData", &Script::checkData)
      .staticMethod("pause", &Script::pause)
      .staticMethod("unpause", &Script::unpause)
      .staticMethod("pauseAll", &Script::pauseAll)
      .staticMethod("unpauseAll", &Script::unpauseAll)
      .staticMethod("toggleFullScreen", &Script::toggleFullScreen)
      .staticMethod("getScreenWidth", &Script::getScreenWidth)
      .staticMethod("getScreenHeight", &Script::getScreenHeight)
      .staticMethod("getStageWidth", &Script::getStageWidth)
      .staticMethod("getStageHeight", &Script::getStageHeight)
      .staticMethod("setOffscreenTolerance", &Script::setOffscreenTolerance)
      .staticMethod("isTransitioning", &Script::isTransitioning)
      .staticMethod("setTimeScale", &Script::setTimeScale)
      .staticMethod("enableDebugDrawing", &Script::enableDebugDrawing)
      .staticMethod("disableDebugDrawing", &Script::disableDebugDrawing)
      .staticMethod("gameURL", &Script::gameURL)
      .staticMethod("exitGame", &Script::exitGame)
      .staticMethod("loadAtlas", &Script::loadAtlas)
      .staticMethod("unloadAtlas", &Script::unloadAtlas)
      .staticMethod("atlasIsLoaded", &Script::atlasIsLoaded)
      .staticMethod("isCtrlDown", &Script::isCtrlDown)
      .staticMethod("isShiftDown", &Script::isShiftDown)
      .staticMethod("simulateKeyPress", &Script::simulateKeyPress)
      .staticMethod("simulateKeyRelease", &Script::simulateKeyRelease)
      .staticMethod("isKeyDown", &Script::isKeyDown)
      .staticMethod("isKeyPressed", &Script::isKeyPressed)
      .staticMethod("isKeyReleased", &Script::isKeyReleased)
      .staticMethod("isMouseDown", &Script::isMouseDown)
      .staticMethod("isMousePressed", &Script::isMousePressed)
      .staticMethod("isMouseReleased", &Script::isMouseReleased)
      .staticMethod("getMouseX", &Script::getMouseX)
      .staticMethod("getMouseY", &Script::getMouseY)
      .staticMethod("getMouseWorldX", &Script::getMouseWorldX)
      .staticMethod("getMouseWorldY", &Script::getMouseWorldY)
      .staticMethod("getMousePressedX", &Script::getMousePressedX)
      .staticMethod("getMousePressedY", &Script::getMousePressedY)
      .staticMethod("getMouseReleasedX", &Script::getMouseReleasedX)
      .staticMethod("getMouseReleasedY", &Script::getMouseReleasedY)
      .staticMethod("showCursor", &Script::showCursor)
      .staticMethod("hideCursor", &Script::hideCursor)
      .staticMethod("charFromCharCode", &Script::charFromCharCode);

  // The scene, its layers and the view.
  c.staticMethod("getScene", &Script::getScene)
      .staticMethod("getCurrentScene", &Script::getCurrentScene)
      .staticMethod("getCurrentSceneName", &Script::getCurrentSceneName)
      .staticMethod("getIDForScene", &Script::getIDForScene)
      .staticMethod("getSceneWidth", &Script::getSceneWidth)
      .staticMethod("getSceneHeight", &Script::getSceneHeight)
      .staticMethod("getTileWidth", &Script::getTileWidth)
      .staticMethod("getTileHeight", &Script::getTileHeight)
      .staticMethod("switchScene", &Script::switchScene)
      .staticMethod("reloadCurrentScene", &Script::reloadCurrentScene)
      .staticMethod("getLayer", &Script::getLayer)
      .staticMethod("getTopLayer", &Script::getTopLayer)
      .staticMethod("getBottomLayer", &Script::getBottomLayer)
      .staticMethod("getMiddleLayer", &Script::getMiddleLayer)
      .staticMethod("showTileLayer", &Script::showTileLayer)
      .staticMethod("hideTileLayer", &Script::hideTileLayer)
      .staticMethod("fadeTileLayerTo", &Script::fadeTileLayerTo)
      .staticMethod("setBlendModeForLayer", &Script::setBlendModeForLayer)
      .staticMethod("setDrawingLayer", &Script::setDrawingLayer)
      .staticMethod("transitionToLayer", &Script::transitionToLayer)
      .staticMethod("setDrawingLayerToActorLayer", &Script::setDrawingLayerToActorLayer)
      .staticMethod("setDrawingLayerToSceneLayer", &Script::setDrawingLayerToSceneLayer)
      .staticMethod("getScreenX", &Script::getScreenX)
      .staticMethod("getScreenY", &Script::getScreenY)
      .staticMethod("getScreenXCenter", &Script::getScreenXCenter)
      .staticMethod("getScreenYCenter", &Script::getScreenYCenter)
      .staticMethod("getCamera", &Script::getCamera)
      .rawStaticMethod("startShakingScreen",
                       [](rt::Args a) {
                         // Both numbers default here, not in a plain binding: with no arguments
                         // this calls startShakingScreen(0.05, 0.5). With startShakingScreen(0.1)
                         // it calls (0.1, 0.5), and a null first argument also gives 0.05. Without
                         // a running engine the static does nothing.
                         Script::startShakingScreen(numberArg(a, 0, 0.05), numberArg(a, 1, 0.5));
                         // The raw form must return a value, so an empty rt::Value is handed back.
                         // The script sees a null result, the same as for the void statics
                         // registered directly.
                         return rt::Value();
                       })
      .staticMethod("stopShakingScreen", &Script::stopShakingScreen);

  // Native services.
  c.staticMethod("newgroundsShowAd", &Script::newgroundsShowAd)
      .staticMethod("newgroundsSetMedalPosition", &Script::newgroundsSetMedalPosition)
      .staticMethod("newgroundsUnlockMedal", &Script::newgroundsUnlockMedal)
      .staticMethod("newgroundsSubmitScore", &Script::newgroundsSubmitScore)
      .staticMethod("newgroundsShowScore", &Script::newgroundsShowScore)
      .staticMethod("newgroundsHelper", &Script::newgroundsHelper)
      .staticMethod("kongregateInitAPI", &Script::kongregateInitAPI)
      .staticMethod("kongregateSubmitStat", &Script::kongregateSubmitStat)
      .staticMethod("kongregateIsGuest", &Script::kongregateIsGuest)
      .staticMethod("kongregateGetUsername", &Script::kongregateGetUsername)
      .staticMethod("kongregateGetUserID", &Script::kongregateGetUserID)
      .staticMethod("initGooglePlayGames", &Script::initGooglePlayGames)
      .staticMethod("stopGooglePlayGames", &Script::stopGooglePlayGames)
      .staticMethod("getGPGConnectionInfo", &Script::getGPGConnectionInfo)
      .staticMethod("showGPGAchievements", &Script::showGPGAchievements)
      .staticMethod("showGPGLeaderboards", &Script::showGPGLeaderboards)
      .staticMethod("showGPGLeaderboard", &Script::showGPGLeaderboard)
      .staticMethod("showGPGQuests", &Script::showGPGQuests)
      .staticMethod("unlockGPGAchievement", &Script::unlockGPGAchievement)
      .staticMethod("incrementGPGAchievement", &Script::incrementGPGAchievement)
      .staticMethod("submitGPGScore", &Script::submitGPGScore)
      .staticMethod("updateGPGEvent", &Script::updateGPGEvent)
      .staticMethod("getCompletedGPGQuests", &Script::getCompletedGPGQuests)
      .staticMethod("gameCenterInitialize", &Script::gameCenterInitialize)
      .staticMethod("gameCenterIsAuthenticated", &Script::gameCenterIsAuthenticated)
      .staticMethod("gameCenterGetPlayerName", &Script::gameCenterGetPlayerName)
      .staticMethod("gameCenterGetPlayerID", &Script::gameCenterGetPlayerID)
      .staticMethod("gameCenterShowLeaderboard", &Script::gameCenterShowLeaderboard)
      .staticMethod("gameCenterShowAchievements", &Script::gameCenterShowAchievements)
      .staticMethod("gameCenterSubmitScore", &Script::gameCenterSubmitScore)
      .staticMethod("gameCenterSubmitAchievement", &Script::gameCenterSubmitAchievement)
      .staticMethod("gameCenterResetAchievements", &Script::gameCenterResetAchievements)
      .staticMethod("gameCenterShowBanner", &Script::gameCenterShowBanner)
      .staticMethod("showAlert", &Script::showAlert)
      .staticMethod("vibrate", &Script::vibrate)
      .staticMethod("showKeyboard", &Script::showKeyboard)
      .staticMethod("hideKeyboard", &Script::hideKeyboard)
      .staticMethod("setKeyboardText", &Script::setKeyboardText)
      .staticMethod("setIconBadgeNumber", &Script::setIconBadgeNumber)
      .staticMethod("simpleTweet", &Script::simpleTweet);

  // The web.
  c.staticMethod("openURLInBrowser", &Script::openURLInBrowser)
      .staticMethod("visitURL", &Script::visitURL)
      .staticMethod("postToURL", &Script::postToURL)
      .staticMethod("defaultURLHandler", &Script::defaultURLHandler);

  // Transitions.
  c.staticMethod("createPixelizeOut", &Script::createPixelizeOut)
      .staticMethod("createPixelizeIn", &Script::createPixelizeIn)
      .staticMethod("createBubblesOut", &Script::createBubblesOut)
      .staticMethod("createBubblesIn", &Script::createBubblesIn)
      .staticMethod("createBlindsOut", &Script::createBlindsOut)
      .staticMethod("createBlindsIn", &Script::createBlindsIn)
      .staticMethod("createRectangleOut", &Script::createRectangleOut)
      .staticMethod("createRectangleIn", &Script::createRectangleIn)
      .staticMethod("createSlideTransition", &Script::createSlideTransition)
      .staticMethod("createSlideUpTransition", &Script::createSlideUpTransition)
      .staticMethod("createSlideDownTransition", &Script::createSlideDownTransition)
      .staticMethod("createSlideLeftTransition", &Script::createSlideLeftTransition)
      .staticMethod("createSlideRightTransition", &Script::createSlideRightTransition)
      .staticMethod("createCrossfadeTransition", &Script::createCrossfadeTransition)
      .staticMethod("createFadeOut", &Script::createFadeOut)
      .staticMethod("createFadeIn", &Script::createFadeIn)
      .staticMethod("createCircleOut", &Script::createCircleOut)
      .staticMethod("createCircleIn", &Script::createCircleIn);

  // Creating and finding actors, and the physics settings.
  c.staticMethod("getLastCreatedActor", &Script::getLastCreatedActor)
      .staticMethod("createActor", &Script::createActor)
      .staticMethod("createRecycledActor", &Script::createRecycledActor)
      .staticMethod("createRecycledActorOnLayer", &Script::createRecycledActorOnLayer)
      .staticMethod("recycleActor", &Script::recycleActor)
      .staticMethod("createActorInNextScene", &Script::createActorInNextScene)
      .staticMethod("getActorTypeByName", &Script::getActorTypeByName)
      .staticMethod("getActorType", &Script::getActorType)
      .staticMethod("getAllActorTypes", &Script::getAllActorTypes)
      .staticMethod("getActorsOfType", &Script::getActorsOfType)
      .staticMethod("getActor", &Script::getActor)
      .staticMethod("getActorGroup", &Script::getActorGroup)
      .staticMethod("getGroupByName", &Script::getGroupByName)
      .staticMethod("setGravity", &Script::setGravity)
      .staticMethod("getGravity", &Script::getGravity)
      .staticMethod("enableContinuousCollisions", &Script::enableContinuousCollisions)
      .staticMethod("toPhysicalUnits", &Script::toPhysicalUnits)
      .staticMethod("toPixelUnits", &Script::toPixelUnits)
      .staticMethod("makeActorNotPassThroughTerrain", &Script::makeActorNotPassThroughTerrain);

  // Regions.
  c.staticMethod("getLastCreatedRegion", &Script::getLastCreatedRegion)
      .staticMethod("getAllRegions", &Script::getAllRegions)
      .staticMethod("getRegion", &Script::getRegion)
      .staticMethod("removeRegion", &Script::removeRegion)
      .staticMethod("createBoxRegion", &Script::createBoxRegion)
      .staticMethod("createCircularRegion", &Script::createCircularRegion)
      .staticMethod("isInRegion", &Script::isInRegion)
      .staticMethod("getActorsInRegion", &Script::getActorsInRegion);

  // Attached images.
  c.rawStaticMethod("attachImageToActor",
                    [](rt::Args a) {
                      // The image comes through the image helper and the actor through as<Actor>,
                      // so either becomes null when it has the wrong kind. The third and fourth
                      // arguments convert with toInt. The fifth is the only one with a non-zero
                      // default: attachImageToActor(img, act, 10, 20) passes 1. A fractional fifth
                      // value is truncated by the cast, so 2.7 becomes 2.
                      Script::attachImageToActor(image(a, 0), argAt(a, 1).as<models::Actor>(), argAt(a, 2).toInt(),
                                                 argAt(a, 3).toInt(), static_cast<int32_t>(numberArg(a, 4, 1)));
                      // The script receives null; attachImageToActor's own outcome is not reported
                      // back.
                      return rt::Value();
                    })
      .staticMethod("attachImageToHUD", &Script::attachImageToHUD)
      .rawStaticMethod("attachImageToLayer",
                       [](rt::Args a) {
                         // The argument layout differs from attachImageToActor. The second
                         // argument is an integer and the third is text from toString. The fourth
                         // and fifth are integers, and only the sixth defaults to 1 when omitted
                         // or null. For example, (img, 0, "Top", 5, 6) passes 1 as the last value,
                         // after truncating it to int32.
                         Script::attachImageToLayer(image(a, 0), argAt(a, 1).toInt(), argAt(a, 2).toString(),
                                                    argAt(a, 3).toInt(), argAt(a, 4).toInt(),
                                                    static_cast<int32_t>(numberArg(a, 5, 1)));
                         // The script receives null, as with the other void statics registered in
                         // raw form.
                         return rt::Value();
                       })
      .staticMethod("removeImage", &Script::removeImage)
      .staticMethod("setOrderForImage", &Script::setOrderForImage)
      .staticMethod("getOrderForImage", &Script::getOrderForImage)
      .staticMethod("bringImageBack", &Script::bringImageBack)
      .staticMethod("bringImageForward", &Script::bringImageForward)
      .staticMethod("bringImageToBack", &Script::bringImageToBack)
      .staticMethod("bringImagetoFront", &Script::bringImagetoFront)
      .staticMethod("setXForImage", &Script::setXForImage)
      .staticMethod("setYForImage", &Script::setYForImage)
      .staticMethod("setOriginForImage", &Script::setOriginForImage)
      .rawStaticMethod("fadeImageTo",
                       [](rt::Args a) {
                         // The second argument defaults to 0 and the third to 1, so
                         // fadeImageTo(img) calls (img, 0, 1, null). The easing argument is passed
                         // unconverted, so reading it is left to Script::fadeImageTo. Binding it
                         // raw is what lets an omitted third argument become 1 rather than 0.
                         Script::fadeImageTo(image(a, 0), numberArg(a, 1, 0), numberArg(a, 2, 1), argAt(a, 3));
                         // Null is returned to the script; the fade itself runs inside
                         // Script::fadeImageTo.
                         return rt::Value();
                       })
      .rawStaticMethod("growImageTo",
                       [](rt::Args a) {
                         // All three numbers default to 1. growImageTo(img, 2) therefore calls
                         // (img, 2, 1, 1, null), which changes only the first scale and leaves the
                         // second at 1. A null passed in any of these positions also becomes 1,
                         // not 0. The fifth argument, the easing, passes through unconverted.
                         Script::growImageTo(image(a, 0), numberArg(a, 1, 1), numberArg(a, 2, 1), numberArg(a, 3, 1),
                                             argAt(a, 4));
                         // The script receives null whether or not the image argument resolved to
                         // an image.
                         return rt::Value();
                       })
      .rawStaticMethod("spinImageTo",
                       [](rt::Args a) {
                         // Same defaults as fadeImageTo: the first number 0 and the second 1.
                         // spinImageTo(img, 90) calls (img, 90, 1, null). A null second argument
                         // gives 1 rather than the 0 a plain binding would pass.
                         Script::spinImageTo(image(a, 0), numberArg(a, 1, 0), numberArg(a, 2, 1), argAt(a, 3));
                         // Null is returned to the script.
                         return rt::Value();
                       })
      .rawStaticMethod("spinImageBy",
                       [](rt::Args a) {
                         // Same layout and defaults as spinImageTo: spinImageBy(img, 45) calls
                         // (img, 45, 1, null). Whether the angle is absolute or relative is
                         // decided inside Script::spinImageBy, not here.
                         Script::spinImageBy(image(a, 0), numberArg(a, 1, 0), numberArg(a, 2, 1), argAt(a, 3));
                         // Null is returned to the script.
                         return rt::Value();
                       })
      .rawStaticMethod("moveImageTo",
                       [](rt::Args a) {
                         // The two position numbers default to 0 and the third number to 1.
                         // moveImageTo(img, 5, null, 2) therefore calls (img, 5, 0, 2, null). Only
                         // the third number needs this raw binding, because its default is not 0.
                         Script::moveImageTo(image(a, 0), numberArg(a, 1, 0), numberArg(a, 2, 0), numberArg(a, 3, 1),
                                             argAt(a, 4));
                         // Null is returned to the script.
                         return rt::Value();
                       })
      .rawStaticMethod("moveImageBy",
                       [](rt::Args a) {
                         // Same defaults as moveImageTo: moveImageBy(img, 3) calls (img, 3, 0, 1,
                         // null). The easing in the fifth place passes through unconverted.
                         Script::moveImageBy(image(a, 0), numberArg(a, 1, 0), numberArg(a, 2, 0), numberArg(a, 3, 1),
                                             argAt(a, 4));
                         // Null is returned to the script.
                         return rt::Value();
                       })
      .staticMethod("setFilterForImage", &Script::setFilterForImage)
      .staticMethod("clearFiltersForImage", &Script::clearFiltersForImage);

  // Values and texts.
  c.staticField("BASE_64_ENCODINGS", &Script::BASE_64_ENCODINGS)
      .staticField("BASE_64_PADDING", &Script::BASE_64_PADDING)
      .staticMethod("sameAs", &Script::sameAs)
      .staticMethod("sameAsAny", &Script::sameAsAny)
      .staticMethod("asBoolean", &Script::asBoolean)
      .staticMethod("strCompare", &Script::strCompare)
      .staticMethod("strCompareBefore", &Script::strCompareBefore)
      .staticMethod("strCompareAfter", &Script::strCompareAfter)
      .staticMethod("asNumber", &Script::asNumber)
      .staticMethod("hasValue", &Script::hasValue)
      .staticMethod("isPrimitive", &Script::isPrimitive)
      .staticMethod("getDefaultValue", &Script::getDefaultValue)
      .staticMethod("randomFloat", &Script::randomFloat)
      .staticMethod("randomFloatBetween", &Script::randomFloatBetween)
      .staticMethod("randomInt", &Script::randomInt)
      .staticMethod("abortTween", &Script::abortTween)
      .staticMethod("getFont", &Script::getFont)
      .staticMethod("toBase64", &Script::toBase64)
      .staticMethod("fromBase64", &Script::fromBase64)
      .staticMethod("convertToPseudoUnicode", &Script::convertToPseudoUnicode);

  // Images.
  c.staticMethod("captureScreenshot", &Script::captureScreenshot)
      .staticMethod("getImageForActor", &Script::getImageForActor)
      .staticMethod("getExternalImage", &Script::getExternalImage)
      .staticMethod("loadImageFromURL", &Script::loadImageFromURL)
      .staticMethod("getSubImage", &Script::getSubImage)
      .rawStaticMethod(
          "resizeImage",
          [](rt::Args a) {
            // Unlike the image statics above, the first argument is read as platform::BitmapData,
            // not through the image helper. Both numbers default to 1, and the flag defaults to
            // true through flagArg. resizeImage(bmp, 2) therefore calls (bmp, 2, 1, true). The
            // resulting bitmap is wrapped in rt::Value and returned, and this is the only raw
            // static in this group that returns a value.
            return rt::Value(Script::resizeImage(argAt(a, 0).as<platform::BitmapData>(), numberArg(a, 1, 1),
                                                 numberArg(a, 2, 1), rt::flagArg(a, 3, true)));
          })
      .staticMethod("drawImageOnImage", &Script::drawImageOnImage)
      .staticMethod("drawTextOnImage", &Script::drawTextOnImage)
      .staticMethod("clearImagePartially", &Script::clearImagePartially)
      .staticMethod("clearImage", &Script::clearImage)
      .staticMethod("clearImageUsingMask", &Script::clearImageUsingMask)
      .staticMethod("retainImageUsingMask", &Script::retainImageUsingMask)
      .staticMethod("fillImage", &Script::fillImage)
      .staticMethod("filterImage", &Script::filterImage)
      .staticMethod("imageSetPixel", &Script::imageSetPixel)
      .staticMethod("imageGetPixel", &Script::imageGetPixel)
      .staticMethod("imageSwapColor", &Script::imageSwapColor)
      .staticMethod("flipImageHorizontal", &Script::flipImageHorizontal)
      .staticMethod("flipImageVertical", &Script::flipImageVertical)
      .staticMethod("imageToText", &Script::imageToText)
      .staticMethod("imageFromText", &Script::imageFromText);

  // Filters.
  c.staticMethod("createGrayscaleFilter", &Script::createGrayscaleFilter)
      .staticMethod("createSepiaFilter", &Script::createSepiaFilter)
      .staticMethod("createNegativeFilter", &Script::createNegativeFilter)
      .rawStaticMethod(
          "createTintFilter",
          [](rt::Args a) { return rt::Value(Script::createTintFilter(argAt(a, 0).toInt(), numberArg(a, 1, 1))); })
      .staticMethod("createHueFilter", &Script::createHueFilter)
      .staticMethod("createSaturationFilter", &Script::createSaturationFilter)
      .staticMethod("createBrightnessFilter", &Script::createBrightnessFilter);

  // Sounds: an argument that is not a sound counts as null and a null number as 0.
  c.staticMethod("mute", &Script::mute)
      .staticMethod("unmute", &Script::unmute)
      .staticMethod("getSound", &Script::getSound)
      .staticMethod("getSoundByName", &Script::getSoundByName)
      .staticMethod("playSound", &Script::playSound)
      .staticMethod("loopSound", &Script::loopSound)
      .staticMethod("playSoundOnChannel", &Script::playSoundOnChannel)
      .staticMethod("loopSoundOnChannel", &Script::loopSoundOnChannel)
      .staticMethod("stopSoundOnChannel", &Script::stopSoundOnChannel)
      .staticMethod("pauseSoundOnChannel", &Script::pauseSoundOnChannel)
      .staticMethod("resumeSoundOnChannel", &Script::resumeSoundOnChannel)
      .staticMethod("setVolumeForChannel", &Script::setVolumeForChannel)
      .staticMethod("stopAllSounds", &Script::stopAllSounds)
      .staticMethod("setVolumeForAllSounds", &Script::setVolumeForAllSounds)
      .staticMethod("fadeInSoundOnChannel", &Script::fadeInSoundOnChannel)
      .staticMethod("fadeOutSoundOnChannel", &Script::fadeOutSoundOnChannel)
      .staticMethod("fadeInForAllSounds", &Script::fadeInForAllSounds)
      .staticMethod("fadeOutForAllSounds", &Script::fadeOutForAllSounds)
      .staticMethod("getPositionForChannel", &Script::getPositionForChannel)
      .staticMethod("getSoundLengthForChannel", &Script::getSoundLengthForChannel)
      .staticMethod("getSoundLength", &Script::getSoundLength);

  // Tiles (createDynamicTile takes a Box2D polygon, which is no script value, and is
  // called from the engine only).
  c.staticMethod("getTileLayerAt", &Script::getTileLayerAt)
      .staticMethod("getTileAt", &Script::getTileAt)
      .staticMethod("tileExistsAt", &Script::tileExistsAt)
      .staticMethod("tileCollisionAt", &Script::tileCollisionAt)
      .staticMethod("getTileIDAt", &Script::getTileIDAt)
      .staticMethod("getTileColIDAt", &Script::getTileColIDAt)
      .staticMethod("getTileDataAt", &Script::getTileDataAt)
      .staticMethod("getTilesetIDAt", &Script::getTilesetIDAt)
      .staticMethod("getTilePosition", &Script::getTilePosition)
      .staticMethod("getTilesetIDByName", &Script::getTilesetIDByName)
      .staticMethod("getTileForCollision", &Script::getTileForCollision)
      .staticMethod("getTileDataForCollision", &Script::getTileDataForCollision)
      .staticMethod("setTileAt", &Script::setTileAt)
      .staticMethod("removeTileAt", &Script::removeTileAt);

  // Backgrounds.
  c.staticMethod("setColorBackground", &Script::setColorBackground)
      .staticMethod("setScrollSpeedForBackground", &Script::setScrollSpeedForBackground)
      .staticMethod("setScrollFactorForLayer", &Script::setScrollFactorForLayer)
      .staticMethod("changeBackground", &Script::changeBackground)
      .staticMethod("changeBackgroundImage", &Script::changeBackgroundImage)
      .staticMethod("addBackground", &Script::addBackground)
      .staticMethod("addBackgroundFromImage", &Script::addBackgroundFromImage)
      .staticMethod("removeBackground", &Script::removeBackground);
}

// SceneScript is registered with Script as its base and adds nothing of its own. Every member a
// scene script reaches by name comes from the Script table above.
RT_REFLECT(SceneScript, "com.quentyl.behavior.SceneScript", Script) {}

// ActorScript also builds on Script's table. It adds one instance field and three instance
// methods, so actor scripts see everything in Script plus these.
RT_REFLECT(ActorScript, "com.quentyl.behavior.ActorScript", Script) {
  // "actor" is exposed as a per-instance field of each ActorScript, and getValue, setValue and
  // shout are bound directly, with no default handling of their arguments.
  c.field("actor", &ActorScript::actor)
      .method("getValue", &ActorScript::getValue)
      .method("setValue", &ActorScript::setValue)
      .method("shout", &ActorScript::shout);
}

}  // namespace com::quentyl::behavior
