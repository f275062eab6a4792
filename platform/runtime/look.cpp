// A clip's pose, filters and text: what scripts set and the timeline keys.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/stage_state.h"
#include "platform/runtime/stage.h"

namespace qv {

using detail::Access;

void detail::markChanged(const Clip& clip) {
  if (Stage* stage = clip.stage()) Access::of(*stage).dirty = true;
}

namespace {

// A script's write: the property is the script's from now on, even when the value stays.
template <class T>
void setByScript(Clip& clip, T Pose::*field, T value, std::uint8_t bit) {
  detail::ClipState& st = Access::of(clip);
  st.owned |= bit;
  if (st.pose.*field == value) return;
  st.pose.*field = value;
  detail::markChanged(clip);
}

void setNumber(Clip& clip, double Pose::*field, double value, std::uint8_t bit) {
  if (!std::isfinite(value)) return;  // a broken computation leaves the clip where it was
  setByScript(clip, field, value, bit);
}

}  // namespace

void detail::applyTimelinePose(Clip& clip, const Pose& key) {
  detail::ClipState& st = Access::of(clip);
  Pose next = st.pose;
  const std::uint8_t own = st.owned;
  if (!(own & kPoseX)) next.x = key.x;
  if (!(own & kPoseY)) next.y = key.y;
  if (!(own & kPoseScaleX)) next.scaleX = key.scaleX;
  if (!(own & kPoseScaleY)) next.scaleY = key.scaleY;
  if (!(own & kPoseRotation)) next.rotation = normalizeDegrees(key.rotation);
  if (!(own & kPoseAlpha)) next.alpha = std::clamp(key.alpha, 0.0, 1.0);
  if (!(own & kPoseVisible)) next.visible = key.visible;
  if (next == st.pose) return;
  st.pose = next;
  markChanged(clip);
}

double Clip::x() const {
  return state_->pose.x;
}
double Clip::y() const {
  return state_->pose.y;
}
void Clip::setX(double value) {
  setNumber(*this, &Pose::x, value, detail::kPoseX);
}
void Clip::setY(double value) {
  setNumber(*this, &Pose::y, value, detail::kPoseY);
}
void Clip::moveTo(Point p) {
  setX(p.x);
  setY(p.y);
}
double Clip::scaleX() const {
  return state_->pose.scaleX;
}
double Clip::scaleY() const {
  return state_->pose.scaleY;
}
void Clip::setScaleX(double value) {
  setNumber(*this, &Pose::scaleX, value, detail::kPoseScaleX);
}
void Clip::setScaleY(double value) {
  setNumber(*this, &Pose::scaleY, value, detail::kPoseScaleY);
}
double Clip::rotation() const {
  return state_->pose.rotation;
}
void Clip::setRotation(double degrees) {
  if (!std::isfinite(degrees)) return;
  setByScript(*this, &Pose::rotation, detail::normalizeDegrees(degrees), detail::kPoseRotation);
}
double Clip::alpha() const {
  return state_->pose.alpha;
}
void Clip::setAlpha(double value) {
  if (std::isnan(value)) return;
  setByScript(*this, &Pose::alpha, std::clamp(value, 0.0, 1.0), detail::kPoseAlpha);
}
bool Clip::visible() const {
  return state_->pose.visible;
}
void Clip::setVisible(bool value) {
  setByScript(*this, &Pose::visible, value, detail::kPoseVisible);
}

void Clip::setGlow(std::optional<Glow> glow) {
  auto same = [](const std::optional<Glow>& a, const std::optional<Glow>& b) {
    if (!a || !b) return !a && !b;
    return a->color == b->color && a->strength == b->strength && a->inner == b->inner &&
           a->blurX == b->blurX && a->blurY == b->blurY;
  };
  if (same(state_->glow, glow)) return;
  state_->glow = glow;
  detail::markChanged(*this);
}
std::optional<Glow> Clip::glow() const {
  return state_->glow;
}
void Clip::clearFilters() {
  setGlow(std::nullopt);
}
void Clip::setHandCursor(bool value) {
  state_->handCursor = value;
}
bool Clip::handCursor() const {
  return state_->handCursor;
}

bool Clip::isText() const {
  return state_->symbol && state_->symbol->text;
}
const std::string& Clip::text() const {
  return state_->text;
}
void Clip::setText(std::string text) {
  if (state_->text == text) return;
  state_->text = std::move(text);
  detail::markChanged(*this);
}

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  if (value == std::floor(value) && std::fabs(value) < 1e21) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace qv
