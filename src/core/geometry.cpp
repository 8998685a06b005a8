// Geometry shared across the game. The float conversions are deliberate: contacts at the very edge of a
// segment are decided at single precision.
#include "core/geometry.h"

#include <cmath>

#include "media/media.h"

void RotateVector(double x, double y, double angle, double* outX, double* outY) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  *outX = c * x - s * y;
  *outY = c * y + s * x;
}

int RectsOverlap(Rect a, Rect b) {
  return (b.right > a.left && b.bottom > a.top && b.left < a.right && b.top < a.bottom) ? 1 : 0;
}

int CircleTouchesSegment(const Circle& circle, const Segment& segment) {
  const double dx = segment.x1 - segment.x0;
  const double dy = segment.y1 - segment.y0;
  const double px = circle.x - segment.x0;
  const double py = circle.y - segment.y0;
  // The centre must project strictly between the two end points.
  const float d = static_cast<float>(px * dx + py * dy);
  if (!(d > 0)) return 0;
  const double q = dx * dx + dy * dy;
  if (!(d < static_cast<float>(q))) return 0;
  const double len = std::sqrt(q);
  const double ux = dx / len;
  const double uy = dy / len;
  const float s = static_cast<float>(ux * px + uy * py);
  const double footX = segment.x0 + ux * s;
  const double footY = segment.y0 + uy * s;
  const float e =
      static_cast<float>((circle.x - footX) * (circle.x - footX) + (circle.y - footY) * (circle.y - footY));
  return circle.radius * circle.radius > e ? 1 : 0;
}

int PointOnLeftOfSegment(const Segment& segment, double px, double py) {
  const double side =
      (px - segment.x0) * (segment.y1 - segment.y0) - (py - segment.y0) * (segment.x1 - segment.x0);
  return side >= 0 ? 1 : 0;
}

double RandomSpread(double w) { return RandInt(10000) * 2 * w / 10000 - w; }
