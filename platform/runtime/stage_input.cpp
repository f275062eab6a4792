// Pointer and application input: hit testing picks the target, events bubble from it.
#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv {

namespace {

void noteInput(detail::StageState& ss, Point p) {
  ss.pointer = p;
  ss.lastInput = ss.now;
  ss.idleSent = false;
}

}  // namespace

Clip* Stage::clipAt(Point p) {
  return detail::findTarget(*detail::Access::of(*this).root, p);
}

void Stage::pointerDown(Point p) {
  detail::StageState& ss = detail::Access::of(*this);
  detail::ServingStage serving(this);
  detail::Scope scope;
  noteInput(ss, p);
  Clip* target = clipAt(p);
  ss.pressed = target ? target->self() : ClipPtr();
  if (target) detail::bubble(*target, ClipEvent::Press, p);
}

void Stage::pointerUp(Point p) {
  detail::StageState& ss = detail::Access::of(*this);
  detail::ServingStage serving(this);
  detail::Scope scope;
  noteInput(ss, p);
  Clip* found = clipAt(p);
  ClipPtr target = found ? found->self() : ClipPtr();
  ClipPtr pressed = ss.pressed.lock();
  ss.pressed.reset();
  // No capture: the release goes to what lies under the pointer, and the stage hears every one.
  if (target) detail::bubble(*target, ClipEvent::Release, p);
  detail::sendStageEvent(ss, StageEvent::Release);
  if (target && target == pressed) detail::bubble(*target, ClipEvent::Click, p);
}

void Stage::pointerMove(Point p) {
  detail::StageState& ss = detail::Access::of(*this);
  detail::ServingStage serving(this);
  detail::Scope scope;
  noteInput(ss, p);
  detail::followDrag(ss);
  if (Clip* target = clipAt(p)) detail::bubble(*target, ClipEvent::Move, p);
}

void Stage::deactivate() {
  detail::ServingStage serving(this);
  detail::Scope scope;
  detail::sendStageEvent(detail::Access::of(*this), StageEvent::Deactivate);
}

void Stage::activate() {
  detail::ServingStage serving(this);
  detail::Scope scope;
  detail::sendStageEvent(detail::Access::of(*this), StageEvent::Activate);
}

void Stage::setIdleThreshold(std::uint64_t ms) {
  detail::Access::of(*this).idleThreshold = ms;
  detail::Access::of(*this).idleSent = false;
}

}  // namespace qv
