#pragma once
// Names what the shapes built while it lives belong to (a region of a scene, ...), so
// that the trace of a shape the builders refuse says where the shape comes from. The
// innermost source in scope on the thread is the one named.
//
//   physics::ShapeSource source("region 3 \"Door\" of scene 21 ...");
//   auto box = physics::B2PolygonShape::asBox(w, h);  // a refusal traces "... (region 3 ...)"

#include <string>

namespace com::quentyl::physics {

class ShapeSource {
 public:
  explicit ShapeSource(std::string where);
  ~ShapeSource();
  ShapeSource(const ShapeSource&) = delete;
  ShapeSource& operator=(const ShapeSource&) = delete;

  // " (<where>)" of the innermost source in scope; the empty text without one.
  static std::string suffix();

 private:
  std::string where_;
  const ShapeSource* outer_;
};

}  // namespace com::quentyl::physics
