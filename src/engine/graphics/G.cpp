/*
 * Turns script drawing calls into vector and tile drawing on the surfaces the engine assigns. The
 * pen origin (x, y) is set in screen pixels by translateToScreen, translateToActor, translate and
 * moveTo. Every shape scales its arguments by scaleX and scaleY and then runs through shape(),
 * which adds the camera offset for actors not on the HUD, sets the line style from the fields,
 * draws, and takes both off again. Polygons split that sequence across beginFillPolygon or
 * beginDrawPolygon, addPointToPolygon and endDrawingPolygon, so these must be called in that
 * order. Text and images add the camera offset to their own position instead of shifting the
 * origin.
 */
#include "engine/graphics/G.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "platform/display/Tilesheet.h"
#include "runtime/Arguments.h"

namespace com::quentyl::graphics {

// font starts as the same shared object as defaultFont, which remains the fallback after resets
// and in drawString.
G::G()
    : defaultFont(std::make_shared<models::Font>(-1, 0, "", true)),
      scaleX(Engine::SCALE),
      scaleY(Engine::SCALE),
      font(defaultFont) {}

// Leaves blendMode and the pen origin as they are.
void G::resetGraphicsSettings() {
  alpha = 1;
  strokeSize = 0;
  fillColor = 0;
  strokeColor = 0;
  font = defaultFont;
}

void G::setFont(const FontPtr& f) {
  if (f && f != font) font = f;
}

void G::resetFont() { font = defaultFont; }

// Drops the actor, so later shapes neither follow the camera nor use an actor origin; the origin
// goes to the screen's top-left corner.
void G::translateToScreen() {
  drawActor = false;
  actor = nullptr;
  x = y = 0;
}

void G::actorOrigin(double& ox, double& oy) const {
  if (!actor) {
    ox = oy = 0;
    return;
  }
  // A smoothly moving actor is drawn from its draw position minus half its cached size (floored)
  // and its current offset; any other actor is drawn from its collision position. Example: drawX
  // 100, cacheWidth 31, offset x 2, scaleX 2 gives (100 - 15 - 2) * 2 = 166.
  if (actor->smoothMove) {
    ox = (actor->drawX - std::floor(actor->cacheWidth * 0.5) - actor->currOffset->x) * scaleX;
    oy = (actor->drawY - std::floor(actor->cacheHeight * 0.5) - actor->currOffset->y) * scaleY;
  } else {
    ox = actor->colX * scaleX;
    oy = actor->colY * scaleY;
  }
}

void G::translateToActor(const ActorPtr& a) {
  drawActor = true;
  actor = a;
  actorOrigin(x, y);
}

// Offsets are in stage units and add up across calls.
void G::translate(double dx, double dy) {
  x += dx * scaleX;
  y += dy * scaleY;
}

// Unlike translate, this is absolute: relative to the actor's origin while drawing for an actor,
// and to the screen corner otherwise.
void G::moveTo(double mx, double my) {
  double ox = 0, oy = 0;
  if (drawActor) actorOrigin(ox, oy);
  x = ox + mx * scaleX;
  y = oy + my * scaleY;
}

// Drawing for an actor with a null actor pointer also follows the camera.
bool G::followsCamera() const { return drawActor && (!actor || !actor->isHUD); }

void G::shift() {
  // The exact amount added is remembered so that unshift can take it off even if the camera has
  // moved in between. A single pair of fields holds it, so a later shift replaces the remembered
  // amount rather than stacking on it.
  shiftX_ = shiftY_ = 0;
  if (!followsCamera()) return;
  shiftX_ = Engine::cameraX;
  shiftY_ = Engine::cameraY;
  x += shiftX_;
  y += shiftY_;
}

void G::unshift() {
  x -= shiftX_;
  y -= shiftY_;
  shiftX_ = shiftY_ = 0;
}

void G::setLineStyle() {
  if (!graphics) return;
  // A stroke size of 0 means no outline. Otherwise the stroke colour and alpha apply, with the
  // size passed in pixels and not scaled.
  if (strokeSize == 0)
    graphics->lineStyleNone();
  else
    graphics->lineStyle(strokeSize, static_cast<uint32_t>(strokeColor), alpha);
}

void G::clearLineStyle() {
  if (graphics) graphics->lineStyleNone();
}

// Opens a group of calls that endGraphics closes; the shift stays in effect until then.
void G::startGraphics() {
  shift();
  setLineStyle();
}

void G::endGraphics() {
  unshift();
  clearLineStyle();
}

template <class Draw>
void G::shape(bool filled, Draw&& draw) {
  // With no surface, nothing is shifted or styled, so the pen origin is left untouched.
  if (!graphics) return;
  shift();
  setLineStyle();
  if (filled) graphics->beginFill(static_cast<uint32_t>(fillColor), alpha);
  draw(*graphics);
  if (filled) graphics->endFill();
  unshift();
  clearLineStyle();
}

void G::drawLine(double x1, double y1, double x2, double y2) {
  // Endpoints are scaled here, before shape adds them to the shifted origin.
  x1 *= scaleX, y1 *= scaleY, x2 *= scaleX, y2 *= scaleY;
  shape(false, [&](platform::Graphics& s) {
    s.moveTo(x + x1, y + y1);
    s.lineTo(x + x2, y + y2);
  });
}

void G::fillPixel(double px, double py) {
  if (!graphics) return;
  // A pixel is one filled square whose side is Engine.SCALE truncated, whatever scaleX and scaleY
  // are, placed at the truncated scaled position. With SCALE 1.5 and px 3 it is a 1-pixel square
  // at x + 4.
  const double scale = Engine::SCALE;
  const double size = std::trunc(scale);
  shift();
  setLineStyle();
  // The outline is cleared before filling, so a pixel never gets a stroke.
  clearLineStyle();
  graphics->beginFill(static_cast<uint32_t>(fillColor), alpha);
  graphics->drawRect(x + std::trunc(px * scale), y + std::trunc(py * scale), size, size);
  graphics->endFill();
  unshift();
}

void G::drawRect(double rx, double ry, double w, double h) {
  rx *= scaleX, ry *= scaleY, w *= scaleX, h *= scaleY;
  shape(false, [&](platform::Graphics& s) { s.drawRect(x + rx, y + ry, w, h); });
}

void G::fillRect(double rx, double ry, double w, double h) {
  rx *= scaleX, ry *= scaleY, w *= scaleX, h *= scaleY;
  shape(true, [&](platform::Graphics& s) { s.drawRect(x + rx, y + ry, w, h); });
}

void G::drawRoundRect(double rx, double ry, double w, double h, double corner) {
  rx *= scaleX, ry *= scaleY, w *= scaleX, h *= scaleY;
  shape(false, [&](platform::Graphics& s) { s.drawRoundRect(x + rx, y + ry, w, h, corner, corner); });
}

void G::fillRoundRect(double rx, double ry, double w, double h, double corner) {
  rx *= scaleX, ry *= scaleY, w *= scaleX, h *= scaleY;
  shape(true, [&](platform::Graphics& s) { s.drawRoundRect(x + rx, y + ry, w, h, corner, corner); });
}

void G::drawCircle(double cx, double cy, double radius) {
  // The radius uses scaleX only, so the shape stays a circle even when the two scales differ.
  cx *= scaleX, cy *= scaleY, radius *= scaleX;
  shape(false, [&](platform::Graphics& s) { s.drawCircle(x + cx, y + cy, radius); });
}

void G::fillCircle(double cx, double cy, double radius) {
  cx *= scaleX, cy *= scaleY, radius *= scaleX;
  shape(true, [&](platform::Graphics& s) { s.drawCircle(x + cx, y + cy, radius); });
}

void G::beginFillPolygon() {
  // The shift and line style stay applied until endDrawingPolygon, and the fill begins only with
  // the first point.
  drawPoly = false;
  shift();
  setLineStyle();
  if (graphics) graphics->moveTo(x, y);
  pointCounter = 0;
}

void G::beginDrawPolygon() {
  beginFillPolygon();
  drawPoly = true;
}

void G::addPointToPolygon(double px, double py) {
  const double sx = px * scaleX, sy = py * scaleY;
  if (!graphics) return;
  // The first point only moves the pen and, for a filled polygon, begins the fill; the lineTo that
  // follows onto the same point adds a zero-length edge and is counted.
  if (pointCounter == 0) {
    firstX = sx;
    firstY = sy;
    graphics->moveTo(x + sx, y + sy);
    if (!drawPoly) graphics->beginFill(static_cast<uint32_t>(fillColor), alpha);
  }
  ++pointCounter;
  graphics->lineTo(x + sx, y + sy);
}

void G::endDrawingPolygon() {
  // Closing the outline needs at least two points; the fill is ended whenever the first point
  // began one.
  if (graphics && pointCounter >= 2) graphics->lineTo(x + firstX, y + firstY);
  if (graphics && pointCounter >= 1 && !drawPoly) graphics->endFill();
  unshift();
  clearLineStyle();
}

void G::drawString(const std::string& text, double tx, double ty) {
  // A null font falls back to the default font. Without a loaded bitmap font or a surface, nothing
  // is drawn.
  if (!font) font = defaultFont;
  if (!font || !font->font || !graphics) return;
  double px = x + tx * scaleX, py = y + ty * scaleY;
  // Text does not use shift(): the camera offset goes into this position only, and the pen origin
  // is unchanged.
  if (followsCamera()) px += Engine::cameraX, py += Engine::cameraY;
  // drawData is reused between calls and is cleared here because render appends to it.
  drawData.clear();
  // Colour 0 with useColor false keeps the glyphs' own image colours; the position is truncated to
  // whole pixels.
  font->font->render(drawData, text, 0, alpha, rt::truncToInt(px), rt::truncToInt(py), font->letterSpacing,
                     font->fontScale, 0, false);
  font->font->drawText(*graphics, drawData);
}

void G::drawImage(const platform::BitmapDataPtr& bitmap, double ix, double iy, double angle) {
  if (!bitmap || !canvas) return;
  // The whole bitmap becomes one tile, and a new tile sheet is built on every call.
  rect->setTo(0, 0, bitmap->width(), bitmap->height());
  double px = x + ix * scaleX, py = y + iy * scaleY;
  if (followsCamera()) px += Engine::cameraX, py += Engine::cameraY;
  point->setTo(px, py);
  auto sheet = std::make_shared<platform::Tilesheet>(bitmap);
  sheet->addTileRect(*rect, point2.get());
  // The opacity goes to the tile as a fraction 0..1.
  if (angle == 0 || std::isnan(angle)) {
    data.assign({point->x, point->y, 0, alpha});
    canvas->graphics().drawTiles(sheet, data, GameConfig::antialias(), platform::Tilesheet::TILE_ALPHA);
  } else {
    data.assign({point->x, point->y, 0, angle, alpha});
    canvas->graphics().drawTiles(sheet, data, GameConfig::antialias(),
                                 platform::Tilesheet::TILE_ROTATION | platform::Tilesheet::TILE_ALPHA);
  }
}

std::string G::get_blendMode() const { return platform::blendModeText(blendMode); }

void G::set_blendMode(const std::string& name) {
  // An unknown name leaves the blend mode as it was.
  if (auto m = platform::blendModeFromName(name)) blendMode = *m;
}

int32_t G::toARGB(int32_t rgb, int32_t alphaByte) {
  // Puts the alpha byte in the top eight bits using unsigned arithmetic, so alpha 128 or more
  // gives a negative int32. rgb must fit in 24 bits, or its upper bits add into the alpha byte.
  // Example: rgb 0x112233 with alpha 0x80 gives 0x80112233.
  return static_cast<int32_t>(static_cast<uint32_t>(rgb) + (static_cast<uint32_t>(alphaByte) << 24));
}

// blendMode reaches scripts through its text accessors, not as a raw field.
RT_REFLECT(G, "com.quentyl.graphics.G", rt::Object) {
  c.field("defaultFont", &G::defaultFont)
      .field("graphics", &G::graphics)
      .field("canvas", &G::canvas)
      .field("x", &G::x)
      .field("y", &G::y)
      .field("scaleX", &G::scaleX)
      .field("scaleY", &G::scaleY)
      .field("alpha", &G::alpha)
      .property("blendMode", &G::get_blendMode, &G::set_blendMode)
      .field("strokeSize", &G::strokeSize)
      .field("fillColor", &G::fillColor)
      .field("strokeColor", &G::strokeColor)
      .field("font", &G::font)
      .field("fontData", &G::fontData)
      .field("mtx", &G::mtx)
      .field("rect", &G::rect)
      .field("rect2", &G::rect2)
      .field("point", &G::point)
      .field("point2", &G::point2)
      .field("drawPoly", &G::drawPoly)
      .field("pointCounter", &G::pointCounter)
      .field("firstX", &G::firstX)
      .field("firstY", &G::firstY)
      .field("drawActor", &G::drawActor)
      .field("actor", &G::actor)
      .method("resetGraphicsSettings", &G::resetGraphicsSettings)
      .method("setFont", &G::setFont)
      .method("resetFont", &G::resetFont)
      .method("startGraphics", &G::startGraphics)
      .method("endGraphics", &G::endGraphics)
      .method("translate", &G::translate)
      .method("moveTo", &G::moveTo)
      .method("translateToScreen", &G::translateToScreen)
      .method("translateToActor", &G::translateToActor)
      .method("drawString", &G::drawString)
      .method("drawLine", &G::drawLine)
      .method("fillPixel", &G::fillPixel)
      .method("drawRect", &G::drawRect)
      .method("fillRect", &G::fillRect)
      .method("drawRoundRect", &G::drawRoundRect)
      .method("fillRoundRect", &G::fillRoundRect)
      .method("drawCircle", &G::drawCircle)
      .method("fillCircle", &G::fillCircle)
      .method("beginFillPolygon", &G::beginFillPolygon)
      .method("endDrawingPolygon", &G::endDrawingPolygon)
      .method("beginDrawPolygon", &G::beginDrawPolygon)
      .method("addPointToPolygon", &G::addPointToPolygon)
      .method("drawImage", &G::drawImage)
      .staticMethod("toARGB", &G::toARGB);
}

}  // namespace com::quentyl::graphics
