// Where clips are: transforms through every ancestor, bounds, sizes and hit tests.
#include <cmath>

#include "platform/runtime/detail/clip_state.h"

namespace qv {

using detail::Access;
using detail::Affine;

namespace {

// A clip's own extent is what it draws; one that draws nothing counts its hit shape instead,
// so that an invisible hit area has a size and can be tested against.
void ownExtent(const Clip& clip, const Affine& m, Rect& box, bool& any) {
  const detail::ClipState& st = Access::of(clip);
  bool drew = false;
  if (st.symbol && st.symbol->picture) {
    detail::extend(box, any, m, st.symbol->picture->rect);
    drew = true;
  }
  if (st.symbol && st.symbol->text) {
    detail::extend(box, any, m, st.symbol->text->rect);
    drew = true;
  }
  const HitShape& hit = detail::hitShapeOf(clip);
  if (!drew && hit.kind != HitShape::Kind::None) detail::extend(box, any, m, detail::shapeBox(hit));
}

// Hidden children count: sizes do not jump when a part is shown or hidden.
void extent(const Clip& clip, const Affine& m, Rect& box, bool& any) {
  ownExtent(clip, m, box, any);
  for (const ClipPtr& child : Access::of(clip).children)
    extent(*child, m * detail::localMatrix(*child), box, any);
}

Rect extentIn(const Clip& clip, const Affine& m) {
  Rect box;
  bool any = false;
  extent(clip, m, box, any);
  if (any) return box;
  const Point origin = m.apply({0, 0});
  return {origin.x, origin.y, 0, 0};
}

bool ownContains(const Clip& clip, Point p) {
  const HitShape& hit = detail::hitShapeOf(clip);
  if (hit.kind != HitShape::Kind::None) return detail::shapeContains(hit, p);
  const Symbol* symbol = Access::of(clip).symbol;
  if (!symbol) return false;
  return (symbol->picture && symbol->picture->rect.contains(p)) ||
         (symbol->text && symbol->text->rect.contains(p));
}

std::optional<Point> intoChild(const Clip& child, Point p) {
  const std::optional<Affine> inverse = detail::localMatrix(child).inverse();
  if (!inverse) return std::nullopt;
  return inverse->apply(p);
}

}  // namespace

Affine detail::localMatrix(const Clip& clip) {
  return poseMatrix(Access::of(clip).pose);
}

Affine detail::stageMatrix(const Clip& clip) {
  Affine m = localMatrix(clip);
  for (const Clip* up = clip.parent(); up; up = up->parent()) m = localMatrix(*up) * m;
  return m;
}

const HitShape& detail::hitShapeOf(const Clip& clip) {
  static const HitShape none;
  const detail::ClipState& st = Access::of(clip);
  if (st.hit) return *st.hit;
  return st.symbol ? st.symbol->hit : none;
}

bool detail::pieceContains(const Clip& clip, Point local) {
  const HitShape& hit = hitShapeOf(clip);
  if (hit.kind != HitShape::Kind::None) return shapeContains(hit, local);
  if (ownContains(clip, local)) return true;
  for (const ClipPtr& child : Access::of(clip).children) {
    if (!Access::of(*child).pose.visible) continue;
    const std::optional<Point> p = intoChild(*child, local);
    if (p && pieceContains(*child, *p)) return true;
  }
  return false;
}

Clip* detail::findTarget(Clip& clip, Point point) {
  const detail::ClipState& st = Access::of(clip);
  if (!st.pose.visible) return nullptr;  // hidden: takes nothing and blocks nothing
  const std::optional<Point> local = intoChild(clip, point);
  if (!local) return nullptr;
  if (!st.passesInput) return st.takesInput && pieceContains(clip, *local) ? &clip : nullptr;
  for (auto it = st.children.rbegin(); it != st.children.rend(); ++it)
    if (Clip* hit = findTarget(**it, *local)) return hit;
  return st.takesInput && ownContains(clip, *local) ? &clip : nullptr;
}

double Clip::width() const {
  return extentIn(*this, detail::localMatrix(*this)).w;
}
double Clip::height() const {
  return extentIn(*this, detail::localMatrix(*this)).h;
}

void Clip::setWidth(double value) {
  const double now = width();
  if (now > 0 && std::isfinite(value)) setScaleX(scaleX() * value / now);
}

void Clip::setHeight(double value) {
  const double now = height();
  if (now > 0 && std::isfinite(value)) setScaleY(scaleY() * value / now);
}

Rect Clip::bounds(const Clip* space) const {
  Affine m = detail::stageMatrix(*this);
  if (space) {
    const std::optional<Affine> inverse = detail::stageMatrix(*space).inverse();
    if (!inverse) return {};
    m = *inverse * m;
  }
  return extentIn(*this, m);
}

Point Clip::localToStage(Point local) const {
  return detail::stageMatrix(*this).apply(local);
}

Point Clip::stageToLocal(Point stagePoint) const {
  const std::optional<Affine> inverse = detail::stageMatrix(*this).inverse();
  return inverse ? inverse->apply(stagePoint) : Point{};
}

bool Clip::overlaps(const Clip& other) const {
  const Rect a = bounds(nullptr);
  const Rect b = other.bounds(nullptr);
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Clip::coversPoint(Point stagePoint) const {
  const std::optional<Affine> inverse = detail::stageMatrix(*this).inverse();
  return inverse && detail::pieceContains(*this, inverse->apply(stagePoint));
}

}  // namespace qv
