/*
 * Holds engine-wide state as static fields (screen size, frame timing, camera, volume and pan,
 * scratch geometry objects) plus stateless helpers for numbers, geometry, packed colours, lists,
 * maps and the display tree, all registered with the scripting runtime. The object helpers read
 * and write the dynamic fields "x" and "y" through the runtime, so they work on any object
 * carrying those fields. anchorTo and stepTowards compute in the shared scratch point and
 * overwrite whatever it held. set_volume and set_pan keep _volume and _pan in step with the shared
 * sound transform.
 */
#include "engine/utils/Utils.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "runtime/Arguments.h"

namespace com::quentyl::utils {

using rt::argAt;
using rt::flagArg;
using rt::numberArg;

using rt::ListPtr;
using rt::ObjectPtr;
using rt::Value;

int32_t Utils::INTEGER_MAX = 100000000;
double Utils::NUMBER_MAX_VALUE = 1.79769313486231e+308;
// The top byte is set, so as a signed value this is negative, unlike RGB.BLACK, which is 0.
int32_t Utils::blackColor = static_cast<int32_t>(0xFF000000u);
int32_t Utils::width = 0;
int32_t Utils::height = 0;
double Utils::elapsed = 0;
double Utils::rate = 1.0;
platform::RectanglePtr Utils::bounds;
platform::PointPtr Utils::camera = platform::makePoint();
double Utils::time = 0;
double Utils::_time = 0;
double Utils::_updateTime = 0;
double Utils::_renderTime = 0;
double Utils::_gameTime = 0;
double Utils::_flashTime = 0;
rt::StringMapPtr Utils::_bitmap = rt::makeStringMap();
int32_t Utils::_seed = 0;
int32_t Utils::_getSeed = 0;
double Utils::_volume = 1.0;
double Utils::_pan = 0.0;
platform::SoundTransformPtr Utils::_soundTransform = std::make_shared<platform::SoundTransform>(1.0, 0.0);
// Pi here has 13 decimals, so these differ in the last digits from RAD_TO_DEG and DEG_TO_RAD in
// Mathematics.h; angle, angleXY and rotateAround read them on each call.
double Utils::DEG = 180 / 3.1415926535897;
double Utils::RAD = 3.1415926535897 / 180;
platform::DisplayObjectPtr Utils::stage;
// Scratch vector for anchorTo and stepTowards.
platform::PointPtr Utils::point = platform::makePoint();
platform::PointPtr Utils::point2 = platform::makePoint();
platform::PointPtr Utils::zero = platform::makePoint();
platform::RectanglePtr Utils::rect = std::make_shared<platform::Rectangle>();
platform::MatrixPtr Utils::matrix = std::make_shared<platform::Matrix>();
platform::SpritePtr Utils::sprite = std::make_shared<platform::Sprite>();

namespace {
// No null check here; every caller tests its objects first.
double getX(const ObjectPtr& o) { return o->getField("x").toFloat(); }
double getY(const ObjectPtr& o) { return o->getField("y").toFloat(); }
void setXY(const ObjectPtr& o, double x, double y) {
  o->setField("x", Value(x));
  o->setField("y", Value(y));
}
uint32_t bits(int32_t v) { return static_cast<uint32_t>(v); }
}  // namespace

namespace {
ObjectPtr objArg(rt::Args a, size_t i) { return argAt(a, i).object(); }
}  // namespace

RT_REFLECT(Utils, "com.quentyl.utils.Utils", rt::Object) {
  c.noFactory();
  c.staticField("INTEGER_MAX", &Utils::INTEGER_MAX).staticField("NUMBER_MAX_VALUE", &Utils::NUMBER_MAX_VALUE);
  c.staticField("blackColor", &Utils::blackColor)
      .staticField("width", &Utils::width)
      .staticField("height", &Utils::height);
  c.staticField("elapsed", &Utils::elapsed).staticField("rate", &Utils::rate).staticField("bounds", &Utils::bounds);
  c.staticField("camera", &Utils::camera).staticField("time", &Utils::time).staticField("_time", &Utils::_time);
  c.staticField("_updateTime", &Utils::_updateTime).staticField("_renderTime", &Utils::_renderTime);
  c.staticField("_gameTime", &Utils::_gameTime).staticField("_flashTime", &Utils::_flashTime);
  c.staticField("_bitmap", &Utils::_bitmap)
      .staticField("_seed", &Utils::_seed)
      .staticField("_getSeed", &Utils::_getSeed);
  c.staticField("_volume", &Utils::_volume).staticField("_pan", &Utils::_pan);
  // Second names for the same variables as _volume and _pan.
  c.staticField("volume", &Utils::_volume).staticField("pan", &Utils::_pan);
  c.staticField("_soundTransform", &Utils::_soundTransform)
      .staticField("DEG", &Utils::DEG)
      .staticField("RAD", &Utils::RAD);
  c.staticField("stage", &Utils::stage).staticField("point", &Utils::point).staticField("point2", &Utils::point2);
  c.staticField("zero", &Utils::zero).staticField("rect", &Utils::rect).staticField("matrix", &Utils::matrix);
  c.staticField("sprite", &Utils::sprite);

  c.staticMethod("sign", &Utils::sign).staticMethod("approach", &Utils::approach);
  // t is read by numberArg with 1 as its fallback, which yields b.
  c.rawStaticMethod("lerp", [](rt::Args a) {
    return Value(Utils::lerp(argAt(a, 0).toFloat(), argAt(a, 1).toFloat(), numberArg(a, 2, 1)));
  });
  c.staticMethod("clamp", &Utils::clamp)
      .staticMethod("scale", &Utils::scale)
      .staticMethod("scaleClamp", &Utils::scaleClamp);
  c.staticMethod("angle", &Utils::angle).staticMethod("distance", &Utils::distance);
  c.staticMethod("distanceSquared", &Utils::distanceSquared)
      .staticMethod("distanceRectPoint", &Utils::distanceRectPoint);
  c.staticMethod("distanceRects", &Utils::distanceRects).staticMethod("frames", &Utils::frames);

  c.rawStaticMethod("angleXY", [](rt::Args a) {
    // Defaults: length 1, centre (0, 0).
    Utils::angleXY(objArg(a, 0), argAt(a, 1).toFloat(), numberArg(a, 2, 1), numberArg(a, 3, 0), numberArg(a, 4, 0));
    return Value();
  });
  c.rawStaticMethod("rotateAround", [](rt::Args a) {
    // relative defaults to true.
    Utils::rotateAround(objArg(a, 0), objArg(a, 1), numberArg(a, 2, 0), flagArg(a, 3, true));
    return Value();
  });
  c.staticMethod("anchorTo", &Utils::anchorTo);
  c.rawStaticMethod("stepTowards", [](rt::Args a) {
    Utils::stepTowards(objArg(a, 0), argAt(a, 1).toFloat(), argAt(a, 2).toFloat(), numberArg(a, 3, 1));
    return Value();
  });
  c.staticMethod("clampInRect", &Utils::clampInRect);

  c.staticMethod("getColorRGB", &Utils::getColorRGB).staticMethod("getRed", &Utils::getRed);
  c.staticMethod("getGreen", &Utils::getGreen).staticMethod("getBlue", &Utils::getBlue);
  // colorLerp without t gives the target colour.
  c.rawStaticMethod("colorLerp", [](rt::Args a) {
    // Checked before toInt so that a missing t returns the target rather than converting null.
    if (argAt(a, 2).isNull()) return Value(argAt(a, 1).toInt());
    return Value(Utils::colorLerp(argAt(a, 0).toInt(), argAt(a, 1).toInt(), argAt(a, 2).toFloat()));
  });

  c.staticMethod("indexOf", &Utils::indexOf).staticMethod("contains", &Utils::contains);
  c.staticMethod("removeValueFromArray", &Utils::removeValueFromArray).staticMethod("clear", &Utils::clear);
  c.rawStaticMethod("next",
                    [](rt::Args a) { return Utils::next(argAt(a, 0).list(), argAt(a, 1), flagArg(a, 2, true)); });
  c.rawStaticMethod("prev",
                    [](rt::Args a) { return Utils::prev(argAt(a, 0).list(), argAt(a, 1), flagArg(a, 2, true)); });
  c.staticMethod("swap", &Utils::swap).staticMethod("mapContainsValue", &Utils::mapContainsValue);
  c.staticMethod("mapCount", &Utils::mapCount).staticMethod("mapToList", &Utils::mapToList);
  c.staticMethod("copyMap", &Utils::copyMap).staticMethod("toBoolean", &Utils::toBoolean);

  c.staticMethod("removeAllChildren", &Utils::removeAllChildren).staticMethod("demouse", &Utils::demouse);
  c.staticMethod("setCamera", &Utils::setCamera).staticMethod("resetCamera", &Utils::resetCamera);
  c.staticMethod("timeFlag", &Utils::timeFlag).staticMethod("set_time", &Utils::set_time);
  c.staticMethod("get_volume", &Utils::get_volume).staticMethod("get_pan", &Utils::get_pan);
  c.staticMethod("set_volume", &Utils::set_volume).staticMethod("set_pan", &Utils::set_pan);

  c.staticMethod("saveToStore", &Utils::saveToStore).staticMethod("loadFromStore", &Utils::loadFromStore);
  c.staticMethod("flushStore", &Utils::flushStore).staticMethod("saveMap", &Utils::saveMap);
  c.staticMethod("loadMap", &Utils::loadMap);
}

// Numbers and geometry.

int32_t Utils::sign(double value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

double Utils::approach(double value, double target, double amount) {
  // Never overshoots: value 3, target 10, amount 4 gives 7; value 9 gives min(13, 10) = 10.
  return value < target ? std::min(value + amount, target) : std::max(value - amount, target);
}

// t is not clamped, so t outside 0..1 extrapolates.
double Utils::lerp(double a, double b, double t) { return a + t * (b - a); }

double Utils::clamp(double value, double min, double max) {
  // Bounds may come in either order. clamp(-3, 10, 0) takes the second branch and gives 0;
  // clamp(5, 10, 0) gives 5. With min == max every value except that bound itself becomes the
  // bound.
  if (max > min) return value < min ? min : value > max ? max : value;
  return value < max ? max : value > min ? min : value;
}

double Utils::scale(double value, double min, double max, double min2, double max2) {
  // scale(5, 0, 10, 100, 200) = 150; min == max divides by zero, giving an infinity or NaN.
  return min2 + (value - min) / (max - min) * (max2 - min2);
}

double Utils::scaleClamp(double value, double min, double max, double min2, double max2) {
  // Through clamp, a reversed target range (min2 > max2) is clamped as well.
  return clamp(scale(value, min, max, min2, max2), min2, max2);
}

double Utils::angle(double x1, double y1, double x2, double y2) {
  // atan2 gives -180..180, and negatives are shifted up: (0,0) to (0,-1) gives -90, then 270.
  double a = std::atan2(y2 - y1, x2 - x1) * DEG;
  return a < 0 ? a + 360 : a;
}

double Utils::distance(double x1, double y1, double x2, double y2) {
  return std::sqrt(distanceSquared(x1, y1, x2, y2));
}

double Utils::distanceSquared(double x1, double y1, double x2, double y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double Utils::distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh) {
  // Inside the horizontal span only the vertical gap counts; inside both spans the distance is 0.
  if (px >= rx && px <= rx + rw) {
    if (py >= ry && py <= ry + rh) return 0;
    return py > ry ? py - (ry + rh) : ry - py;
  }
  if (py >= ry && py <= ry + rh) return px > rx ? px - (rx + rw) : rx - px;
  // Otherwise the nearest corner is used: rect (0,0,10,10) and point (15,20) measure to (10,10),
  // giving sqrt(25 + 100) ≈ 11.18.
  return distance(px, py, px > rx ? rx + rw : rx, py > ry ? ry + rh : ry);
}

double Utils::distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2) {
  // Strict comparisons: rects spanning x 0..10 and 10..20 do not overlap in x, and with y
  // overlapping the gap formula gives 10 - 10 = 0.
  bool xOverlap = x2 + w2 > x1 && x2 < x1 + w1;
  bool yOverlap = y2 + h2 > y1 && y2 < y1 + h1;
  if (xOverlap) {
    if (yOverlap) return 0;
    return y1 > y2 ? y1 - (y2 + h2) : y2 - (y1 + h1);
  }
  if (yOverlap) return x1 > x2 ? x1 - (x2 + w2) : x2 - (x1 + w1);
  // dx or dy can be negative here, which the squaring absorbs.
  double dx = x2 < x1 ? (x2 + w2) - x1 : x2 - (x1 + w1);
  double dy = y2 < y1 ? (y2 + h2) - y1 : y2 - (y1 + h1);
  return std::sqrt(dx * dx + dy * dy);
}

// A negative skip would give a step of zero or less and a list that never ends; it
// counts as 0. The walk runs in 64 bits so that it cannot wrap past the end.
ListPtr Utils::frames(int32_t from, int32_t to, int32_t skip) {
  int64_t step = std::max<int64_t>(int64_t{skip} + 1, 1);
  auto out = std::make_shared<rt::List>();
  if (from < to) {
    // Both ends are inclusive: frames(0, 10, 2) steps by 3 and gives 0, 3, 6, 9; from == to goes
    // to the else branch and gives just that value.
    for (int64_t v = from; v <= to; v += step) out->push(Value(static_cast<int32_t>(v)));
  } else {
    // frames(5, 1, 0) gives 5, 4, 3, 2, 1.
    for (int64_t v = from; v >= to; v -= step) out->push(Value(static_cast<int32_t>(v)));
  }
  return out;
}

// Objects.

void Utils::angleXY(const ObjectPtr& object, double angle, double length, double x, double y) {
  if (!object) return;
  // angle is in degrees; x and y are the centre the point is placed around.
  setXY(object, std::cos(angle * RAD) * length + x, std::sin(angle * RAD) * length + y);
}

void Utils::rotateAround(const ObjectPtr& object, const ObjectPtr& anchor, double angle, bool relative) {
  if (!object || !anchor) return;
  double ax = getX(anchor), ay = getY(anchor), ox = getX(object), oy = getY(object);
  // When relative, angle adds to the object's current bearing from the anchor, so 90 turns it a
  // quarter turn; otherwise it sets the bearing outright. The radius stays the current distance
  // either way.
  if (relative) angle += Utils::angle(ax, ay, ox, oy);
  double r = distance(ax, ay, ox, oy);
  setXY(object, ax + std::cos(angle * RAD) * r, ay + std::sin(angle * RAD) * r);
}

void Utils::anchorTo(const ObjectPtr& object, const ObjectPtr& anchor, double distance) {
  if (!object || !anchor) return;
  double ax = getX(anchor), ay = getY(anchor);
  point->setTo(getX(object) - ax, getY(object) - ay);
  // Only an object farther than distance from the anchor is moved; closer ones keep their place.
  if (point->length() > distance) point->normalize(distance);
  setXY(object, ax + point->x, ay + point->y);
}

void Utils::stepTowards(const ObjectPtr& object, double x, double y, double distance) {
  if (!object) return;
  double ox = getX(object), oy = getY(object);
  point->setTo(x - ox, y - oy);
  // Within reach the object lands exactly on the target, so it cannot overshoot, and a zero-length
  // vector is never normalized.
  if (point->length() <= distance) {
    setXY(object, x, y);
    return;
  }
  point->normalize(distance);
  setXY(object, ox + point->x, oy + point->y);
}

void Utils::clampInRect(const ObjectPtr& object, double x, double y, double width, double height, double padding) {
  if (!object) return;
  // Through Utils::clamp, padding beyond half the size reverses the bounds: x = 0, width 10,
  // padding 6 gives 6 and 4, so 8 becomes 6 and 5 stays 5.
  object->setField("x", Value(clamp(getX(object), x + padding, x + width - padding)));
  object->setField("y", Value(clamp(getY(object), y + padding, y + height - padding)));
}

// Colours.

int32_t Utils::getColorRGB(int32_t red, int32_t green, int32_t blue) {
  // Nothing is masked, so a channel above 255 spills over: getColorRGB(0, 256, 0) gives 0x010000.
  return static_cast<int32_t>(bits(red) << 16 | bits(green) << 8 | bits(blue));
}

int32_t Utils::getRed(int32_t color) { return static_cast<int32_t>(bits(color) >> 16 & 0xFF); }
int32_t Utils::getGreen(int32_t color) { return static_cast<int32_t>(bits(color) >> 8 & 0xFF); }
int32_t Utils::getBlue(int32_t color) { return static_cast<int32_t>(bits(color) & 0xFF); }

int32_t Utils::colorLerp(int32_t from, int32_t to, double t) {
  // Between the two ends all four bytes, alpha included, are blended separately.
  if (t <= 0) return from;
  if (t >= 1) return to;
  uint32_t out = 0;
  for (int shift : {24, 16, 8, 0}) {
    int32_t f = static_cast<int32_t>(bits(from) >> shift & 0xFF);
    int32_t g = static_cast<int32_t>(bits(to) >> shift & 0xFF);
    // 0 to 255 at t = 0.5 gives 0 + trunc(127.5) = 127, while 255 to 0 gives 255 + trunc(-127.5) =
    // 128.
    int32_t c = f + rt::truncToInt(t * (g - f));  // truncated towards 0; NaN adds nothing
    out |= (bits(c) & 0xFF) << shift;
  }
  return static_cast<int32_t>(out);
}

// Lists and maps.

int32_t Utils::indexOf(const ListPtr& list, const Value& value) {
  if (!list) return -1;
  // Matches by Value::equals and returns the first match; -1 for a null list or no match.
  for (size_t i = 0; i < list->items.size(); ++i)
    if (list->items[i].equals(value)) return static_cast<int32_t>(i);
  return -1;
}

bool Utils::contains(const ListPtr& list, const Value& value) {
  if (!list) return false;
  // Scans from the end; the result is the same as indexOf(...) >= 0.
  for (size_t i = list->items.size(); i-- > 0;)
    if (list->items[i].equals(value)) return true;
  return false;
}

void Utils::removeValueFromArray(const ListPtr& list, const Value& value) {
  if (!list) return;
  // Walking backwards keeps indexes not yet visited valid after each splice, so every match is
  // removed.
  for (int32_t i = list->length() - 1; i >= 0; --i)
    if (list->get(i).equals(value)) list->splice(i, 1);
}

void Utils::clear(const ListPtr& list) {
  // Empties the list in place, so everything holding it sees it empty.
  if (list) list->splice(0, list->length());
}

// An empty list has no item after or before anything: null, where taking the index
// modulo the length would divide by zero.
Value Utils::next(const ListPtr& list, const Value& current, bool loop) {
  if (!list || list->empty()) return Value();
  int32_t i = indexOf(list, current), n = list->length();
  // An absent current gives index -1, so both modes return the first item; past the last item a
  // loop wraps to the first, while without loop the last item is repeated.
  return list->get(loop ? (i + 1) % n : std::min(i + 1, n - 1));
}

Value Utils::prev(const ListPtr& list, const Value& current, bool loop) {
  if (!list || list->empty()) return Value();
  int32_t i = indexOf(list, current), n = list->length();
  // An absent current gives index -1: with looping and 4 items (-1 + 3) % 4 = 2, the second to
  // last; without looping, index 0.
  return list->get(loop ? (i + n - 1) % n : std::max(i - 1, 0));
}

// Any current not equal to a, null included, gives a.
Value Utils::swap(const Value& current, const Value& a, const Value& b) { return current.equals(a) ? b : a; }

namespace {
// Calls f on every value of a map of any key kind until it returns true.
template <class F>
bool anyValue(const Value& map, F f) {
  // Stops at the first true from f and reports it.
  auto walk = [&](const auto& m) {
    for (auto& [k, v] : *m)
      if (f(k, v)) return true;
    return false;
  };
  // String, int and object maps are tried in that order; any other value gives false without
  // calling f.
  if (auto m = map.stringMap()) return walk(m);
  if (auto m = map.intMap()) return walk(m);
  if (auto m = map.objectMap()) return walk(m);
  return false;
}
}  // namespace

bool Utils::mapContainsValue(const Value& map, const Value& value) {
  return anyValue(map, [&](const auto&, const Value& v) { return v.equals(value); });
}

int32_t Utils::mapCount(const Value& map) {
  int32_t n = 0;
  // f always returns false, so every entry is visited.
  anyValue(map, [&](const auto&, const Value&) {
    ++n;
    return false;
  });
  return n;
}

ListPtr Utils::mapToList(const Value& map, const std::string& kind) {
  auto out = std::make_shared<rt::List>();
  // Any kind other than "keys" lists the values.
  bool keys = kind == "keys";
  anyValue(map, [&](const auto& k, const Value& v) {
    out->push(keys ? Value(k) : v);
    return false;
  });
  return out;
}

rt::StringMapPtr Utils::copyMap(const rt::StringMapPtr& map) {
  // A null map gives a new empty map.
  auto out = rt::makeStringMap();
  if (map)
    for (auto& [k, v] : *map) out->set(k, v);
  return out;
}

// Only the exact string "true" counts; "TRUE", booleans and numbers give false.
bool Utils::toBoolean(const Value& text) { return text.isString() && text.str() == "true"; }

// Display tree.

void Utils::removeAllChildren(const platform::DisplayObjectContainerPtr& container) {
  if (!container) return;
  // Always takes child 0, and nested containers are emptied depth first before being detached.
  while (container->numChildren() > 0) {
    platform::DisplayObjectPtr child = container->getChildAt(0);
    // A child that is not a container casts to null, and the recursive call returns at once.
    removeAllChildren(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child));
    container->removeChild(child);
  }
}

void Utils::demouse(const platform::DisplayObjectContainerPtr& container) {
  if (!container) return;
  for (int32_t i = 0; i < container->numChildren(); ++i) {
    // Recurses through child containers the same way; other children cast to null and are skipped.
    demouse(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(container->getChildAt(i)));
    container->setMouseChildren(false);
    container->setMouseEnabled(false);
  }
}

// Camera, stopwatch and sound.

void Utils::setCamera(double x, double y) { camera->setTo(x, y); }

void Utils::resetCamera() { camera->setTo(0, 0); }

double Utils::timeFlag() {
  // Returns the time since the previous timeFlag or set_time, in Clock::stamp's units; the first
  // call measures from _time's starting 0.
  double now = platform::Clock::stamp();
  double since = now - _time;
  _time = now;
  return since;
}

double Utils::set_time(double value) { return _time = value; }

double Utils::set_volume(double value) {
  // Negative values become 0; there is no upper bound.
  if (value < 0) value = 0;
  // The transform is written only on a change, and the stored value is returned either way.
  if (value != _volume) {
    _volume = value;
    _soundTransform->volume = value;
  }
  return _volume;
}

double Utils::set_pan(double value) {
  // Pan is held to -1..1, so 3 becomes 1.
  value = std::clamp(value, -1.0, 1.0);
  if (value != _pan) {
    _pan = value;
    _soundTransform->pan = value;
  }
  return _pan;
}

}  // namespace com::quentyl::utils
