/*
 * Implements the on-screen joysticks. addJoystick builds one, starts its stage listeners, loads
 * ring and knob images onto the engine root and files it in the static id table, where the other
 * statics look it up. Touch or mouse events reach the joystick through weakly held listeners and
 * are reduced to a stage position and a touch id. onBegin, onMove and onEnd then claim, track and
 * release one touch per joystick. placeKnob clamps the knob to its travel and returns the distance
 * behind the 0 to 1 reading; the angle becomes the direction.
 */
#include "engine/models/Joystick.h"

#include <cmath>

#include "engine/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/system/Multitouch.h"
#include "runtime/Arguments.h"

namespace com::quentyl::models {

namespace {

// The divisor the directions are reckoned with.
constexpr double kPi = 3.1415926535;

// Treats a zero screen scale as 1, so the stage-to-view division in the handlers never divides by
// zero.
double scaleOr1(double s) { return s == 0 ? 1 : s; }

// Null when no engine exists yet; setJoystickImage then leaves the new image unattached.
platform::DisplayObjectContainerPtr root() { return Engine::engine ? Engine::engine->root : nullptr; }

// Detaching only an image that has a parent lets callers pass a null or never-attached image.
void removeFromRoot(const platform::DisplayObjectPtr& image) {
  if (image && image->parent()) image->parentPtr()->removeChild(image);
}

// Picks the asset suffix from Engine::SCALE; any scale other than 1, 1.5 or 2 (3, for example)
// falls through to the @4x image.
std::string suffixForScale() {
  if (Engine::SCALE == 1) return ".png";
  if (Engine::SCALE == 1.5) return "@1.5x.png";
  if (Engine::SCALE == 2) return "@2x.png";
  return "@4x.png";
}

}  // namespace

Joystick::~Joystick() { stopListening(); }

// The first branch runs only while the static flag is clear, so every joystick added later shares
// the same table and offset; each call still registers a fresh set of listeners for this instance.
void Joystick::start() {
  if (!initialized) {
    initialized = true;
    joystickMap = rt::makeIntMap();
    viewOffsetX = Engine::screenOffsetX;
    viewOffsetY = Engine::screenOffsetY;
  }
  auto stage = Engine::stage;
  if (!stage) return;
  // A weak pointer keeps the stage's listeners from holding the joystick alive; once it is gone
  // the handler does nothing.
  std::weak_ptr<Joystick> self = std::static_pointer_cast<Joystick>(shared_from_this());
  auto listen = [&](const char* type, void (Joystick::*handler)(const platform::EventPtr&)) {
    auto fn = rt::makeFunction([self, handler](rt::Args a) {
      // A call without arguments reaches the handler as a null event, which the as<> casts turn
      // into a no-op.
      if (auto j = self.lock()) ((*j).*handler)(a.empty() ? nullptr : a[0].as<platform::Event>());
      return rt::Value();
    });
    stage->addEventListener(type, fn);
    // Each listener is recorded with its target so stopListening can remove exactly these
    // functions later.
    listening_.push_back({stage, type, fn});
  };
  if (platform::Multitouch::supportsTouchEvents()) {
    listen(platform::TouchEvent::TOUCH_BEGIN, &Joystick::onTouchBegin);
    listen(platform::TouchEvent::TOUCH_END, &Joystick::onTouchEnd);
    listen(platform::TouchEvent::TOUCH_MOVE, &Joystick::onTouchMove);
    platform::Multitouch::setInputMode(platform::MultitouchInputMode::TouchPoint);
  } else {
    // Without touch support the mouse drives the joystick, always as touch id 0.
    listen(platform::MouseEvent::MOUSE_DOWN, &Joystick::onMouseDown);
    listen(platform::MouseEvent::MOUSE_UP, &Joystick::onMouseUp);
    listen(platform::MouseEvent::MOUSE_MOVE, &Joystick::onMouseMove);
  }
}

void Joystick::stop() {
  // Clearing the flag makes the next start create a new joystick table and reread the engine's
  // screen offsets.
  stopListening();
  initialized = false;
}

void Joystick::stopListening() {
  // A target already destroyed is skipped; the list is emptied either way.
  for (auto& l : listening_)
    if (auto target = l.target.lock()) target->removeEventListener(l.type, l.fn);
  listening_.clear();
}

namespace {
// Null for an event of another class, which the handlers below treat as nothing to do.
template <class E>
std::shared_ptr<E> as(const platform::EventPtr& e) {
  return std::dynamic_pointer_cast<E>(e);
}
}  // namespace

void Joystick::onTouchBegin(const platform::EventPtr& e) {
  if (auto t = as<platform::TouchEvent>(e)) onBegin(t->stageX, t->stageY, t->touchPointID);
}
void Joystick::onTouchMove(const platform::EventPtr& e) {
  if (auto t = as<platform::TouchEvent>(e)) onMove(t->stageX, t->stageY, t->touchPointID);
}
void Joystick::onTouchEnd(const platform::EventPtr& e) {
  if (auto t = as<platform::TouchEvent>(e)) onEnd(t->stageX, t->stageY, t->touchPointID);
}
void Joystick::onMouseDown(const platform::EventPtr& e) {
  if (auto m = as<platform::MouseEvent>(e)) onBegin(m->stageX, m->stageY, 0);
}
void Joystick::onMouseMove(const platform::EventPtr& e) {
  if (auto m = as<platform::MouseEvent>(e)) onMove(m->stageX, m->stageY, 0);
}
void Joystick::onMouseUp(const platform::EventPtr& e) {
  if (auto m = as<platform::MouseEvent>(e)) onEnd(m->stageX, m->stageY, 0);
}

void Joystick::onBegin(double stageX, double stageY, int32_t touchID) {
  // A joystick already held by another touch ignores new presses, so only one touch drives it at a
  // time.
  if (joystickTouchID != -1 || !center) return;
  // These px, py still include the view offset, which is why the centre is compared with the
  // offset added and the bounds were stored with it.
  const double px = stageX / scaleOr1(Engine::screenScaleX), py = stageY / scaleOr1(Engine::screenScaleY);
  if (joystickType == fixedCenter) {
    // The vector runs from pointer to centre, so atan2 gives the angle opposite the push, and
    // adding 180 degrees below turns it round; a pointer directly right of the centre gives dx <
    // 0, dy = 0, angle pi, direction 360.
    const double dx = viewOffsetX + center->x - px, dy = viewOffsetY + center->y - py;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // A press outside the full ring radius, not just the knob's travel, is ignored by this
    // joystick.
    if (dist > outerRadius) return;
    const double angle = std::atan2(dy, dx);
    setAlphas(true);
    isPressed = true;
    const double placed = placeKnob(px, py, dist, angle);
    joystickTouchID = touchID;
    // Example: a ring 200 wide and a knob 60 wide give outerRadius 100, innerRadius 70 and travel
    // 30; a press 15 px from the centre reads 0.5, and one 50 px away is clamped to 30 and reads
    // 1.
    joystickDistance = placed / (outerRadius - innerRadius);
    joystickDirection = angle * 180 / kPi + 180;
  } else if (joystickType == showWherePressed) {
    // Without a region a show-where-pressed joystick can never be pressed; addJoystick or
    // setTouchRegionForRJ supplies it.
    if (!joystickBounds) return;
    auto& b = *joystickBounds;
    // The region's edges count as inside.
    if (px < b.x || px > b.x + b.width || py < b.y || py > b.y + b.height) return;
    setAlphas(true);
    isPressed = true;
    // The ring moves to the press, so the knob starts centred and distance and direction keep
    // their values until the first move.
    center->x = px - viewOffsetX;
    center->y = py - viewOffsetY;
    centreOn(outerImage);
    centreOn(innerImage);
    if (hideWhenReleased) setImagesVisible(true);
    joystickTouchID = touchID;
  }
}

void Joystick::onMove(double stageX, double stageY, int32_t touchID) {
  // Moves of other touches, or any move while released, are ignored; with the mouse this also
  // drops moves without the button held, since the down handler must first claim id 0.
  if (touchID != joystickTouchID || joystickTouchID == -1 || !center) return;
  const double px = stageX / scaleOr1(Engine::screenScaleX), py = stageY / scaleOr1(Engine::screenScaleY);
  const double dx = viewOffsetX + center->x - px, dy = viewOffsetY + center->y - py;
  const double angle = std::atan2(dy, dx);
  // Unlike onBegin there is no ring-radius test here, so a drag past the ring keeps the joystick
  // with the knob at full travel.
  const double placed = placeKnob(px, py, std::sqrt(dx * dx + dy * dy), angle);
  joystickDistance = placed / (outerRadius - innerRadius);
  joystickDirection = angle * 180 / kPi + 180;
}

void Joystick::onEnd(double, double, int32_t touchID) {
  // Only the touch that claimed the joystick can release it.
  if (touchID != joystickTouchID || joystickTouchID == -1) return;
  joystickTouchID = -1;
  isPressed = false;
  setAlphas(false);
  // For a ring image 2 * outerRadius wide, as setJoystickImage makes it, this puts the centre back
  // at the ring's middle, wherever a press moved it.
  if (outerImage && center) {
    center->x = outerImage->x() + outerRadius;
    center->y = outerImage->y() + outerRadius;
  }
  centreOn(innerImage);
  if (hideWhenReleased) setImagesVisible(false);
  joystickDistance = 0;
  // A released joystick reports distance 0 and the default direction, not the last one pushed.
  joystickDirection = joystickDefaultDirection;
}

double Joystick::placeKnob(double px, double py, double dist, double angle) {
  // Travel r is the gap between the ring and knob radii; the knob's top-left is shifted by half
  // its size so its middle lands on the target.
  const double r = outerRadius - innerRadius;
  const double w = innerImage ? innerImage->width() : 0, h = innerImage ? innerImage->height() : 0;
  // Because the angle points from pointer to centre, subtracting its cosine and sine times r moves
  // the knob from the centre toward the pointer, onto the edge of its travel.
  if (dist > r) {
    if (innerImage) {
      innerImage->setX(center->x - std::cos(angle) * r - w * 0.5);
      innerImage->setY(center->y - std::sin(angle) * r - h * 0.5);
    }
    return r;
  }
  if (innerImage) {
    // Within the travel the knob follows the pointer exactly; the view offset is removed because
    // the images live in root coordinates.
    innerImage->setX(px - viewOffsetX - w * 0.5);
    innerImage->setY(py - viewOffsetY - h * 0.5);
  }
  return dist;
}

// Images are positioned by their top-left corner, hence the half-size shift; does nothing until
// both image and centre exist.
void Joystick::centreOn(const platform::BitmapPtr& image) const {
  if (!image || !center) return;
  image->setX(center->x - image->width() * 0.5);
  image->setY(center->y - image->height() * 0.5);
}

void Joystick::setAlphas(bool pressed) {
  if (outerImage) outerImage->setAlpha(pressed ? outerAlphaWhenPressed : outerAlphaWhenReleased);
  if (innerImage) innerImage->setAlpha(pressed ? innerAlphaWhenPressed : innerAlphaWhenReleased);
}

void Joystick::setImagesVisible(bool visible) {
  if (outerImage) outerImage->setVisible(visible);
  if (innerImage) innerImage->setVisible(visible);
}

// ---- Statics ----

std::shared_ptr<Joystick> Joystick::get(int32_t id) {
  // Null before the first start has made the table, as well as for an unknown id.
  return joystickMap ? joystickMap->get(id).as<Joystick>() : nullptr;
}

void Joystick::addJoystick(int32_t id, double x, double y, int32_t type, double rx, double ry, double rw, double rh,
                           bool hide) {
  // Replacing an id first detaches the old joystick's images and listeners.
  if (joystickMap && joystickMap->exists(id)) removeJoystick(id);
  auto j = std::make_shared<Joystick>();
  // start runs before the table is used below, since the first start is what creates joystickMap.
  j->start();
  j->joystickDistance = j->joystickDirection = j->joystickDefaultDirection = 0;
  j->joystickType = type;
  j->id = id;
  j->joystickTouchID = -1;
  // Scene pixels are scaled to root pixels here; getJoystickCenter divides back.
  j->center = std::make_shared<platform::Point>(x * Engine::SCALE, y * Engine::SCALE);
  // The joystick must be in the table before setJoystickImage, which finds it by id; the ring
  // loads before the knob because the knob's radius is taken from the ring's.
  joystickMap->set(id, rt::Value(j));
  setJoystickImage(id, true, "outer-joystick");
  setJoystickImage(id, false, "inner-joystick");
  // These alphas are not applied to the images here; they take effect at the next press or
  // release.
  j->outerAlphaWhenReleased = j->outerAlphaWhenPressed = j->innerAlphaWhenReleased = j->innerAlphaWhenPressed = 1.0;
  if (type == showWherePressed)
    j->joystickBounds = std::make_shared<platform::Rectangle>(
        rx * Engine::SCALE + viewOffsetX, ry * Engine::SCALE + viewOffsetY, rw * Engine::SCALE, rh * Engine::SCALE);
  // Hiding at creation also sets hideWhenReleased, so the images show only while pressed.
  if (hide) {
    j->hideWhenReleased = true;
    j->setImagesVisible(false);
  }
}

void Joystick::removeJoystick(int32_t id) {
  auto j = get(id);
  if (!j) return;
  joystickMap->remove(id);
  removeFromRoot(j->outerImage);
  removeFromRoot(j->innerImage);
  // A joystick no operation can reach any more stops following the pointer.
  j->stopListening();
}

void Joystick::alwaysHideRJ(int32_t id) {
  if (auto j = get(id)) {
    j->hideWhenReleased = true;
    j->setImagesVisible(false);
  }
}

void Joystick::setJoystickImage(int32_t id, bool outer, const std::string& imageName) {
  auto j = get(id);
  if (!j) return;
  auto image = std::make_shared<platform::Bitmap>(
      platform::Assets::getBitmapData("assets/data/" + imageName + suffixForScale()));
  // Any previous image in that slot leaves the root before its replacement is attached.
  removeFromRoot(outer ? j->outerImage : j->innerImage);
  (outer ? j->outerImage : j->innerImage) = image;
  j->centreOn(image);
  if (auto r = root()) r->addChild(image);
  // Radii come from image widths in root pixels and overwrite any set by setJoystickRadius;
  // reloading only the ring leaves innerRadius reckoned from the old ring.
  if (outer)
    j->outerRadius = image->width() * 0.5;
  else
    j->innerRadius = j->outerRadius - image->width() * 0.5;
}

void Joystick::setJoystickAlpha(int32_t id, bool outer, double alpha, bool whenReleased) {
  auto j = get(id);
  if (!j) return;
  // The released alpha is applied at once; a pressed alpha waits for setAlphas on the next press.
  if (whenReleased) {
    (outer ? j->outerAlphaWhenReleased : j->innerAlphaWhenReleased) = alpha;
    if (auto& image = outer ? j->outerImage : j->innerImage) image->setAlpha(alpha);
  } else {
    (outer ? j->outerAlphaWhenPressed : j->innerAlphaWhenPressed) = alpha;
  }
}

void Joystick::setJoystickCenter(int32_t id, double x, double y) {
  auto j = get(id);
  if (!j) return;
  // Both images are re-centred at once; a later release recomputes the centre from the ring image.
  j->center = std::make_shared<platform::Point>(x * Engine::SCALE, y * Engine::SCALE);
  j->centreOn(j->outerImage);
  j->centreOn(j->innerImage);
}

double Joystick::getJoystickCenter(int32_t id, bool xWanted) {
  auto j = get(id);
  if (!j || !j->center) return 0;
  // Returns scene pixels; a centre stored at 300 with SCALE 2 reads 150.
  return (xWanted ? j->center->x : j->center->y) / Engine::SCALE;
}

// The radius is stored in root pixels and changes the travel, and with it the distance scale, but
// not the images.
void Joystick::setJoystickRadius(int32_t id, double radius, bool outer) {
  auto j = get(id);
  if (!j) return;
  (outer ? j->outerRadius : j->innerRadius) = radius * Engine::SCALE;
}

double Joystick::getJoystickRadius(int32_t id, bool innerWanted) {
  auto j = get(id);
  if (!j) return 0;
  return (innerWanted ? j->innerRadius : j->outerRadius) / Engine::SCALE;
}

double Joystick::getJoystickDisDir(int32_t id, bool distanceWanted) {
  auto j = get(id);
  if (!j) return 0;
  return distanceWanted ? j->joystickDistance : j->joystickDirection;
}

bool Joystick::isJoystickPressed(int32_t id) {
  auto j = get(id);
  return j && j->isPressed;
}

void Joystick::setDefaultDirection(int32_t id, double direction) {
  // Setting the current direction too makes a released joystick report the new default at once.
  if (auto j = get(id)) j->joystickDefaultDirection = j->joystickDirection = direction;
}

void Joystick::setTouchRegionForRJ(int32_t id, double x, double y, double width, double height) {
  auto j = get(id);
  // Only show-where-pressed joysticks use a region; for a fixed one the call is ignored.
  if (!j || j->joystickType != showWherePressed) return;
  j->joystickBounds = std::make_shared<platform::Rectangle>(
      x * Engine::SCALE + viewOffsetX, y * Engine::SCALE + viewOffsetY, width * Engine::SCALE, height * Engine::SCALE);
}

double Joystick::getTouchRegionPropertyForRJ(int32_t id, int32_t property) {
  auto j = get(id);
  if (!j || j->joystickType != showWherePressed || !j->joystickBounds) return 0;
  auto& b = *j->joystickBounds;
  switch (property) {
    case 1: return b.x - viewOffsetX;
    case 2: return b.y - viewOffsetY;
    // Width and height are divided back to scene pixels.
    case 3: return b.width / Engine::SCALE;
    default: return b.height / Engine::SCALE;
  }
}

// Exposes fields, instance methods and statics to the runtime under these names; the raw entries
// unpack positional arguments themselves, with defaults where a script may omit them.
RT_REFLECT(Joystick, "com.quentyl.models.Joystick", platform::Sprite) {
  using J = Joystick;
  using rt::argAt;
  using rt::flagArg;
  using rt::numberArg;
  c.field("center", &J::center)
      .field("outerRadius", &J::outerRadius)
      .field("innerRadius", &J::innerRadius)
      .field("joystickBounds", &J::joystickBounds)
      .field("joystickTouchID", &J::joystickTouchID)
      .field("id", &J::id)
      .field("joystickDistance", &J::joystickDistance)
      .field("joystickDirection", &J::joystickDirection)
      .field("joystickDefaultDirection", &J::joystickDefaultDirection)
      .field("joystickType", &J::joystickType)
      .field("hideWhenReleased", &J::hideWhenReleased)
      .field("outerImage", &J::outerImage)
      .field("innerImage", &J::innerImage)
      .field("outerAlphaWhenReleased", &J::outerAlphaWhenReleased)
      .field("outerAlphaWhenPressed", &J::outerAlphaWhenPressed)
      .field("innerAlphaWhenReleased", &J::innerAlphaWhenReleased)
      .field("innerAlphaWhenPressed", &J::innerAlphaWhenPressed)
      .field("isPressed", &J::isPressed)
      .staticField("joystickMap", &J::joystickMap)
      .staticField("fixedCenter", &J::fixedCenter)
      .staticField("showWherePressed", &J::showWherePressed)
      .staticField("viewOffsetX", &J::viewOffsetX)
      .staticField("viewOffsetY", &J::viewOffsetY)
      .staticField("initialized", &J::initialized)
      .method("start", &J::start)
      .method("stop", &J::stop)
      .method("onBegin", &J::onBegin)
      .method("onMove", &J::onMove)
      .method("onEnd", &J::onEnd)
      .rawStaticMethod("addJoystick",
                       [](rt::Args a) {
                         // Arguments follow addJoystick's order; only hide, at index 8, has an
                         // explicit default, false.
                         J::addJoystick(rt::intArg(a, 0), numberArg(a, 1), numberArg(a, 2), rt::intArg(a, 3),
                                        numberArg(a, 4), numberArg(a, 5), numberArg(a, 6), numberArg(a, 7),
                                        flagArg(a, 8, false));
                         return rt::Value();
                       })
      .staticMethod("removeJoystick", &J::removeJoystick)
      .staticMethod("alwaysHideRJ", &J::alwaysHideRJ)
      .staticMethod("setJoystickImage", &J::setJoystickImage)
      .rawStaticMethod("setJoystickAlpha",
                       [](rt::Args a) {
                         // Defaults match the declaration: outer ring, alpha 1, released alpha.
                         J::setJoystickAlpha(rt::intArg(a, 0), flagArg(a, 1, true), numberArg(a, 2, 1.0),
                                             flagArg(a, 3, true));
                         return rt::Value();
                       })
      .staticMethod("setJoystickCenter", &J::setJoystickCenter)
      .rawStaticMethod(
          "getJoystickCenter",
          [](rt::Args a) { return rt::Value(J::getJoystickCenter(rt::intArg(a, 0), flagArg(a, 1, true))); })
      .rawStaticMethod("setJoystickRadius",
                       [](rt::Args a) {
                         // An omitted third argument selects the outer radius, as in the
                         // declaration.
                         J::setJoystickRadius(rt::intArg(a, 0), numberArg(a, 1), flagArg(a, 2, true));
                         return rt::Value();
                       })
      .rawStaticMethod(
          "getJoystickRadius",
          [](rt::Args a) { return rt::Value(J::getJoystickRadius(rt::intArg(a, 0), flagArg(a, 1, true))); })
      .rawStaticMethod(
          "getJoystickDisDir",
          [](rt::Args a) { return rt::Value(J::getJoystickDisDir(rt::intArg(a, 0), flagArg(a, 1, true))); })
      .staticMethod("isJoystickPressed", &J::isJoystickPressed)
      .staticMethod("setDefaultDirection", &J::setDefaultDirection)
      .staticMethod("setTouchRegionForRJ", &J::setTouchRegionForRJ)
      .staticMethod("getTouchRegionPropertyForRJ", &J::getTouchRegionPropertyForRJ);
}

}  // namespace com::quentyl::models
