#pragma once
// Static helpers shared by the engine and the game scripts: arithmetic on numbers,
// points and rectangles; moving any object that has `x` and `y` fields; colour channel
// arithmetic; searching and editing lists and maps; a camera point, a stopwatch, a
// global sound volume and pan; scratch geometry; and reading and writing save stores.
// Every static value can be read by name and every function called by name.

#include <memory>
#include <string>

#include "platform/SaveStore.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/media/SoundTransform.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class Utils : public rt::Object {
  RT_OBJECT(Utils)
 public:
  static int32_t INTEGER_MAX;
  static double NUMBER_MAX_VALUE;
  static int32_t blackColor;
  static int32_t width, height;
  static double elapsed;
  static double rate;
  static platform::RectanglePtr bounds;
  static platform::PointPtr camera;
  static double time;
  static double _time;  // the stopwatch reference of timeFlag
  static double _updateTime, _renderTime, _gameTime, _flashTime;
  static rt::StringMapPtr _bitmap;
  static int32_t _seed, _getSeed;
  static double _volume;
  static double _pan;
  static platform::SoundTransformPtr _soundTransform;
  static double DEG;  // degrees per radian, from the constant 3.1415926535897
  static double RAD;  // radians per degree, from the same constant
  static platform::DisplayObjectPtr stage;
  static platform::PointPtr point, point2, zero;  // scratch points
  static platform::RectanglePtr rect;             // scratch rectangle
  static platform::MatrixPtr matrix;              // scratch matrix
  static platform::SpritePtr sprite;              // scratch display object

  // Numbers and geometry.
  static int32_t sign(double value);
  static double approach(double value, double target, double amount);
  static double lerp(double a, double b, double t = 1);
  static double clamp(double value, double min, double max);  // bounds in either order
  static double scale(double value, double min, double max, double min2, double max2);
  static double scaleClamp(double value, double min, double max, double min2, double max2);
  static double angle(double x1, double y1, double x2, double y2);  // degrees in [0, 360)
  static double distance(double x1, double y1, double x2 = 0, double y2 = 0);
  static double distanceSquared(double x1, double y1, double x2 = 0, double y2 = 0);
  static double distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh);
  static double distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2);
  static rt::ListPtr frames(int32_t from, int32_t to, int32_t skip = 0);

  // Objects with `x` and `y` fields, read and written by name; a null object is left alone.
  static void angleXY(const rt::ObjectPtr& object, double angle, double length = 1, double x = 0, double y = 0);
  static void rotateAround(const rt::ObjectPtr& object, const rt::ObjectPtr& anchor, double angle = 0,
                           bool relative = true);
  static void anchorTo(const rt::ObjectPtr& object, const rt::ObjectPtr& anchor, double distance = 0);
  static void stepTowards(const rt::ObjectPtr& object, double x, double y, double distance = 1);
  static void clampInRect(const rt::ObjectPtr& object, double x, double y, double width, double height,
                          double padding = 0);

  // Colours as 0xAARRGGBB.
  static int32_t getColorRGB(int32_t red, int32_t green, int32_t blue);
  static int32_t getRed(int32_t color);
  static int32_t getGreen(int32_t color);
  static int32_t getBlue(int32_t color);
  static int32_t colorLerp(int32_t from, int32_t to, double t = 1);

  // Lists and maps; "equal" is the runtime's value comparison. A null list is empty.
  static int32_t indexOf(const rt::ListPtr& list, const rt::Value& value);
  static bool contains(const rt::ListPtr& list, const rt::Value& value);
  static void removeValueFromArray(const rt::ListPtr& list, const rt::Value& value);
  static void clear(const rt::ListPtr& list);
  static rt::Value next(const rt::ListPtr& list, const rt::Value& current, bool loop = true);
  static rt::Value prev(const rt::ListPtr& list, const rt::Value& current, bool loop = true);
  static rt::Value swap(const rt::Value& current, const rt::Value& a, const rt::Value& b);
  static bool mapContainsValue(const rt::Value& map, const rt::Value& value);  // any kind of map
  static int32_t mapCount(const rt::Value& map);
  static rt::ListPtr mapToList(const rt::Value& map, const std::string& kind);
  static rt::StringMapPtr copyMap(const rt::StringMapPtr& map);
  static bool toBoolean(const rt::Value& text);

  // Display tree. removeAllChildren empties nested containers first; demouse switches
  // off mouse handling in a container (for itself and its children) once per child,
  // so a container without children is left as it is.
  static void removeAllChildren(const platform::DisplayObjectContainerPtr& container);
  static void demouse(const platform::DisplayObjectContainerPtr& container);

  // Camera, stopwatch and sound.
  static void setCamera(double x = 0, double y = 0);
  static void resetCamera();
  static double timeFlag();
  static double set_time(double value);
  static double get_volume() { return _volume; }
  static double get_pan() { return _pan; }
  static double set_volume(double value);
  static double set_pan(double value);

  // Save stores.
  static void saveToStore(const platform::SaveStorePtr& store, const std::string& name, const rt::Value& value);
  static rt::Value loadFromStore(const platform::SaveStorePtr& store, const std::string& name);
  static void flushStore(const platform::SaveStorePtr& store, const rt::FunctionPtr& onComplete);
  static void saveMap(const rt::StringMapPtr& map, const std::string& fileName, const rt::FunctionPtr& onComplete);
  static void loadMap(const rt::StringMapPtr& map, const std::string& fileName, const rt::FunctionPtr& onComplete);
};

}  // namespace com::quentyl::utils
