#include "engine/utils/PolyDecompBayazit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/ShapeSource.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::quentyl::utils {

using platform::Point;
using platform::PointPtr;

namespace {
// The smallest normal double: squared distances and determinants must exceed it to count
// as non-zero, so only exact coincidence or parallelism is caught.
constexpr double TOLERANCE = std::numeric_limits<double>::min();
constexpr double FAR = std::numeric_limits<double>::max();
// A corner whose turn, relative to its two edges, is below this counts as straight when
// nothing else helps (the sine of the angle between the edges).
constexpr double STRAIGHT = 1e-9;

double lineDeterminant(const Point& p1, const Point& p2, const Point& q1, const Point& q2) {
  double a1 = p2.y - p1.y, b1 = p1.x - p2.x;
  double a2 = q2.y - q1.y, b2 = q1.x - q2.x;
  return a1 * b2 - a2 * b1;
}

// Whether two segments cross; unless touching is allowed, an end point lying on the
// other segment counts as well.
bool segmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d, bool allowTouching) {
  auto side = [](double v) { return (v > 0) - (v < 0); };
  int d1 = side(PolyDecompBayazit::area(c, d, a)), d2 = side(PolyDecompBayazit::area(c, d, b));
  int d3 = side(PolyDecompBayazit::area(a, b, c)), d4 = side(PolyDecompBayazit::area(a, b, d));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  if (allowTouching) return false;
  auto within = [](const Point& p, const Point& q, const Point& r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
         (d4 == 0 && within(a, b, d));
}

int wrap(int i, int n) { return ((i % n) + n) % n; }
}  // namespace

RT_REFLECT(PolyDecompBayazit, "com.quentyl.utils.PolyDecompBayazit", rt::Object) {
  c.noFactory();
  c.property("points", &PolyDecompBayazit::pointList, nullptr);
  c.rawMethod("decompose", [](PolyDecompBayazit& p, rt::Args a) {
    rt::FunctionPtr fn = a.empty() ? nullptr : a[0].function();
    p.decompose([&fn](const PolyDecompBayazit& piece) {
      if (!fn) rt::throwText("PolyDecompBayazit.decompose: no function to receive the pieces");
      (*fn)(std::make_shared<PolyDecompBayazit>(piece));
    });
    return rt::Value();
  });
}

rt::ListPtr PolyDecompBayazit::pointList() const {
  auto list = std::make_shared<rt::List>();
  for (auto& p : points) list->push(p);
  return list;
}

PolyDecompBayazit::PolyDecompBayazit(Points pts) {
  points.reserve(pts.size());
  size_t dropped = 0;
  for (auto& p : pts) {
    if (p && std::isfinite(p->x) && std::isfinite(p->y))
      points.push_back(std::move(p));
    else
      ++dropped;
  }
  if (dropped > 0)
    RT_TRACE("Polygon points without finite coordinates left out: " + std::to_string(dropped) +
             physics::ShapeSource::suffix());
  cleanUp();
  makeCCW();
}

// Dropping a vertex can make its neighbours coincide or line up, so the two steps repeat
// until nothing changes; a clean outline is left as it was after the first round.
void PolyDecompBayazit::cleanUp() {
  size_t before;
  do {
    before = points.size();
    combineClosePoints();
    combineColinearPoints();
  } while (!points.empty() && points.size() != before);
}

double PolyDecompBayazit::area(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
bool PolyDecompBayazit::left(const Point& a, const Point& b, const Point& c) { return area(a, b, c) > 0; }
bool PolyDecompBayazit::leftOn(const Point& a, const Point& b, const Point& c) { return area(a, b, c) >= 0; }
bool PolyDecompBayazit::right(const Point& a, const Point& b, const Point& c) { return area(a, b, c) < 0; }
bool PolyDecompBayazit::rightOn(const Point& a, const Point& b, const Point& c) { return area(a, b, c) <= 0; }

double PolyDecompBayazit::sqdist(const Point& a, const Point& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

PointPtr PolyDecompBayazit::getIntersection(const Point& p1, const Point& p2, const Point& q1, const Point& q2) {
  double a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = a1 * p1.x + b1 * p1.y;
  double a2 = q2.y - q1.y, b2 = q1.x - q2.x, c2 = a2 * q1.x + b2 * q1.y;
  double det = a1 * b2 - a2 * b1;
  if (!(std::fabs(det) > TOLERANCE)) return nullptr;
  return platform::makePoint((b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det);
}

PointPtr PolyDecompBayazit::at(int i) const {
  int n = static_cast<int>(points.size());
  if (n == 0) return nullptr;
  int r = (i + n) % n;
  return r >= 0 && r < n ? points[static_cast<size_t>(r)] : nullptr;
}

const Point& PolyDecompBayazit::vertex(int i) const {
  return *points[static_cast<size_t>(wrap(i, static_cast<int>(points.size())))];
}

void PolyDecompBayazit::combineClosePoints() {
  int n = static_cast<int>(points.size());
  Points kept;
  for (int i = 0; i < n; ++i)
    if (sqdist(vertex(i), vertex(i + 1)) > TOLERANCE) kept.push_back(points[static_cast<size_t>(i)]);
  points = std::move(kept);
}

void PolyDecompBayazit::combineColinearPoints() {
  int n = static_cast<int>(points.size());
  Points kept;
  for (int i = 0; i < n; ++i)
    if (std::fabs(lineDeterminant(vertex(i - 1), vertex(i), vertex(i), vertex(i + 1))) > TOLERANCE)
      kept.push_back(points[static_cast<size_t>(i)]);
  points = std::move(kept);
}

void PolyDecompBayazit::makeCCW() {
  int n = static_cast<int>(points.size());
  if (n == 0) return;
  int br = 0;
  for (int i = 1; i < n; ++i) {
    const Point& p = vertex(i);
    const Point& b = vertex(br);
    if (p.y < b.y || (p.y == b.y && p.x > b.x)) br = i;
  }
  if (!(area(vertex(br - 1), vertex(br), vertex(br + 1)) > 0)) std::reverse(points.begin(), points.end());
}

bool PolyDecompBayazit::isReflex(int i) const {
  if (points.empty()) return false;
  return right(vertex(i - 1), vertex(i), vertex(i + 1));
}

PolyDecompBayazit PolyDecompBayazit::polyFromRange(int lower, int upper) const {
  return PolyDecompBayazit(range(lower, upper));
}

PolyDecompBayazit::Points PolyDecompBayazit::range(int lower, int upper) const {
  Points range;
  if (points.empty()) return range;
  int n = static_cast<int>(points.size());
  lower = wrap(lower, n);
  upper = wrap(upper, n);
  if (lower < upper) {
    range.assign(points.begin() + lower, points.begin() + upper + 1);
  } else {
    range.assign(points.begin() + lower, points.end());
    range.insert(range.end(), points.begin(), points.begin() + upper + 1);
  }
  return range;
}

bool PolyDecompBayazit::canSee(int a, int b, bool allowTouching) const {
  int n = static_cast<int>(points.size());
  a = wrap(a, n);
  b = wrap(b, n);
  const Point& pa = vertex(a);
  const Point& pb = vertex(b);
  for (int k = 0; k < n; ++k) {
    int k1 = (k + 1) % n;
    if (k == a || k == b || k1 == a || k1 == b) continue;
    if (segmentsMeet(pa, pb, vertex(k), vertex(k1), allowTouching)) return false;
  }
  return true;
}

PolyDecompBayazit::Cut PolyDecompBayazit::cutAt(int i, std::unique_ptr<PolyDecompBayazit>& first,
                                                std::unique_ptr<PolyDecompBayazit>& second) const {
  int n = static_cast<int>(points.size());
  double lowerDist = FAR, upperDist = FAR;
  int lowerIndex = 0, upperIndex = 0;
  PointPtr lowerHit, upperHit;
  const Point& prev = vertex(i - 1);
  const Point& here = vertex(i);
  const Point& next = vertex(i + 1);

  for (int j = 0; j < n; ++j) {
    // The edge into vertex i, extended beyond it, against edge (j - 1, j).
    if (left(prev, here, vertex(j)) && rightOn(prev, here, vertex(j - 1))) {
      PointPtr p = getIntersection(prev, here, vertex(j), vertex(j - 1));
      if (p && right(next, here, *p)) {
        double d = sqdist(here, *p);
        if (d < lowerDist) {
          lowerDist = d;
          lowerHit = p;
          lowerIndex = j;
        }
      }
    }
    // The edge out of vertex i, extended backwards beyond it, against edge (j, j + 1).
    if (left(next, here, vertex(j + 1)) && rightOn(next, here, vertex(j))) {
      PointPtr p = getIntersection(next, here, vertex(j), vertex(j + 1));
      if (p && left(prev, here, *p)) {
        double d = sqdist(here, *p);
        if (d < upperDist) {
          upperDist = d;
          upperHit = p;
          upperIndex = j;
        }
      }
    }
  }
  // A ray that hits nothing only happens on degenerate outlines; then only a cut to a
  // vertex is tried.
  bool hits = lowerHit && upperHit;

  std::unique_ptr<PolyDecompBayazit> lowerPiece, upperPiece;
  if (hits && lowerIndex == (upperIndex + 1) % n) {
    // Both rays end on one edge with no vertex between them: cut through the middle.
    auto split = platform::makePoint((lowerHit->x + upperHit->x) * 0.5, (lowerHit->y + upperHit->y) * 0.5);
    if (!std::isfinite(split->x) || !std::isfinite(split->y)) return Cut::Failed;
    // The split point closes each piece and takes part in its clean-up and orientation:
    // the open chain of vertices alone can have the other orientation, and reversing
    // it before appending the point would make the piece cross itself.
    Points lowerPoints = range(i, upperIndex), upperPoints = range(lowerIndex, i);
    lowerPoints.push_back(split);
    upperPoints.push_back(split);
    lowerPiece = std::make_unique<PolyDecompBayazit>(std::move(lowerPoints));
    upperPiece = std::make_unique<PolyDecompBayazit>(std::move(upperPoints));
  } else {
    // Connect vertex i to the nearest vertex in the cone between the two rays that it
    // can see: the nearest one may lie behind another part of the outline, and a cut to
    // it would leave the polygon. When the vertices between the two hit edges offer
    // none, any vertex in the cone will do; on outlines that touch themselves, a cut
    // may at last run along or through the touching point.
    // Candidates are tried nearest first (ties in scan order), so visibility is
    // usually tested once.
    std::vector<std::pair<double, int>> candidates;
    auto collect = [&](int j) {
      if (wrap(j, n) == wrap(i, n)) return;
      const Point& p = vertex(j);
      if (leftOn(prev, here, p) && rightOn(next, here, p)) candidates.emplace_back(sqdist(here, p), j % n);
    };
    auto nearestVisible = [&](bool allowTouching) {
      std::stable_sort(candidates.begin(), candidates.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& [d, j] : candidates)
        if (canSee(i, j, allowTouching)) return j;
      return -1;
    };
    int closestIndex = -1;
    if (hits) {
      int upper = lowerIndex > upperIndex ? upperIndex + n : upperIndex;
      for (int j = lowerIndex; j <= upper; ++j) collect(j);
      closestIndex = nearestVisible(false);
    }
    if (closestIndex < 0) {
      candidates.clear();
      for (int j = 0; j < n; ++j) collect(j);
      closestIndex = nearestVisible(false);
      if (closestIndex < 0) closestIndex = nearestVisible(true);
    }
    if (closestIndex < 0) return Cut::Failed;
    lowerPiece = std::make_unique<PolyDecompBayazit>(polyFromRange(i, closestIndex));
    upperPiece = std::make_unique<PolyDecompBayazit>(polyFromRange(closestIndex, i));
  }

  // Each cut must leave both halves with fewer points, which bounds the work; a cut
  // that does not (towards vertex i itself or a neighbour) would repeat forever.
  size_t lowerCount = lowerPiece->points.size(), upperCount = upperPiece->points.size();
  if (lowerCount >= points.size() || upperCount >= points.size()) return Cut::Failed;

  if (lowerCount < upperCount) {
    first = std::move(lowerPiece);
    second = std::move(upperPiece);
  } else {
    first = std::move(upperPiece);
    second = std::move(lowerPiece);
  }
  return Cut::Done;
}

std::unique_ptr<PolyDecompBayazit> PolyDecompBayazit::withoutStraightReflexVertices() const {
  int n = static_cast<int>(points.size());
  Points kept;
  for (int i = 0; i < n; ++i) {
    const Point &a = vertex(i - 1), &b = vertex(i), &c = vertex(i + 1);
    double turn = area(a, b, c);
    double scale = std::sqrt(sqdist(a, b)) * std::sqrt(sqdist(b, c));
    bool straight = turn < 0 && -turn <= STRAIGHT * scale;
    if (!straight) kept.push_back(points[static_cast<size_t>(i)]);
  }
  if (kept.size() == points.size()) return nullptr;
  return std::make_unique<PolyDecompBayazit>(std::move(kept));
}

void PolyDecompBayazit::decompose(const Callback& callback) const {
  // Depth first without recursion: the piece to handle next is on top of the stack.
  std::vector<std::unique_ptr<PolyDecompBayazit>> pending;
  std::unique_ptr<PolyDecompBayazit> holder;
  const PolyDecompBayazit* current = this;
  while (current) {
    int n = static_cast<int>(current->points.size());
    if (n >= 3) {
      bool convex = true, cut = false;
      // The first reflex vertex is the cut vertex; later ones are tried only when a
      // degenerate outline gives the first no usable cut.
      for (int i = 0; i < n && !cut; ++i) {
        if (!current->isReflex(i)) continue;
        convex = false;
        std::unique_ptr<PolyDecompBayazit> first, second;
        if (current->cutAt(i, first, second) == Cut::Done) {
          pending.push_back(std::move(second));
          pending.push_back(std::move(first));
          cut = true;
        }
      }
      if (convex) {
        callback(*current);
      } else if (!cut) {
        // Rounding can leave a straight corner turning a hair to the right, and no cut
        // from it leaves two smaller pieces; such corners are taken out and the rest is
        // tried again. A true reflex corner without a cut means a crossing outline.
        if (auto straightened = current->withoutStraightReflexVertices())
          pending.push_back(std::move(straightened));
        else
          RT_TRACE("Polygon piece of " + std::to_string(n) + " points cannot be made convex; left out" +
                   physics::ShapeSource::suffix());
      }
    }
    if (pending.empty()) break;
    holder = std::move(pending.back());
    pending.pop_back();
    current = holder.get();
  }
}

}  // namespace com::quentyl::utils
