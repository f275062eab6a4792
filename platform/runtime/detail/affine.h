// Plane transforms for clip geometry: a clip's pose as a matrix, products through ancestors,
// and the tests that hit shapes need.
#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/symbol.h"

namespace qv::detail {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform that applies `inner` first, then this one.
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  std::optional<Affine> inverse() const;
};

// A pose's transform from the clip's units to its parent's: scale, then rotate, then move.
Affine poseMatrix(const Pose& pose);

// Grows `box` (or starts it, when `any` is false) by `rect` seen through `m`.
void extend(Rect& box, bool& any, const Affine& m, const Rect& rect);

bool polygonContains(const std::vector<Point>& polygon, Point p);
bool shapeContains(const HitShape& shape, Point p);
// The smallest rectangle around a shape; empty for Kind::None.
Rect shapeBox(const HitShape& shape);

// Degrees into (-180, 180].
double normalizeDegrees(double degrees);

}  // namespace qv::detail
