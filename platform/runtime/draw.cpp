// The draw list: every visible picture and text with its corners in stage units.
#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv {

using detail::Access;
using detail::Affine;

namespace {

void corners(DrawItem& item, const Affine& m, const Rect& r) {
  item.corners[0] = m.apply({r.x, r.y});
  item.corners[1] = m.apply({r.x + r.w, r.y});
  item.corners[2] = m.apply({r.x + r.w, r.y + r.h});
  item.corners[3] = m.apply({r.x, r.y + r.h});
}

void lookOf(DrawItem& item, const detail::ClipState& st, double alpha, const Glow* glow) {
  item.package = st.files;
  item.alpha = alpha;
  if (glow) {
    item.glowColor = glow->color;
    item.glowStrength = glow->strength;
    item.glowInner = glow->inner;
    item.glowBlurX = glow->blurX;
    item.glowBlurY = glow->blurY;
  }
}

// A glow belongs to everything drawn inside its clip, unless a nearer clip has its own.
void drawClip(DrawList& out, const Clip& clip, const Affine& outer, double outerAlpha,
              const Glow* outerGlow) {
  const detail::ClipState& st = Access::of(clip);
  if (!st.pose.visible) return;
  const double alpha = outerAlpha * st.pose.alpha;
  if (alpha <= 0) return;
  const Affine m = outer * detail::poseMatrix(st.pose);
  const Glow* glow = st.glow ? &*st.glow : outerGlow;
  if (st.symbol && st.symbol->picture) {
    DrawItem& item = out.emplace_back();
    item.kind = DrawItem::Kind::Picture;
    item.picture = st.symbol->picture->id;
    item.pictureWidth = st.symbol->picture->pixelWidth;
    item.pictureHeight = st.symbol->picture->pixelHeight;
    corners(item, m, st.symbol->picture->rect);
    lookOf(item, st, alpha, glow);
  }
  if (st.symbol && st.symbol->text && !st.text.empty()) {
    DrawItem& item = out.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.style = &*st.symbol->text;
    item.text = st.text;
    corners(item, m, st.symbol->text->rect);
    lookOf(item, st, alpha, glow);
  }
  for (const ClipPtr& child : st.children) drawClip(out, *child, m, alpha, glow);
}

}  // namespace

DrawList drawListOf(const Clip& clip, const Clip& parent) {
  DrawList out;
  drawClip(out, clip, detail::stageMatrix(parent), 1, nullptr);
  return out;
}

bool Stage::changed() const {
  return detail::Access::of(*this).dirty;
}

const DrawList& Stage::draw() {
  detail::StageState& ss = detail::Access::of(*this);
  ss.drawn.clear();
  drawClip(ss.drawn, *ss.root, Affine{}, 1, nullptr);
  ss.dirty = false;
  return ss.drawn;
}

}  // namespace qv
