#pragma once
// The drawing interface handed to when-drawing listeners. Scripts draw lines,
// rectangles, circles, polygons, pixels, text and images in stage units; G scales them
// by the drawing scale, places them relative to the screen or to the actor drawn for
// (an actor not on the HUD also moves by the camera), and issues vector drawing on
// `graphics` and tile drawing (text) there or (images) on `canvas`. The engine points
// both at a layer's overlays or at the transition layer before each listener group
// and resets the settings (colours, alpha, outline, font).
//
// Every shape sets its own line style from the fields and clears it again, so only
// the fields (strokeSize, strokeColor, fillColor, alpha) carry from one shape to the
// next.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {
class Actor;
class Font;
}  // namespace com::quentyl::models

namespace com::quentyl::graphics {

class G : public rt::Object {
  RT_OBJECT(G)
 public:
  using FontPtr = std::shared_ptr<models::Font>;
  using ActorPtr = std::shared_ptr<models::Actor>;

  // scaleX and scaleY start as Engine.SCALE; the default font is the game data's
  // default font (assets/graphics/default-font.fnt).
  G();

  void resetGraphicsSettings();
  // A font that is not null and not the current one becomes current.
  void setFont(const FontPtr& font);
  void resetFont();
  void translateToScreen();
  // The pen origin becomes the actor's drawing origin.
  void translateToActor(const ActorPtr& actor);
  void translate(double dx, double dy);
  void moveTo(double x, double y);
  // Applies the camera shift (kept until endGraphics) and the line style.
  void startGraphics();
  void endGraphics();

  void drawLine(double x1, double y1, double x2, double y2);
  void fillPixel(double x, double y);
  void drawRect(double x, double y, double w, double h);
  virtual void fillRect(double x, double y, double w, double h);
  // The corner ellipse is `corner` pixels wide and high, not scaled.
  virtual void drawRoundRect(double x, double y, double w, double h, double corner);
  virtual void fillRoundRect(double x, double y, double w, double h, double corner);
  void drawCircle(double x, double y, double radius);
  void fillCircle(double x, double y, double radius);
  void beginFillPolygon();
  void beginDrawPolygon();
  void addPointToPolygon(double x, double y);
  void endDrawingPolygon();

  // One line of text in the current font (line breaks are not interpreted).
  virtual void drawString(const std::string& text, double x, double y);
  // The bitmap as one tile on canvas, turned by the angle (radians) about its corner,
  // at the opacity alpha.
  void drawImage(const platform::BitmapDataPtr& bitmap, double x, double y, double angle = 0);
  static int32_t toARGB(int32_t rgb, int32_t alpha);
  // The blend mode by its name ("NORMAL", "ADD", ...); no operation applies it.
  std::string get_blendMode() const;
  void set_blendMode(const std::string& name);

  FontPtr defaultFont;
  platform::GraphicsPtr graphics;
  platform::SpritePtr canvas;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double alpha = 1;
  platform::BlendMode blendMode = platform::BlendMode::Normal;
  int32_t strokeSize = 0;
  int32_t fillColor = 0;
  int32_t strokeColor = 0;
  FontPtr font;
  rt::Value fontData;
  rt::Value mtx;
  platform::RectanglePtr rect = std::make_shared<platform::Rectangle>();
  platform::RectanglePtr rect2 = std::make_shared<platform::Rectangle>();
  platform::PointPtr point = std::make_shared<platform::Point>();
  platform::PointPtr point2 = std::make_shared<platform::Point>();
  std::vector<double> data{0, 0, 0};
  bool drawPoly = false;
  int32_t pointCounter = 0;
  double firstX = 0, firstY = 0;
  bool drawActor = false;
  ActorPtr actor;
  std::vector<double> drawData;

 private:
  // Adds the camera offset to the pen origin while drawing for an actor not on the
  // HUD; unshift takes off exactly what shift added.
  void shift();
  void unshift();
  void setLineStyle();
  void clearLineStyle();
  // The actor's drawing origin in screen pixels (before the camera shift).
  void actorOrigin(double& ox, double& oy) const;
  bool followsCamera() const;
  // Runs one shape: shift, line style, (fill,) the surface calls, (end fill,) unshift,
  // no line style.
  template <class Draw>
  void shape(bool filled, Draw&& draw);

  double shiftX_ = 0, shiftY_ = 0;
};

using GPtr = std::shared_ptr<G>;

}  // namespace com::quentyl::graphics
