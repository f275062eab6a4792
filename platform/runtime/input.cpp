// Reactions of clips, the input switches, and dragging.
#include <algorithm>
#include <cmath>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/reactions.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/detail/stage_state.h"
#include "platform/runtime/stage.h"

namespace qv {

using detail::Access;

namespace {

const char* eventName(ClipEvent event) {
  switch (event) {
    case ClipEvent::Press:
      return "press";
    case ClipEvent::Release:
      return "release";
    case ClipEvent::Click:
      return "click";
    case ClipEvent::Move:
      return "move";
    case ClipEvent::Removed:
      return "removal";
    case ClipEvent::Tick:
      return "tick";
  }
  return "event";
}

}  // namespace

void Clip::on(ClipEvent event, std::string key, Reaction reaction) {
  if (has(event, key)) return;
  state_->reactions.push_back({event, std::move(key), std::make_shared<Reaction>(std::move(reaction))});
}

void Clip::off(ClipEvent event, std::string_view key) {
  auto& list = state_->reactions;
  auto it = detail::findReaction(list, event, key);
  if (it != list.end()) list.erase(it);
}

bool Clip::has(ClipEvent event, std::string_view key) const {
  const auto& list = state_->reactions;
  return detail::findReaction(list, event, key) != list.end();
}

bool detail::hasReaction(const Clip& clip, ClipEvent event) {
  const auto& list = Access::of(clip).reactions;
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.event == event; });
}

void detail::dispatch(Clip& current, const Event& event) {
  detail::runReactions(Access::of(current).reactions, event.kind, [&](const Reaction& reaction) {
    guard(
        &current,
        [&] { return std::string(eventName(event.kind)) + " reaction of '" + current.name() + "'"; },
        [&] { reaction(event); });
  });
}

void detail::bubble(Clip& target, ClipEvent kind, Point stagePoint) {
  std::vector<ClipPtr> path;
  for (Clip* c = &target; c; c = c->parent()) path.push_back(c->self());
  Scope scope;
  Event event{kind, &target, nullptr, stagePoint};
  for (const ClipPtr& clip : path) {
    event.current = clip.get();
    dispatch(*clip, event);
  }
}

bool Clip::takesInput() const {
  return state_->takesInput;
}
void Clip::setTakesInput(bool value) {
  state_->takesInput = value;
}
bool Clip::passesInput() const {
  return state_->passesInput;
}
void Clip::setPassesInput(bool value) {
  state_->passesInput = value;
}
const HitShape& Clip::hitShape() const {
  return detail::hitShapeOf(*this);
}
void Clip::setHitShape(HitShape shape) {
  state_->hit = std::move(shape);
}

void Clip::beginDrag(std::optional<Rect> limits) {
  Stage* stage = this->stage();
  if (!stage) return;  // off the display there is no pointer to follow
  detail::StageState& ss = Access::of(*stage);
  const Point local = parent() ? parent()->stageToLocal(ss.pointer) : ss.pointer;
  ss.dragged = self();
  ss.dragOffset = {x() - local.x, y() - local.y};
  ss.dragLimits = limits;
}

void Clip::endDrag() {
  // The clip may have left the display meanwhile: look in every stage.
  detail::forEachStage([this](Stage& stage) {
    detail::StageState& ss = Access::of(stage);
    if (ss.dragged.lock().get() == this) ss.dragged.reset();
  });
}

void detail::followDrag(StageState& ss) {
  ClipPtr clip = ss.dragged.lock();
  if (!clip || clip->stage() != ss.stage) return;
  const Point local = clip->parent() ? clip->parent()->stageToLocal(ss.pointer) : ss.pointer;
  double x = local.x + ss.dragOffset.x;
  double y = local.y + ss.dragOffset.y;
  if (const std::optional<Rect>& box = ss.dragLimits) {
    x = std::clamp(x, box->x, box->x + std::max(0.0, box->w));
    y = std::clamp(y, box->y, box->y + std::max(0.0, box->h));
  }
  clip->setX(x);
  clip->setY(y);
}

}  // namespace qv
