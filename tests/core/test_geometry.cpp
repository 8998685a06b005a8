// The shared geometry: strict overlaps, circle against segment at single precision, sides, rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry.h"

namespace {

Rect R(double l, double t, double r, double b) { return Rect{l, t, r, b, r - l, b - t}; }

TEST(RectsOverlap, IsStrictOnEverySideAndSymmetric) {
  struct Case {
    Rect a, b;
    int expected;
  } cases[] = {
      {R(0, 0, 10, 10), R(10, 0, 20, 10), 0},   // shared right edge
      {R(0, 0, 10, 10), R(9.5, 0, 20, 10), 1},  // half a pixel in
      {R(0, 0, 10, 10), R(0, 10, 10, 20), 0},   // shared bottom edge
      {R(0, 0, 10, 10), R(10, 10, 20, 20), 0},  // shared corner
      {R(0, 0, 10, 10), R(-5, -5, 0.001, 0.001), 1}, {R(0, 0, 10, 10), R(2, 2, 3, 3), 1},  // inside
      {R(0, 0, 10, 10), R(11, 0, 20, 10), 0},                                              // apart
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectsOverlap(c.a, c.b), c.expected);
    EXPECT_EQ(RectsOverlap(c.b, c.a), c.expected);
  }
}

TEST(CircleTouchesSegment, EdgeDistancesAndEndPoints) {
  const Segment flat{0, 0, 100, 0, 0};
  struct Case {
    Circle c;
    int expected;
  } cases[] = {
      {{50, -4.9, 5}, 1},    // just inside the radius
      {{50, -5, 5}, 0},      // exactly at the radius: strict
      {{50, 4.9, 5}, 1},     // either side of the line
      {{0, -1, 5}, 0},       // above the start point: projection d = 0
      {{100, -1, 5}, 0},     // above the end point: d = q
      {{-1, 0, 5}, 0},       // beyond the start, however close
      {{99.999, -1, 5}, 1},  // just inside the end
  };
  for (const Case& c : cases) EXPECT_EQ(CircleTouchesSegment(c.c, flat), c.expected) << c.c.x << "," << c.c.y;
  // An all-zero segment never touches anything.
  EXPECT_EQ(CircleTouchesSegment(Circle{0, 0, 50}, Segment{0, 0, 0, 0, 0}), 0);
}

TEST(CircleTouchesSegment, SlopedSegmentUsesTheFootPoint) {
  const Segment slope{0, 0, 80, 40, std::atan2(40, 80)};
  // Perpendicular distance from (40, 20 - 10/cos) is 10: radius 10 does not touch, 10.01 does.
  const double along = 10 / std::cos(std::atan2(40, 80));
  EXPECT_EQ(CircleTouchesSegment(Circle{40, 20 - along * 0.999, 10}, slope), 1);
  EXPECT_EQ(CircleTouchesSegment(Circle{40, 20 - along * 1.01, 10}, slope), 0);
}

TEST(PointOnLeftOfSegment, OnTheLineCountsAsLeft) {
  const Segment s{0, 0, 10, 0, 0};
  EXPECT_EQ(PointOnLeftOfSegment(s, 5, 0), 1);
  EXPECT_EQ(PointOnLeftOfSegment(s, 5, -1), 1);  // above a left-to-right segment (y grows downward)
  EXPECT_EQ(PointOnLeftOfSegment(s, 5, 1), 0);
}

TEST(RotateVector, UsesTheGivenAngleExactly) {
  double x, y;
  RotateVector(1, 0, 1.570796315, &x, &y);
  EXPECT_EQ(x, std::cos(1.570796315));
  EXPECT_EQ(y, std::sin(1.570796315));
  EXPECT_NE(x, 0.0);
  RotateVector(3, 4, 0, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
}

}  // namespace
