#include "game/rooms/DiningRoom/SceneEvents_29.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/rooms/DiningRoom/Ids.h"
#include "platform/display/Bitmap.h"
#include "platform/system/Capabilities.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using namespace kit;
using namespace dining_room;
using com::quentyl::Engine;
using com::quentyl::behavior::TimedTask;
using S = SceneEvents_29;

namespace {

constexpr ActorRef TEA_THINGS = sceneActor(TEA_SET);
constexpr ActorRef FLAME = sceneActor(CANDLE_FLAME);
constexpr ActorRef GLOW = sceneActor(CANDLE_GLOW);
constexpr ActorRef DOOR_TO_HALL = sceneActor(HALL_DOOR);

// Where regions overlap, the earlier row names the spot; the aunt's labels follow her
// through the chase.
constexpr HoverRow HOVER[] = {
    {DOOR, "Door"},
    {CANDLE_HOLDER, "Candle holder"},
    {TEACUP, "Teacup"},
    {LIFELESS_AUNT, "Aunt Hillary", fieldEquals<&S::_DiningScene>(0)},
    {AUNT_AT_1, "Aunt Hillary?!", fieldEquals<&S::_DiningScene>(1)},
    {AUNT_AT_2, "Aunt Hillary?!", fieldEquals<&S::_DiningScene>(2)},
    {AUNT_AT_3, "Aunt Hillary?!", fieldEquals<&S::_DiningScene>(3)},
};

// The aunt and the candle holder need Can_Move and do not wait for a transition; the
// teacup neither.
constexpr Gate CHASE_GATE{.canMove = true, .transition = false};
constexpr Gate TEACUP_GATE{.transition = false};

// In the order their listeners are registered.
constexpr Hotspot HOTSPOTS[] = {
    probeByState(CANDLE_HOLDER, handle<&S::takeCandleHolder>(), CHASE_GATE),
    probeByState(LIFELESS_AUNT, handle<&S::auntBody>(), CHASE_GATE),
    probeByState(AUNT_AT_1, handle<&S::candleHolderOnAuntAt1>(), CHASE_GATE),
    probeByState(AUNT_AT_2, handle<&S::candleHolderOnAuntAt2>(), CHASE_GATE),
    probeByState(AUNT_AT_3, handle<&S::candleHolderOnAuntAt3>(), CHASE_GATE),
    directByState(DOOR, handle<&S::door>()),
    direct(TEACUP, say("What is this?!? Did I drink this earlier?!?"), say("I can't use these two items together."),
           TEACUP_GATE),
};

// ---- The first visit ----
// The depths of the room's pieces on the first visit; the candle's flame and glow on top.
constexpr Do FIRST_VISIT_DEPTHS[] = {
    zIndex(sceneActor(CHAIR), 4),
    zIndex(TEA_THINGS, 3),
    zIndex(sceneActor(CUPBOARD), 2),
    zIndex(sceneActor(TABLE), 1),
    zIndex(sceneActor(RUG), 0),
    toTop(FLAME),
    toTop(GLOW),
};
// Until the broken front door is found, the door to the hall stands ajar.
constexpr Do HALL_DOOR_AJAR[] = {animate(DOOR_TO_HALL, "Animation 1"), place(DOOR_TO_HALL, 352, 14)};
// After the collapse the player wakes in the bedroom: the tutorial's, or the plain one.
constexpr Do TO_TUTORIAL_BEDROOM = switchTo(kSceneTutorialBedroom, 4, 4, 0);
constexpr Do TO_BEDROOM = switchTo(kSceneBedroom, 4, 4, 0);
// The tea, from the click that ends the greeting: the aunt pours and the player drinks.
constexpr auto TEA = timeline(at(1000, alpha(TEA_THINGS, 0)), at(1000, effect({TEA_CUP_LIFTED, 17})),
                              at(2000, effect({TEA_POURED, 19})), at(4000, alpha(TEA_THINGS, 1)),
                              at(4000, effect({TEA_CUP_PUT_DOWN, 18})), at(5000, handle<&S::_customEvent_Dizzyness>()));
constexpr auto SAY_AUNTIE_1 = timeline(at(0, line("Auntie: My dear, you've come! What's happened is a tragedy,",
                                                  "but I'm so glad to see you in these challenging times...")));
constexpr auto SAY_AUNTIE_2 = timeline(at(0, line("Auntie: but please, first, take a seat and have a cup",
                                                  "of tea - you must be exhausted from your journey!")));
constexpr auto SAY_THANKS = timeline(at(0, line("Thank you auntie - a cup of tea would be lovely.")));
constexpr auto SWAY = timeline(at(0, handle<&S::_customEvent_Dizzyness>()));
// A click moves the greeting on at once, with or without Cutscene; the dizziness
// lines wait for their sway.
constexpr CutsceneStep GREETING[] = {
    {.code = 1, .next = 2, .then = SAY_AUNTIE_1},       {.code = 2, .next = 3, .then = SAY_AUNTIE_2},
    {.code = 3, .next = 4, .then = SAY_THANKS},         {.code = 4, .stop = true, .next = 5, .then = TEA},
    {.code = 6, .stop = true, .next = 7, .then = SWAY}, {.code = 8, .stop = true, .next = 9, .then = SWAY},
};
constexpr CutsceneOptions GREETING_CLICKS{.requireCutscene = false, .counterField = "_IntroCutsceneDialog"};

// The first visit's entry: the custom cursor hides before the screenshot of the room
// is taken for the overlay, which then opens the greeting.
constexpr auto ENTRY =
    timeline(at(900, tell("CustomCursor", "_customEvent_HideCursor")), at(1000, handle<&S::layOverlay>()).from(0));
// The custom cursor shows again once the overlay is laid.
constexpr Do SHOW_CURSOR = tell("CustomCursor", "_customEvent_ShowCursor");
constexpr auto CURSOR_BACK = timeline(at(100, SHOW_CURSOR));

// The sways of the dizziness, each from its start: the overlay swells (in code), settles
// over the next second, and the first two end in their line 2000 ms after the start;
// the third settles both copies and ends in the collapse.
constexpr auto FIRST_SWAY =
    timeline(at(1000, handle<&S::settleOverlay>()), at(2000, line("Something's not right... I feel dizzy...")),
             at(2000, setFieldNumber("_IntroCutsceneDialog", 6)));
constexpr auto SECOND_SWAY =
    timeline(at(1000, handle<&S::settleOverlay>()), at(2000, line("I feel like... like.........")),
             at(2000, setFieldNumber("_IntroCutsceneDialog", 8)));
constexpr auto LAST_SWAY =
    timeline(at(1000, handle<&S::settleBothOverlays>()), at(2000, handle<&S::collapse>()).from(0));

const rt::Value& linear() {
  static const rt::Value value = platform::easingValue(platform::Ease::Linear);
  return value;
}

}  // namespace

void S::init() {
  createPointer();
  createClickProbe();
  setAttribute("Current_Scene", rt::Value("" + getCurrentSceneName()));
  setAttribute("Can_Save", rt::Value(false));
  setAttribute("CanTakeSnapshot", rt::Value(false));
  for (const Do& row : FIRST_VISIT_DEPTHS) act(row);
  playDoorSoundIfDue();
  if (!attributeIsTrue("Vero_Dead")) {
    if (auto guest = createOnLayer(AUNT_AT_TABLE_TYPE, 156, 52, "Scene2")) guest->moveToBottom();
    setAttribute("Cutscene", rt::Value(true));
    setAttribute("Can_Move", rt::Value(false));
    setAttribute("Kitchen_Scene01", rt::Value(true));
    run(ENTRY);
  } else if (!attributeIsTrue("Escaped_From_vero")) {
    placeForReturnVisit();
  }
  if (!attributeIsTrue("Hall1_DoorBrokenFound")) {
    for (const Do& row : HALL_DOOR_AJAR) act(row);
  }
  listen(HOTSPOTS);
  tickEverySecond();
  listenCutsceneSteps(GREETING, GREETING_CLICKS);
  showHoverLabels(HOVER);
  followPointer();
  placeClickProbeOnRelease();
}

// Two nearly invisible copies of a screenshot of the room on "Scene3", in front of and
// behind everything there, which the dizziness makes visible and scales. The custom
// cursor is hidden while the screenshot is taken.
void S::layOverlay() {
  auto attach = [](const ImagePtr& image, int32_t position) {
    if (!image) return;
    Script::attachImageToLayer(image, 1, "Scene3", 0, 0, position);
    Script::fadeImageTo(image, 0.01, 0, linear());
  };
  auto copyOf = [](const platform::BitmapDataPtr& shot) -> ImagePtr {
    if (!shot) return nullptr;
    auto bitmap = std::make_shared<platform::Bitmap>(shot, platform::PixelSnapping::Auto, true);
    return std::make_shared<com::quentyl::graphics::BitmapWrapper>(bitmap);
  };
  if (Engine::screenScaleX == 1 && Engine::screenScaleY == 1) {
    assign(*this, "_XGrowthPercentage", _XGrowthPercentage, 100.0);
    assign(*this, "_YGrowthPercentage", _YGrowthPercentage, 100.0);
    assign(*this, "_Image", _Image, Script::captureScreenshot());
    assign(*this, "_ImageInstance", _ImageInstance, copyOf(_Image));
    assign(*this, "_ImageInstance2", _ImageInstance2, copyOf(_Image));
    for (auto [image, position] : {std::pair{_ImageInstance, 1}, {_ImageInstance2, 2}}) {
      attach(image, position);
      if (image) Script::setOriginForImage(image, 240, 135);
    }
    run(CURSOR_BACK);
    _customEvent_DiningIntro();
    return;
  }
  // A stretched or scaled screen: the copies are cut to the screen and scaled back to
  // the stage, about the screen's centre.
  const double s = Engine::SCALE;
  const double rx = platform::Capabilities::screenResolutionX(), ry = platform::Capabilities::screenResolutionY();
  assign(*this, "_XGrowthFactor", _XGrowthFactor, 480 / (rx / s));
  assign(*this, "_YGrowthFactor", _YGrowthFactor, 270 / (ry / s));
  assign(*this, "_ScreenResX", _ScreenResX, rx);
  assign(*this, "_ScreenResY", _ScreenResY, ry);
  assign(*this, "_XGrowthPercentage", _XGrowthPercentage, 480 / (_ScreenResX / s) * 100);
  assign(*this, "_YGrowthPercentage", _YGrowthPercentage, 270 / (_ScreenResY / s) * 100);
  assign(*this, "_Image", _Image,
         Script::getSubImage(Script::captureScreenshot(), 0, 0, static_cast<int32_t>(_ScreenResX / s),
                             static_cast<int32_t>(_ScreenResY / s)));
  assign(*this, "_ImageInstance", _ImageInstance, copyOf(_Image));
  assign(*this, "_ImageInstance2", _ImageInstance2, copyOf(_Image));
  for (auto [image, position] : {std::pair{_ImageInstance, 1}, {_ImageInstance2, 2}}) {
    attach(image, position);
    if (!image) continue;
    Script::growImageTo(image, _XGrowthPercentage / 100, _YGrowthPercentage / 100, 0, linear());
    Script::setOriginForImage(image, _ScreenResX * 0.5, _ScreenResY * 0.5);
    const double x = image->x(), y = image->y();
    Script::moveImageBy(image, x / s * _XGrowthFactor - x / s, y / s * _YGrowthFactor - y / s, 0, linear());
  }
  assign(*this, "_Debug", _Debug, true);
  _customEvent_DiningIntro();
  run(CURSOR_BACK);
}

void S::_customEvent_DiningIntro() {
  setAttribute("Cutscene", rt::Value(true));
  setAttribute("Can_Move", rt::Value(false));
  setAttribute("Pasta_Eaten", rt::Value(true));
  act(line("Auntie! How are you? I came as quickly as I could!", "I still can't believe that uncle's gone..."));
  act(setFieldNumber("_IntroCutsceneDialog", 1));
}

void S::growImage(const ImagePtr& image, double percent, double seconds) {
  if (image)
    Script::growImageTo(image, (_XGrowthPercentage + percent) / 100, (_YGrowthPercentage + percent) / 100, seconds,
                        linear());
}

// One sway of the dizziness, by the step of the cut-scene: the overlay swells and the
// sway's table settles it and brings its line; the third sway brings the second copy in
// too and ends in the collapse.
void S::_customEvent_Dizzyness() {
  const double step = _IntroCutsceneDialog;
  if (step == 5 || step == 7) {
    if (step == 5 && _ImageInstance) Script::fadeImageTo(_ImageInstance, 0.5, 0, linear());
    growImage(_ImageInstance, step == 5 ? 5 : 15, 1);
    run(step == 5 ? FIRST_SWAY : SECOND_SWAY);
  } else if (step == 9) {
    act(setFieldNumber("_IntroCutsceneDialog", 10));
    growImage(_ImageInstance, 20, 1);
    if (_ImageInstance2) Script::fadeImageTo(_ImageInstance2, 0.5, 0, linear());
    growImage(_ImageInstance2, -10, 1);
    run(LAST_SWAY);
  }
}

void S::settleOverlay() { growImage(_ImageInstance, 0, 1); }

void S::settleBothOverlays() {
  growImage(_ImageInstance, 0, 1);
  growImage(_ImageInstance2, 0, 1);
}

// The chase clock ticks every second while the room's behaviour is enabled.
void S::tickEverySecond() {
  everyWhileEnabled(*this, 1000, [](S& room, TimedTask&) { room.tickChaseClock(); });
}

// The player collapses and wakes in the bedroom: with the tutorial in scene 51,
// without it in scene 28.
void S::collapse() {
  growImage(_ImageInstance, 50, 4);
  growImage(_ImageInstance2, -20, 4);
  setAttribute("Dialog", rt::Value("none"));
  setAttribute("Vero_Dead", rt::Value(true));
  setAttribute("Can_Move", rt::Value(true));
  setAttribute("Kitchen_Scene01", rt::Value(false));
  setAttribute("Cutscene", rt::Value(false));
  act(fadeOut(1, 3.6));
  act(attributeIsTrue("TutorialEnabled") ? TO_TUTORIAL_BEDROOM : TO_BEDROOM);
  setAttribute("Can_Save", rt::Value(true));
}

kit::RoomTables S::tables() const {
  // The rows the collapse does in code, and the ids they use outside rows.
  static constexpr Do HANDLER_ROWS[] = {TO_TUTORIAL_BEDROOM, TO_BEDROOM};
  static constexpr int32_t TYPES[] = {AUNT_AT_TABLE_TYPE};
  static constexpr const char* LAYERS[] = {"Scene2", "Scene3"};
  kit::RoomTables t = chaseTables();
  t += {.hover = {HOVER},
        .hotspots = {HOTSPOTS},
        .cutscenes = {GREETING},
        .timelines = {ENTRY, CURSOR_BACK, FIRST_SWAY, SECOND_SWAY, LAST_SWAY},
        .actions = {FIRST_VISIT_DEPTHS, HALL_DOOR_AJAR, HANDLER_ROWS},
        .code = {{.types = TYPES, .layers = LAYERS}}};
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_29", com::quentyl::behavior::SceneScript) {
  c.attribute("Image", &S::_Image)
      .attribute("ImageInstance", &S::_ImageInstance)
      .attribute("ImageInstance2", &S::_ImageInstance2)
      .attribute("Aunt", &S::_Aunt)
      .attribute("DiningScene", &S::_DiningScene)
      .attribute("Timer", &S::_Timer)
      .attribute("Phone", &S::_Phone)
      .attribute("Game_Over", &S::_GameOver)
      .attribute("IntroCutsceneDialog", &S::_IntroCutsceneDialog)
      .attribute("XGrowthFactor", &S::_XGrowthFactor)
      .attribute("YGrowthFactor", &S::_YGrowthFactor)
      .attribute("Debug", &S::_Debug)
      .attribute("ScreenResX", &S::_ScreenResX)
      .attribute("ScreenResY", &S::_ScreenResY)
      .attribute("XGrowthPercentage", &S::_XGrowthPercentage)
      .attribute("YGrowthPercentage", &S::_YGrowthPercentage)
      .attribute("PhoneText", &S::_PhoneText)
      .attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("aunt2", &S::_aunt2)
      .event("DiningIntro", &S::_customEvent_DiningIntro)
      .event("CandleHolderUsed", &S::_customEvent_CandleHolderUsed)
      .event("Dizzyness", &S::_customEvent_Dizzyness);
}

}  // namespace scripts
