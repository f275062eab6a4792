// Tweens: one property of one clip moving to a value over a time, with an easing curve.
#include <algorithm>
#include <cmath>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv {

namespace {

double read(const Clip& clip, TweenProperty property) {
  switch (property) {
    case TweenProperty::X:
      return clip.x();
    case TweenProperty::Y:
      return clip.y();
    case TweenProperty::ScaleX:
      return clip.scaleX();
    case TweenProperty::ScaleY:
      return clip.scaleY();
    case TweenProperty::Rotation:
      return clip.rotation();
    case TweenProperty::Alpha:
      return clip.alpha();
    case TweenProperty::Visible:
      return clip.visible() ? 1 : 0;
  }
  return 0;
}

void write(Clip& clip, TweenProperty property, double value) {
  switch (property) {
    case TweenProperty::X:
      return clip.setX(value);
    case TweenProperty::Y:
      return clip.setY(value);
    case TweenProperty::ScaleX:
      return clip.setScaleX(value);
    case TweenProperty::ScaleY:
      return clip.setScaleY(value);
    case TweenProperty::Rotation:
      return clip.setRotation(value);
    case TweenProperty::Alpha:
      return clip.setAlpha(value);
    case TweenProperty::Visible:
      return clip.setVisible(value >= 0.5);
  }
}

}  // namespace

double detail::easeAt(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::ExpoOut:
      return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

std::uint64_t detail::nextTweenEnd(const StageState& ss) {
  std::uint64_t end = kNever;
  for (const Tween& tween : ss.tweens) end = std::min(end, tween.end());
  return end;
}

void detail::evaluateTweens(StageState& ss, std::uint64_t at) {
  if (ss.tweens.empty()) return;
  std::vector<Tween> finished;
  for (auto it = ss.tweens.begin(); it != ss.tweens.end();) {
    if (it->end() <= at) {
      finished.push_back(std::move(*it));
      it = ss.tweens.erase(it);
      continue;
    }
    // Visibility changes at the ends only: shown as a tween to visible starts, hidden as one ends.
    if (it->property != TweenProperty::Visible) {
      const double t = double(at - it->start) / double(it->ms);
      write(*it->clip, it->property, it->from + (it->to - it->from) * easeAt(it->ease, t));
    }
    ++it;
  }
  std::sort(finished.begin(), finished.end(), [](const Tween& a, const Tween& b) {
    return a.end() != b.end() ? a.end() < b.end() : a.order < b.order;
  });
  for (Tween& tween : finished) {
    write(*tween.clip, tween.property, tween.to);
    if (!tween.done) continue;
    Clip* clip = tween.clip.get();
    guard(
        clip, [&] { return "tween callback of '" + clip->name() + "'"; }, [&] { tween.done(); });
  }
}

void Stage::tween(Clip& clip, TweenProperty property, double to, std::uint64_t ms, Ease ease,
                  std::function<void()> done) {
  detail::StageState& ss = detail::Access::of(*this);
  // A newer tween of the same property of the same clip takes over, and the older never completes.
  std::erase_if(ss.tweens,
                [&](const detail::Tween& t) { return t.clip.get() == &clip && t.property == property; });
  if (property == TweenProperty::Visible && to >= 0.5) clip.setVisible(true);
  ss.tweens.push_back(
      {clip.self(), property, read(clip, property), to, ss.now, ms, ease, ++ss.order, std::move(done)});
}

}  // namespace qv
