#pragma once
// An on-screen joystick for touch screens (and the mouse): a ring and a knob image on
// the engine's root. While a touch (or the mouse button) holds it, the knob follows the
// pointer within the ring and the joystick reports how far (0 to 1) and in which
// direction (degrees, y downwards: right 360, below 90, left 180, above 270) it is
// pushed. A fixed joystick stays where it was placed; a show-where-pressed joystick
// moves its ring to a press inside its touch region. Joysticks are kept by id and
// reached through the statics; positions given to them are scene pixels, positions
// kept are the root's (scene pixels times Engine.SCALE). Only a press that hits a
// joystick presses it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::models {

class Joystick : public platform::Sprite {
  RT_OBJECT(Joystick)
 public:
  static constexpr int32_t fixedCenter = 0;
  static constexpr int32_t showWherePressed = 1;
  // Id -> joystick; made by the first start (and again after a stop).
  static inline rt::IntMapPtr joystickMap;
  static inline int32_t viewOffsetX = 0, viewOffsetY = 0;
  static inline bool initialized = false;

  Joystick() = default;
  ~Joystick() override;

  // Listens to the stage's touch events when the platform has touch, else to its mouse
  // events. The first start since the program began or since a stop makes the table
  // anew and takes the view offset from the engine.
  virtual void start();
  // Stops listening; the next start makes a new, empty table.
  virtual void stop();
  virtual void onTouchBegin(const platform::EventPtr& event);
  virtual void onTouchMove(const platform::EventPtr& event);
  virtual void onTouchEnd(const platform::EventPtr& event);
  virtual void onMouseDown(const platform::EventPtr& event);
  virtual void onMouseMove(const platform::EventPtr& event);
  virtual void onMouseUp(const platform::EventPtr& event);
  // The common handlers: stage position and the touch's id (0 for the mouse).
  virtual void onBegin(double stageX, double stageY, int32_t touchID);
  virtual void onMove(double stageX, double stageY, int32_t touchID);
  virtual void onEnd(double stageX, double stageY, int32_t touchID);

  // ---- Statics (each does nothing, or answers 0 or false, for an id without one) ----
  // A new joystick (replacing one of the same id) at (x, y); a show-where-pressed one
  // reacts to presses in the region given.
  static void addJoystick(int32_t id, double x, double y, int32_t type = fixedCenter, double regionX = 0,
                          double regionY = 0, double regionWidth = 0, double regionHeight = 0, bool hide = false);
  static void removeJoystick(int32_t id);
  static void alwaysHideRJ(int32_t id);
  // The image "assets/data/<name>" with the suffix of the drawing scale as the ring
  // (outer) or the knob; the ring's radius is half its width, the knob can move up to
  // half the knob's width less than that.
  static void setJoystickImage(int32_t id, bool outer, const std::string& imageName);
  // Applied at once when it is the released alpha.
  static void setJoystickAlpha(int32_t id, bool outer = true, double alpha = 1.0, bool whenReleased = true);
  static void setJoystickCenter(int32_t id, double x, double y);
  static double getJoystickCenter(int32_t id, bool xWanted = true);
  static void setJoystickRadius(int32_t id, double radius, bool outer = true);
  static double getJoystickRadius(int32_t id, bool innerWanted = true);
  static double getJoystickDisDir(int32_t id, bool distanceWanted = true);
  static bool isJoystickPressed(int32_t id);
  // Sets the direction reported after release, and the current one.
  static void setDefaultDirection(int32_t id, double direction);
  static void setTouchRegionForRJ(int32_t id, double x = 0, double y = 0, double width = 0, double height = 0);
  // 1: the region's x, 2: its y (root coordinates without the view offset), 3: its
  // width, anything else: its height (scene pixels); 0 unless show-where-pressed.
  static double getTouchRegionPropertyForRJ(int32_t id, int32_t property);
  static std::shared_ptr<Joystick> get(int32_t id);

  platform::PointPtr center;
  double outerRadius = 0;
  double innerRadius = 0;
  platform::RectanglePtr joystickBounds;
  int32_t joystickTouchID = -1;
  int32_t id = 0;
  double joystickDistance = 0;
  double joystickDirection = 0;
  double joystickDefaultDirection = 0;
  int32_t joystickType = fixedCenter;
  bool hideWhenReleased = false;
  platform::BitmapPtr outerImage;
  platform::BitmapPtr innerImage;
  double outerAlphaWhenReleased = 1.0, outerAlphaWhenPressed = 1.0;
  double innerAlphaWhenReleased = 1.0, innerAlphaWhenPressed = 1.0;
  bool isPressed = false;

 private:
  void centreOn(const platform::BitmapPtr& image) const;
  void setAlphas(bool pressed);
  void setImagesVisible(bool visible);
  // Puts the knob toward the pointer, at most outer - inner radius from the centre;
  // returns the distance placed.
  double placeKnob(double px, double py, double dist, double angle);
  void stopListening();

  struct Listening {
    std::weak_ptr<platform::EventDispatcher> target;
    std::string type;
    rt::FunctionPtr fn;
  };
  std::vector<Listening> listening_;
};

using JoystickPtr = std::shared_ptr<Joystick>;

}  // namespace com::quentyl::models
