#pragma once
// Splits a polygon into convex pieces by Bayazit's decomposition: at the first reflex
// vertex it cuts either towards the nearest vertex it can see between the two rays that
// extend that vertex's edges, or, when both rays end on one edge, towards a new point
// halfway between the two hits; then it goes on with both halves until every piece is
// convex.
//
// The decomposer never copies points: pieces hold the caller's point objects, plus the
// split points it creates. Clean-up (coinciding and collinear vertices dropped) and
// orientation (counter-clockwise: the corner at the extreme vertex turns left) happen
// in the constructor on a new list, so the caller's list is never changed.

#include <functional>
#include <memory>
#include <vector>

#include "platform/geom/Point.h"
#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class PolyDecompBayazit;
using PolyDecompBayazitPtr = std::shared_ptr<PolyDecompBayazit>;

class PolyDecompBayazit : public rt::Object {
  RT_OBJECT(PolyDecompBayazit)
  using Points = std::vector<platform::PointPtr>;
  // Receives each convex piece; a piece may be copied to be kept.
  using Callback = std::function<void(const PolyDecompBayazit& piece)>;

  // Null points and points without finite coordinates are left out.
  explicit PolyDecompBayazit(Points points);

  // Twice the signed area of the triangle: positive when c lies left of a -> b.
  static double area(const platform::Point& a, const platform::Point& b, const platform::Point& c);
  static bool left(const platform::Point& a, const platform::Point& b, const platform::Point& c);
  static bool leftOn(const platform::Point& a, const platform::Point& b, const platform::Point& c);
  static bool right(const platform::Point& a, const platform::Point& b, const platform::Point& c);
  static bool rightOn(const platform::Point& a, const platform::Point& b, const platform::Point& c);
  static double sqdist(const platform::Point& a, const platform::Point& b);
  // The crossing of the line through p1, p2 with the line through q1, q2 as a new
  // point, or null when the lines are parallel.
  static platform::PointPtr getIntersection(const platform::Point& p1, const platform::Point& p2,
                                            const platform::Point& q1, const platform::Point& q2);

  // The vertex at a wrapped index (-n … any positive value), or null.
  platform::PointPtr at(int i) const;
  void combineClosePoints();
  void combineColinearPoints();
  void makeCCW();
  bool isReflex(int i) const;
  // The vertices lower … upper, both included, wrapping past the end; cleaned again.
  PolyDecompBayazit polyFromRange(int lower, int upper) const;
  // Delivers the convex pieces (at least three points each), depth first, at each cut
  // the piece with fewer points first. Every cut leaves both halves with fewer points,
  // so decomposition always ends; a piece that allows no such cut (only outlines that
  // cross or touch themselves) is left out with a trace.
  void decompose(const Callback& callback) const;
  // The vertices as a new runtime list holding the same point objects.
  rt::ListPtr pointList() const;

  Points points;

 private:
  enum class Cut { Done, Failed };
  Cut cutAt(int i, std::unique_ptr<PolyDecompBayazit>& first, std::unique_ptr<PolyDecompBayazit>& second) const;
  const platform::Point& vertex(int i) const;
  Points range(int lower, int upper) const;
  // Whether the segment between vertices a and b meets no edge other than their own
  // (only crossings count when touching is allowed).
  bool canSee(int a, int b, bool allowTouching) const;
  // A copy without the reflex corners that are straight but for rounding, or null when
  // there are none.
  std::unique_ptr<PolyDecompBayazit> withoutStraightReflexVertices() const;
  void cleanUp();
};

}  // namespace com::quentyl::utils
