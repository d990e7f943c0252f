// The script interface by name: every static operation and static field the scripting
// interface offers, every listener registration and instance operation of scripts, and
// the operations of the transition, shader and joystick classes are found by name, and
// calls by name convert their arguments (null numbers count 0, optional arguments take
// their defaults).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/models/Scene.h"
#include "runtime/ClassInfo.h"

using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;

namespace {

// The static operations that must be registered on Script's class info, looked up through
// staticMethod by exact name. The grouping comments are only for reading; order does not matter.
// Spellings must match the registration character for character: "bringImagetoFront", with a
// lower-case t, is the same spelling the image tests call as a C++ member. Renaming or dropping a
// registration makes the first test fail and print that name.
const std::vector<const char*> kStatics = {
    // Named messages and scene behaviours.
    "sayToScene",
    "shoutToScene",
    "sceneHasBehavior",
    "enableBehaviorForScene",
    "disableBehaviorForScene",
    "isBehaviorEnabledForScene",
    "getValueForScene",
    "setValueForScene",
    // Timed tasks, game attributes and saved games.
    "runLater",
    "runPeriodically",
    "getStepSize",
    "getGameAttribute",
    "setGameAttribute",
    "saveGame",
    "loadGame",
    "saveData",
    "loadData",
    "checkData",
    // Game control.
    "pause",
    "unpause",
    "pauseAll",
    "unpauseAll",
    "toggleFullScreen",
    "getScreenWidth",
    "getScreenHeight",
    "getStageWidth",
    "getStageHeight",
    "setOffscreenTolerance",
    "isTransitioning",
    "setTimeScale",
    "exitGame",
    "enableDebugDrawing",
    "disableDebugDrawing",
    "gameURL",
    "loadAtlas",
    "unloadAtlas",
    "atlasIsLoaded",
    // Native services.
    "newgroundsShowAd",
    "newgroundsSetMedalPosition",
    "newgroundsUnlockMedal",
    "newgroundsSubmitScore",
    "newgroundsShowScore",
    "newgroundsHelper",
    "kongregateInitAPI",
    "kongregateSubmitStat",
    "kongregateIsGuest",
    "kongregateGetUsername",
    "kongregateGetUserID",
    "initGooglePlayGames",
    "stopGooglePlayGames",
    "getGPGConnectionInfo",
    "showGPGAchievements",
    "showGPGLeaderboards",
    "showGPGLeaderboard",
    "showGPGQuests",
    "unlockGPGAchievement",
    "incrementGPGAchievement",
    "submitGPGScore",
    "updateGPGEvent",
    "getCompletedGPGQuests",
    "gameCenterInitialize",
    "gameCenterIsAuthenticated",
    "gameCenterGetPlayerName",
    "gameCenterGetPlayerID",
    "gameCenterShowLeaderboard",
    "gameCenterShowAchievements",
    "gameCenterSubmitScore",
    "gameCenterSubmitAchievement",
    "gameCenterResetAchievements",
    "gameCenterShowBanner",
    "showAlert",
    "vibrate",
    "showKeyboard",
    "hideKeyboard",
    "setKeyboardText",
    "setIconBadgeNumber",
    "simpleTweet",
    // Actors, actor types and groups, and physics.
    "getLastCreatedActor",
    "createActor",
    "createRecycledActor",
    "createRecycledActorOnLayer",
    "recycleActor",
    "createActorInNextScene",
    "getActorTypeByName",
    "getActorType",
    "getAllActorTypes",
    "getActorsOfType",
    "getActor",
    "getActorGroup",
    "getGroupByName",
    "setGravity",
    "getGravity",
    "enableContinuousCollisions",
    "toPhysicalUnits",
    "toPixelUnits",
    "makeActorNotPassThroughTerrain",
    // Scenes, layers and the view.
    "getScene",
    "getCurrentScene",
    "getCurrentSceneName",
    "getIDForScene",
    "getSceneWidth",
    "getSceneHeight",
    "getTileWidth",
    "getTileHeight",
    "switchScene",
    "reloadCurrentScene",
    "getLayer",
    "getTopLayer",
    "getBottomLayer",
    "getMiddleLayer",
    "showTileLayer",
    "hideTileLayer",
    "fadeTileLayerTo",
    "setBlendModeForLayer",
    "setDrawingLayer",
    "transitionToLayer",
    "setDrawingLayerToActorLayer",
    "setDrawingLayerToSceneLayer",
    "getScreenX",
    "getScreenY",
    "getScreenXCenter",
    "getScreenYCenter",
    "getCamera",
    "startShakingScreen",
    "stopShakingScreen",
    // Tiles and backgrounds.
    "getTileLayerAt",
    "getTileAt",
    "tileExistsAt",
    "tileCollisionAt",
    "getTileIDAt",
    "getTileColIDAt",
    "getTileDataAt",
    "getTilesetIDAt",
    "getTilePosition",
    "getTilesetIDByName",
    "getTileForCollision",
    "getTileDataForCollision",
    "setTileAt",
    "removeTileAt",
    "setColorBackground",
    "setScrollSpeedForBackground",
    "setScrollFactorForLayer",
    "changeBackground",
    "changeBackgroundImage",
    "addBackground",
    "addBackgroundFromImage",
    "removeBackground",
    // Values and texts.
    "sameAs",
    "sameAsAny",
    "asBoolean",
    "strCompare",
    "strCompareBefore",
    "strCompareAfter",
    "asNumber",
    "hasValue",
    "isPrimitive",
    "getDefaultValue",
    "randomFloat",
    "randomFloatBetween",
    "randomInt",
    "abortTween",
    "getFont",
    "toBase64",
    "fromBase64",
    "convertToPseudoUnicode",
    // The web.
    "openURLInBrowser",
    "visitURL",
    "postToURL",
    "defaultURLHandler",
    // Sounds.
    "mute",
    "unmute",
    "getSound",
    "getSoundByName",
    "playSound",
    "loopSound",
    "playSoundOnChannel",
    "loopSoundOnChannel",
    "stopSoundOnChannel",
    "pauseSoundOnChannel",
    "resumeSoundOnChannel",
    "setVolumeForChannel",
    "stopAllSounds",
    "setVolumeForAllSounds",
    "fadeInSoundOnChannel",
    "fadeOutSoundOnChannel",
    "fadeInForAllSounds",
    "fadeOutForAllSounds",
    "getPositionForChannel",
    "getSoundLengthForChannel",
    "getSoundLength",
    // Images, attached images and filters.
    "captureScreenshot",
    "getImageForActor",
    "getExternalImage",
    "loadImageFromURL",
    "getSubImage",
    "resizeImage",
    "drawImageOnImage",
    "drawTextOnImage",
    "clearImagePartially",
    "clearImage",
    "clearImageUsingMask",
    "retainImageUsingMask",
    "fillImage",
    "filterImage",
    "imageSetPixel",
    "imageGetPixel",
    "imageSwapColor",
    "flipImageHorizontal",
    "flipImageVertical",
    "imageToText",
    "imageFromText",
    "attachImageToActor",
    "attachImageToHUD",
    "attachImageToLayer",
    "removeImage",
    "setOrderForImage",
    "getOrderForImage",
    "bringImageBack",
    "bringImageForward",
    "bringImageToBack",
    "bringImagetoFront",
    "setXForImage",
    "setYForImage",
    "setOriginForImage",
    "fadeImageTo",
    "growImageTo",
    "spinImageTo",
    "spinImageBy",
    "moveImageTo",
    "moveImageBy",
    "setFilterForImage",
    "clearFiltersForImage",
    "createGrayscaleFilter",
    "createSepiaFilter",
    "createNegativeFilter",
    "createTintFilter",
    "createHueFilter",
    "createSaturationFilter",
    "createBrightnessFilter",
    // Input.
    "isCtrlDown",
    "isShiftDown",
    "simulateKeyPress",
    "simulateKeyRelease",
    "isKeyDown",
    "isKeyPressed",
    "isKeyReleased",
    "isMouseDown",
    "isMousePressed",
    "isMouseReleased",
    "getMouseX",
    "getMouseY",
    "getMouseWorldX",
    "getMouseWorldY",
    "getMousePressedX",
    "getMousePressedY",
    "getMouseReleasedX",
    "getMouseReleasedY",
    "showCursor",
    "hideCursor",
    "charFromCharCode",
    // Transitions.
    "createPixelizeOut",
    "createPixelizeIn",
    "createBubblesOut",
    "createBubblesIn",
    "createBlindsOut",
    "createBlindsIn",
    "createRectangleOut",
    "createRectangleIn",
    "createSlideTransition",
    "createSlideUpTransition",
    "createSlideDownTransition",
    "createSlideLeftTransition",
    "createSlideRightTransition",
    "createCrossfadeTransition",
    "createFadeOut",
    "createFadeIn",
    "createCircleOut",
    "createCircleIn",
};

// Names that must be registered as static fields rather than static operations. They are checked
// through staticField, so registering one of them as a static method would still fail the check.
// Odd names such as mpx or mry are looked up exactly as written.
const std::vector<const char*> kStaticFields = {"FRONT",
                                                "MIDDLE",
                                                "BACK",
                                                "CHANNELS",
                                                "lastCreatedActor",
                                                "lastCreatedJoint",
                                                "lastCreatedRegion",
                                                "lastCreatedTerrainRegion",
                                                "mpx",
                                                "mpy",
                                                "mrx",
                                                "mry"};

// Operations looked up with method() on Script's class info, so they must be registered as
// instance members. An entry registered only as a static would fail here even though kStatics
// would accept it. This covers each listener registration plus a few helpers that scripts call on
// themselves, such as internalGetGroup and tweenNumber.
const std::vector<const char*> kInstanceOperations = {"toInternalName",
                                                      "forwardMessage",
                                                      "clearListeners",
                                                      "internalGetGroup",
                                                      "init",
                                                      "addMobileKeyboardListener",
                                                      "addMobileAdListener",
                                                      "addGameCenterListener",
                                                      "addWhenCreatedListener",
                                                      "addWhenKilledListener",
                                                      "addWhenUpdatedListener",
                                                      "addWhenDrawingListener",
                                                      "addActorEntersRegionListener",
                                                      "addActorExitsRegionListener",
                                                      "addActorPositionListener",
                                                      "addActorTypeGroupPositionListener",
                                                      "addSwipeListener",
                                                      "addMultiTouchStartListener",
                                                      "addMultiTouchMoveListener",
                                                      "addMultiTouchEndListener",
                                                      "addKeyStateListener",
                                                      "addAnyKeyPressedListener",
                                                      "addAnyKeyReleasedListener",
                                                      "addAnyGamepadPressedListener",
                                                      "addAnyGamepadReleasedListener",
                                                      "addMousePressedListener",
                                                      "addMouseReleasedListener",
                                                      "addMouseMovedListener",
                                                      "addMouseDraggedListener",
                                                      "addMouseOverActorListener",
                                                      "addPropertyChangeListener",
                                                      "propertyChanged",
                                                      "addCollisionListener",
                                                      "addSceneCollisionListener",
                                                      "addWhenTypeGroupCreatedListener",
                                                      "addWhenTypeGroupKilledListener",
                                                      "addSoundListener",
                                                      "addFocusChangeListener",
                                                      "addPauseListener",
                                                      "disableThisBehavior",
                                                      "tweenNumber"};

// Classes whose operations scripts reach by name, and one operation of each.
const std::vector<std::pair<const char*, const char*>> kClasses = {
    {"com.quentyl.graphics.transitions.CircleTransition", "start"},
    {"com.quentyl.graphics.transitions.BubblesTransition", "draw"},
    {"com.quentyl.graphics.transitions.BlindsTransition", "cleanup"},
    {"com.quentyl.graphics.transitions.RectangleTransition", "isComplete"},
    {"com.quentyl.graphics.transitions.SlideTransition", "getDuration"},
    {"com.quentyl.graphics.transitions.PixelizeTransition", "stop"},
    {"com.quentyl.graphics.shaders.PostProcess", "tweenUniform"},
    {"com.quentyl.graphics.shaders.BasicShader", "combine"},
    {"com.quentyl.graphics.shaders.TintShader", "setColor"},
    {"com.quentyl.graphics.shaders.HueShader", "setHue"},
    {"com.quentyl.graphics.shaders.GrainShader", "enableColor"},
    {"com.quentyl.graphics.shaders.BlurShader", "setDirectionY"},
    {"com.quentyl.graphics.shaders.CSBShader", "setSaturation"},
    {"com.quentyl.graphics.shaders.ScanlineShader", "setScale"},
    {"com.quentyl.graphics.shaders.SharpenShader", "setAmount"},
    {"com.quentyl.event.NativeListener", "checkEvents"},
    {"com.quentyl.models.Joystick", "onBegin"},
};

}  // namespace

// Only checks that each name resolves, not what the operation does. The conversions of calls by
// name are checked in the next test, and their effects are checked in the filter, group and image
// tests.
TEST(ScriptByName, EveryOperationOfTheInterfaceIsFoundByName) {
  // staticClass hands back a reference, so Script's own class info needs no null check. The other
  // classes come from rt::registry::find, which can return null and is guarded below.
  const rt::ClassInfo& script = Script::staticClass();
  // EXPECT rather than ASSERT, so that one run reports every unregistered name instead of stopping
  // at the first. The streamed kind ("static", "static field", "operation") tells which of the
  // three lookups failed.
  for (const char* name : kStatics) EXPECT_TRUE(script.staticMethod(name)) << "static " << name;
  for (const char* name : kStaticFields) EXPECT_TRUE(script.staticField(name)) << "static field " << name;
  for (const char* name : kInstanceOperations) EXPECT_TRUE(script.method(name)) << "operation " << name;
  // ActorScript is reached by its dotted class name, the same way scripts name classes. The ASSERT
  // ends the test on a null result, because the loop below would otherwise dereference it.
  const rt::ClassInfo* actorScript = rt::registry::find("com.quentyl.behavior.ActorScript");
  ASSERT_TRUE(actorScript);
  // These four must also resolve on ActorScript's own class info. addWhenUpdatedListener is
  // already required on Script, so it must also be reachable from ActorScript's info.
  for (const char* name : {"getValue", "setValue", "shout", "addWhenUpdatedListener"})
    EXPECT_TRUE(actorScript->method(name)) << name;
  // Each entry pairs a dotted class name with one operation of that class. The ASSERT on find
  // stops the whole test at the first unregistered class, so the classes after it go unchecked
  // until that one is registered.
  for (auto& [cls, op] : kClasses) {
    const rt::ClassInfo* info = rt::registry::find(cls);
    ASSERT_TRUE(info) << cls;
    EXPECT_TRUE(info->method(op)) << cls << "." << op;
  }
  // Dereferences find's result without a check. This is only sound because CSBShader and Joystick
  // both appear in kClasses, whose ASSERT would already have ended the test if either were not
  // registered. Removing them from that list would turn a failure here into a crash.
  EXPECT_TRUE(rt::registry::find("com.quentyl.graphics.shaders.CSBShader")->staticMethod("create"));
  // A static operation, unlike the instance operation checked for Joystick in the loop, so
  // staticMethod is used rather than method.
  EXPECT_TRUE(rt::registry::find("com.quentyl.models.Joystick")->staticMethod("getTouchRegionPropertyForRJ"));
}

// Arguments of calls by name: a null number is 0, a missing optional one its default,
// an object of the wrong class null, a number where a text is wanted its text form.
TEST(ScriptByName, CallsConvertTheirArguments) {
  // A full harness is needed here, unlike in the lookup test, because these calls read and change
  // live engine state: scene IDs, padding, layers and the current scene.
  EngineHarness h;
  h.settle();
  // Finds the static by name and invokes it with the argument vector wrapped in rt::Args, the way
  // a script's call by name arrives. The lookup result is dereferenced directly, so a name that is
  // not registered would crash here rather than fail. The lookup test above covers the names used.
  auto call = [](const char* name, std::vector<rt::Value> args) {
    return Script::staticClass().staticMethod(name)->invoke(rt::Args(args));
  };
  // A number given where the scene name is wanted is turned into its text form, "61". No scene has
  // that name, so the ID lookup yields 0.
  EXPECT_EQ(call("getIDForScene", {rt::Value(61)}).toInt(), 0);  // the text "61" names no scene
  // The scene whose name is "Intro_Screen1" has ID 61. The same digits therefore give 61 only as a
  // name, never as a number converted to text.
  EXPECT_EQ(call("getIDForScene", {rt::Value("Intro_Screen1")}).toInt(), 61);
  // Four arguments of different kinds. The second, 3.9, lands in paddingLeft as 3, so the
  // conversion truncates rather than rounds. The third, the text "7", is parsed into paddingBottom
  // as 7. A null argument counts as 0, which paddingTop shows.
  call("setOffscreenTolerance", {rt::Value(), rt::Value(3.9), rt::Value("7"), rt::Value()});
  EXPECT_EQ(com::quentyl::Engine::paddingLeft, 3);
  EXPECT_EQ(com::quentyl::Engine::paddingBottom, 7);
  EXPECT_EQ(com::quentyl::Engine::paddingTop, 0);
  // The second argument is given as the text "3" and is converted before the lookup. A non-null
  // object shows that the layer was still found.
  EXPECT_TRUE(call("getLayer", {rt::Value(0), rt::Value("3")}).as<rt::Object>());
  // A transition argument of another class counts as none: a plain switch.
  call("switchScene", {rt::Value(9842), rt::Value("not a transition"), rt::Value(std::make_shared<rt::List>())});
  // The switch does not happen within the call. Settling and then running ten frames lets it
  // complete. Because the second argument is not a transition object, the switch is plain, so ten
  // frames are enough for scene 9842 to be current.
  h.settle();
  h.frameAfter(10);
  EXPECT_EQ(h.engine->scene->ID, 9842);
}
