#include "platform/runtime/detail/affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::detail {

std::optional<Affine> Affine::inverse() const {
  const double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine poseMatrix(const Pose& pose) {
  double s = 0;
  double c = 1;
  if (pose.rotation != 0) {
    const double rad = pose.rotation * std::numbers::pi / 180;
    s = std::sin(rad);
    c = std::cos(rad);
  }
  return {c * pose.scaleX, s * pose.scaleX, -s * pose.scaleY, c * pose.scaleY, pose.x, pose.y};
}

void extend(Rect& box, bool& any, const Affine& m, const Rect& rect) {
  const Point corners[4] = {m.apply({rect.x, rect.y}), m.apply({rect.x + rect.w, rect.y}),
                            m.apply({rect.x + rect.w, rect.y + rect.h}), m.apply({rect.x, rect.y + rect.h})};
  double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  if (any) {
    right = std::max(right, box.x + box.w);
    bottom = std::max(bottom, box.y + box.h);
    left = std::min(left, box.x);
    top = std::min(top, box.y);
  }
  box = {left, top, right - left, bottom - top};
  any = true;
}

bool polygonContains(const std::vector<Point>& polygon, Point p) {
  // Even-odd rule: count the edges that a ray to the right of p crosses.
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& u = polygon[i];
    const Point& v = polygon[j];
    if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x) inside = !inside;
  }
  return inside;
}

bool shapeContains(const HitShape& shape, Point p) {
  switch (shape.kind) {
    case HitShape::Kind::Rect:
      return shape.rect.contains(p);
    case HitShape::Kind::Polygon:
      return shape.polygon.size() >= 3 && polygonContains(shape.polygon, p);
    case HitShape::Kind::None:
      break;
  }
  return false;
}

Rect shapeBox(const HitShape& shape) {
  if (shape.kind == HitShape::Kind::Rect) return shape.rect;
  if (shape.kind != HitShape::Kind::Polygon || shape.polygon.empty()) return {};
  Rect box;
  bool any = false;
  for (const Point& p : shape.polygon) extend(box, any, Affine{}, Rect{p.x, p.y, 0, 0});
  return box;
}

double normalizeDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r <= -180) r += 360;
  if (r > 180) r -= 360;
  return r;
}

}  // namespace qv::detail
