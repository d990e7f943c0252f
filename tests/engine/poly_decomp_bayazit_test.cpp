/*
 * Tests the Bayazit convex decomposition: its orientation predicates and segment intersection,
 * index wrapping in at, the constructor's cleaned and oriented copy, the order and content of
 * delivered pieces, points without coordinates, degenerate and random outlines, and the call by
 * name. Helpers turn coordinate lists into point lists and back, gather the pieces that decompose
 * hands to its callback, and judge pieces by signed area, right turns and total turning. Trace
 * lines are caught by swapping the global trace sink for the length of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/utils/PolyDecompBayazit.h"
#include "runtime/Trace.h"

using com::quentyl::utils::PolyDecompBayazit;
using platform::makePoint;
using platform::Point;
using platform::PointPtr;
using Points = PolyDecompBayazit::Points;
using Coords = std::vector<std::pair<double, double>>;

namespace {

// Each call makes new point objects, so the pointer comparisons below test identity with exactly
// these objects.
Points pts(const Coords& c) {
  Points out;
  for (auto& [x, y] : c) out.push_back(makePoint(x, y));
  return out;
}

Coords coords(const Points& p) {
  Coords out;
  for (auto& q : p) out.emplace_back(q->x, q->y);
  return out;
}

// decompose hands each piece to the callback; the pieces are kept in the order delivered, which
// several tests check.
std::vector<Points> decompose(const Points& input) {
  std::vector<Points> pieces;
  PolyDecompBayazit(input).decompose([&](const PolyDecompBayazit& piece) { pieces.push_back(piece.points); });
  return pieces;
}

// Shoelace sum, positive for counterclockwise outlines: the unit square (0,0),(1,0),(1,1),(0,1)
// sums 0+1+1+0 = 2, giving area 1.
double signedArea(const Points& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point& u = *p[i];
    const Point& v = *p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// No right turn anywhere: what the decomposer promises of every piece it delivers.
bool hasNoReflexVertex(const Points& p) {
  // Adding n before subtracting one keeps the size_t index from wrapping below zero when i is 0.
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (PolyDecompBayazit::right(*p[(i + n - 1) % n], *p[i], *p[(i + 1) % n])) return false;
  return true;
}

// Convex and simple: only left (or straight) turns, adding up to one full turn.
bool isConvexAndSimple(const Points& p) {
  // Fewer than three points enclose nothing and are rejected before any turn is measured.
  if (p.size() < 3 || !hasNoReflexVertex(p)) return false;
  // Each atan2 of cross and dot products is the signed turn at b; a convex simple outline turns
  // exactly 2π, while a pentagram, all left turns, totals 4π and fails here though
  // hasNoReflexVertex accepts it.
  double turning = 0;
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Point &a = *p[(i + n - 1) % n], &b = *p[i], &c = *p[(i + 1) % n];
    turning += std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                          (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
  }
  return std::fabs(turning - 2 * std::numbers::pi) < 1e-6;
}

// Collects trace lines for the duration of a test.
struct TraceCapture {
  // The sink is global, so the destructor clears it before lines goes away; otherwise a later
  // trace would write into a destroyed vector.
  TraceCapture() {
    rt::setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceCapture() { rt::setTraceSink({}); }
  std::vector<std::string> lines;
};

}  // namespace

TEST(PolyDecompBayazit, GeometryPrimitives) {
  Point a(0, 0), b(2, 0), up(1, 1), on(3, 0), down(1, -1);
  // The cross product (b−a)×(up−a) is 2·1 − 0·1 = 2.
  EXPECT_EQ(PolyDecompBayazit::area(a, b, up), 2);  // twice the triangle's area
  EXPECT_TRUE(PolyDecompBayazit::left(a, b, up));
  // on lies on the line through a and b, so the strict test fails while both leftOn and rightOn
  // hold.
  EXPECT_FALSE(PolyDecompBayazit::left(a, b, on));
  EXPECT_TRUE(PolyDecompBayazit::leftOn(a, b, on));
  EXPECT_TRUE(PolyDecompBayazit::rightOn(a, b, on));
  EXPECT_TRUE(PolyDecompBayazit::right(a, b, down));
  // Squared distance from (0,0) to (1,1): 1 + 1 = 2.
  EXPECT_EQ(PolyDecompBayazit::sqdist(a, up), 2);

  auto x = PolyDecompBayazit::getIntersection(Point(0, 0), Point(2, 2), Point(0, 2), Point(2, 0));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->x, 1);
  EXPECT_EQ(x->y, 1);
  // The segments lie on the parallel lines y = 0 and y = 1, so there is no point to return.
  EXPECT_EQ(PolyDecompBayazit::getIntersection(Point(0, 0), Point(1, 0), Point(0, 1), Point(5, 1)), nullptr);
}

TEST(PolyDecompBayazit, AtWrapsIndexes) {
  Points input = pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  PolyDecompBayazit p(input);
  // With four points, −1 wraps to 3, −4 to 0 and 9 to 1; −5 yields null.
  EXPECT_EQ(p.at(-1), input[3]);
  EXPECT_EQ(p.at(4), input[0]);
  EXPECT_EQ(p.at(-4), input[0]);
  EXPECT_EQ(p.at(9), input[1]);
  EXPECT_EQ(p.at(-5), nullptr);
}

TEST(PolyDecompBayazit, ConstructorCleansAndOrientsACopy) {
  // A clockwise square with edge midpoints and a repeated corner.
  Points input = pts({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}});
  Points before = input;
  PolyDecompBayazit p(input);
  // The edge midpoints and the repeated corner are dropped and the clockwise outline is reversed,
  // so the copy starts at (2,0), which is input[7].
  EXPECT_EQ(coords(p.points), (Coords{{2, 0}, {2, 2}, {0, 2}, {0, 0}}));
  EXPECT_EQ(p.points[0], input[7]);  // the caller's objects, not copies
  EXPECT_EQ(input, before);          // the caller's list is untouched
  EXPECT_EQ(input[1]->y, 1);
  EXPECT_FALSE(p.isReflex(0));
}

TEST(PolyDecompBayazit, ConvexPolygonIsOnePiece) {
  Points triangle = pts({{0, 0}, {4, 0}, {0, 3}});
  auto pieces = decompose(triangle);
  ASSERT_EQ(pieces.size(), 1u);
  // An outline that is already convex and counterclockwise comes back as the same point objects in
  // the same order.
  EXPECT_EQ(pieces[0], triangle);

  auto square = decompose(pts({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}));
  ASSERT_EQ(square.size(), 1u);
  // The four collinear midpoints are dropped, leaving the corners.
  EXPECT_EQ(square[0].size(), 4u);
}

TEST(PolyDecompBayazit, LShapeSplitsAlongTheDiagonalToTheNearestVertex) {
  // The only reflex corner is (1,1); the cut joins it to (0,0), so both pieces hold both ends of
  // that diagonal.
  Points input = pts({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  auto pieces = decompose(input);
  ASSERT_EQ(pieces.size(), 2u);
  // Equal counts: the upper piece comes first.
  EXPECT_EQ(pieces[0], (Points{input[0], input[1], input[2], input[3]}));
  EXPECT_EQ(pieces[1], (Points{input[3], input[4], input[5], input[0]}));
}

TEST(PolyDecompBayazit, SmallerPieceIsDeliveredFirst) {
  // The reflex corner (5,1) is √2 from (6,0) and √10 from (6,4), so the cut goes to (6,0); the
  // three-point piece is delivered before the four-point one.
  Points input = pts({{0, 0}, {6, 0}, {6, 4}, {5, 1}, {0, 4}});
  auto pieces = decompose(input);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], (Points{input[1], input[2], input[3]}));
  EXPECT_EQ(pieces[1], (Points{input[3], input[4], input[0], input[1]}));
}

TEST(PolyDecompBayazit, NotchedRectangleSplitsThroughANewMidpointFromAnyStart) {
  // The notch bottom (5,2) is cut straight down to a new point (5,0); the expected pieces are the
  // same for every start and direction because the constructor orients its copy.
  Coords outline = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 2}, {4, 4}, {0, 4}};
  for (bool reversed : {false, true}) {
    for (size_t start = 0; start < outline.size(); ++start) {
      SCOPED_TRACE("start " + std::to_string(start) + (reversed ? " clockwise" : ""));
      // Rotates the outline to begin at index start; reversing afterwards makes it clockwise.
      Coords rotated(outline.begin() + static_cast<long>(start), outline.end());
      rotated.insert(rotated.end(), outline.begin(), outline.begin() + static_cast<long>(start));
      if (reversed) std::reverse(rotated.begin(), rotated.end());
      Points input = pts(rotated);
      auto pieces = decompose(input);
      ASSERT_EQ(pieces.size(), 2u);
      EXPECT_EQ(coords(pieces[0]), (Coords{{10, 0}, {10, 4}, {6, 4}, {5, 2}, {5, 0}}));
      EXPECT_EQ(coords(pieces[1]), (Coords{{5, 2}, {4, 4}, {0, 4}, {0, 0}, {5, 0}}));
      EXPECT_EQ(pieces[0].back(), pieces[1].back());  // one split point shared by both
      // Every point but the last, the split point, must be one of the caller's own objects.
      for (auto& piece : pieces)
        for (size_t i = 0; i + 1 < piece.size(); ++i)
          EXPECT_NE(std::find(input.begin(), input.end(), piece[i]), input.end());
    }
  }
}

TEST(PolyDecompBayazit, PointsWithoutCoordinatesAreLeftOut) {
  TraceCapture trace;
  // A NaN, an infinity and the null inserted at index 2 make three unusable entries, reported
  // together in one trace line.
  Points input = pts({{0, 0}, {NAN, 1}, {4, 0}, {4, INFINITY}, {4, 4}, {0, 4}});
  input.insert(input.begin() + 2, nullptr);
  auto pieces = decompose(input);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(coords(pieces[0]), (Coords{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_NE(trace.lines[0].find("left out: 3"), std::string::npos);
}

// Simple outlines on which a plain Bayazit cut goes wrong: the open chain of a middle
// split has the other orientation (reversing it before the split point is appended
// makes a crossing piece), the nearest cone vertex hides behind another edge, a corner
// is straight but for decimal rounding, and a vertex lies on another edge.
TEST(PolyDecompBayazit, HardOutlinesAreCoveredExactly) {
  // Each expected area is the outline's absolute area; adding the pieces' signed areas exposes
  // gaps, overlaps and clockwise pieces alike.
  TraceCapture trace;
  struct Case {
    const char* name;
    Coords points;
    double area;
  } cases[] = {
      {"middle split of a chain with the other orientation",
       {{1.2, 6.9}, {-0.4, 3}, {-2.8, 8.6}, {-3, -0.1}, {-5, -0.3}, {1.7, -1}},
       28.12},
      {"nearest vertex out of sight",
       {{0.8, 2.9}, {-9.1, 4.1}, {-4.5, -6.6}, {-5.1, -8.6}, {-0.4, -0.9}, {0.4, -3}},
       59.745},
      {"straight corner after rounding", {{-4, -0.4}, {0.2, -1}, {1.6, -1.2}, {5.9, -3.8}}, 5.56},
      {"vertex on another edge", {{9, 0.4}, {1.8, -2.4}, {5.7, -4.1}, {3.6, -1.7}}, 2.895},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = decompose(pts(c.points));
    EXPECT_FALSE(pieces.empty());
    double covered = 0;
    for (auto& piece : pieces) {
      EXPECT_TRUE(isConvexAndSimple(piece));
      covered += signedArea(piece);
    }
    EXPECT_NEAR(covered, c.area, 1e-9);
  }
  // No trace line means no point of these outlines was left out.
  EXPECT_TRUE(trace.lines.empty());
}

// Outlines the algorithm was not made for must still end, and deliver only pieces it
// can stand behind. Several of these cut forever or meet a null intersection when the
// cuts are not checked.
TEST(PolyDecompBayazit, DegenerateOutlinesTerminate) {
  TraceCapture trace;
  struct Case {
    const char* name;
    Coords points;
    // −1 marks self-crossing outlines, where only termination and the shape of each piece are
    // checked.
    int pieces;  // -1: any number
  } cases[] = {
      {"empty", {}, 0},
      {"one point", {{1, 1}}, 0},
      {"two points", {{0, 0}, {1, 1}}, 0},
      {"all the same point", {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, 0},
      {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
      {"back and forth", {{0, 0}, {2, 0}, {1, 0}, {3, 0}}, 0},
      {"square with a spike", {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 6}, {2, 4}, {0, 4}}, 1},
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, -1},
      {"pentagram", {{0, 0}, {2, 6}, {4, 0}, {-1, 4}, {5, 4}}, -1},
      {"touches itself", {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}, -1},
      {"self-crossing pentagon", {{0, 2}, {0, 1}, {2, 2}, {0, 3}, {3, 1}}, -1},
      {"self-crossing pentagon 2", {{0, 0}, {1, 2}, {0, 1}, {0, 2}, {3, 1}}, -1},
      {"crossing with repeats", {{3, 0}, {0, 1}, {0, 3}, {1, 0}, {2, 1}, {2, 0}, {2, 1}, {2, 0}}, -1},
      {"ray without intersection", {{2, 0}, {2, 2}, {2, 1}, {0, 1}, {0, 2}, {3, 1}, {0, 0}}, -1},
      {"huge coordinates", {{0, 0}, {1e300, 0}, {1e300, 1e300}, {5e299, 1}, {0, 1e300}}, -1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = decompose(pts(c.points));
    if (c.pieces >= 0) {
      EXPECT_EQ(static_cast<int>(pieces.size()), c.pieces);
    }
    for (auto& piece : pieces) {
      // Whatever the count, each delivered piece must have at least three points and no right
      // turn.
      EXPECT_GE(piece.size(), 3u);
      EXPECT_TRUE(hasNoReflexVertex(piece));
    }
  }
}

// Star-shaped polygons around the origin (each angular gap below half a turn) are
// simple; their convex pieces must cover exactly their area.
TEST(PolyDecompBayazit, RandomSimplePolygonsAreCoveredByConvexPieces) {
  // Fixed seeds make every trial repeatable.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> jitter(0, 0.8), radius(1, 10);
  for (int trial = 0; trial < 300; ++trial) {
    // Outlines of 4 to 43 points.
    int n = 4 + static_cast<int>(rng() % 40);
    Points input;
    for (int i = 0; i < n; ++i) {
      // Each angle stays in its own slice of 2π/n plus at most 0.8 of a slice, so neighbours
      // differ by below 1.8 slices, at most 0.9π when n is 4.
      double a = 2 * std::numbers::pi * (i + jitter(rng)) / n, r = radius(rng);
      input.push_back(makePoint(r * std::cos(a), r * std::sin(a)));
    }
    auto pieces = decompose(input);
    double covered = 0;
    for (auto& piece : pieces) {
      EXPECT_TRUE(isConvexAndSimple(piece)) << "trial " << trial;
      covered += signedArea(piece);
    }
    // The tolerance scales with the area and has a small absolute floor for tiny outlines.
    EXPECT_NEAR(covered, std::fabs(signedArea(input)), 1e-9 * std::fabs(signedArea(input)) + 1e-9) << "trial " << trial;
  }
}

TEST(PolyDecompBayazit, RandomOutlinesTerminateWithConvexPieces) {
  TraceCapture trace;
  std::mt19937 rng(99);
  for (int trial = 0; trial < 3000; ++trial) {
    // Zero to eleven points, so empty, one-point and two-point outlines occur too.
    int n = static_cast<int>(rng() % 12);
    Points input;
    for (int i = 0; i < n; ++i) {
      // A small grid makes repeated, collinear and crossing points common.
      double x = static_cast<double>(rng() % 4), y = static_cast<double>(rng() % 4);
      // Every third trial moves x off the grid, mixing near-collinear points with exact ones.
      if (trial % 3 == 0) x += std::uniform_real_distribution<double>(-0.5, 0.5)(rng);
      input.push_back(makePoint(x, y));
    }
    for (auto& piece : decompose(input)) {
      EXPECT_GE(piece.size(), 3u) << "trial " << trial;
      EXPECT_TRUE(hasNoReflexVertex(piece)) << "trial " << trial;
    }
  }
}

TEST(PolyDecompBayazit, CombWithManyTeethIsCoveredExactly) {
  // The teeth hang below the baseline, so the points where teeth start and end are reflex corners,
  // several hundred of them, which drives the decomposition through many nested cuts.
  Coords outline = {{0, 0}};
  const int teeth = 300;
  for (int i = 0; i < teeth; ++i) {
    outline.push_back({i * 2.0 + 1, 0});
    outline.push_back({i * 2.0 + 1.5, -5});
    outline.push_back({i * 2.0 + 2, 0});
  }
  outline.push_back({teeth * 2.0 + 1, 10});
  outline.push_back({0, 10});
  Points input = pts(outline);
  auto pieces = decompose(input);
  double covered = 0;
  for (auto& piece : pieces) {
    EXPECT_TRUE(isConvexAndSimple(piece));
    covered += signedArea(piece);
  }
  // An absolute tolerance suffices here since the area is fixed at a few thousand.
  EXPECT_NEAR(covered, std::fabs(signedArea(input)), 1e-6);
}

TEST(PolyDecompBayazit, ReflectedDecomposeCallsAFunctionPerPiece) {
  // Same L shape as above, split into two four-point pieces.
  auto p = std::make_shared<PolyDecompBayazit>(pts({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
  std::vector<int32_t> sizes;
  // The call by name hands each piece to the function as a PolyDecompBayazit value, whose points
  // are read through getField.
  p->call("decompose", rt::fn([&](rt::Value piece) {
            sizes.push_back(piece.as<PolyDecompBayazit>()->getField("points").list()->length());
          }));
  EXPECT_EQ(sizes, (std::vector<int32_t>{4, 4}));
  // Calling decompose with no function raises rt::Error.
  EXPECT_THROW(p->call("decompose"), rt::Error);
}
