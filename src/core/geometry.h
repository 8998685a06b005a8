// Small pure geometry shared by the heroine, the map collision, effects, enemies and bosses.
// Their exact comparisons (strict or not) and single-precision conversions decide every edge contact.
#pragma once

// left, top, right, bottom, then the size the rectangle was built from (not read by the overlap test).
struct Rect {
  double left, top, right, bottom;
  double width, height;
};

struct Circle {
  double x, y, radius;
};

// A collision segment: start, end and its angle atan2(y1 - y0, x1 - x0). All-zero never touches.
struct Segment {
  double x0, y0, x1, y1;
  double angle;
};

// (cos a * x - sin a * y, cos a * y + sin a * x).
void RotateVector(double x, double y, double angle, double* outX, double* outY);
// 1 when the rectangles overlap strictly on all four sides (a shared edge or corner is no overlap).
int RectsOverlap(Rect a, Rect b);
// 1 when the centre projects strictly between the end points and lies closer than the radius.
int CircleTouchesSegment(const Circle& circle, const Segment& segment);
// 1 when the point lies on the left of the segment or on its line.
int PointOnLeftOfSegment(const Segment& segment, double px, double py);
// Uniform in [-w, w] in steps of w / 5000, from the media layer's random source.
double RandomSpread(double w);

// A rectangle centred on (cx, cy) with the given size.
inline Rect CentredRect(double cx, double cy, double width, double height) {
  return Rect{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2, width, height};
}
