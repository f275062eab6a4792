// The one clock: frames on a 24-per-second grid, delays and intervals at their millisecond,
// tweens at every advance. Everything due runs in the order it is due.
#include <algorithm>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv {

using detail::Access;

namespace {

// The last frame of the grid at or before `ms`.
std::uint64_t framesBy(std::uint64_t ms) {
  return ms * kFramesPerSecond / 1000;
}

template <class Visit>
void forEachOnDisplay(const ClipPtr& clip, Visit&& visit) {
  visit(clip);
  for (const ClipPtr& child : Access::of(*clip).children) forEachOnDisplay(child, visit);
}

bool anyNeedsFrames(const Clip& clip) {
  if (detail::animates(clip) || detail::hasReaction(clip, ClipEvent::Tick)) return true;
  for (const ClipPtr& child : Access::of(clip).children)
    if (anyNeedsFrames(*child)) return true;
  return false;
}

bool anyAnimates(const Clip& clip) {
  if (detail::animates(clip)) return true;
  for (const ClipPtr& child : Access::of(clip).children)
    if (anyAnimates(*child)) return true;
  return false;
}

// A clip that left the display before its arrival's script ran does not run it: a left
// animation never reaches its end script.
void dropArrival(Clip& clip) {
  detail::ClipState& st = Access::of(clip);
  if (st.owed != detail::Owed::Pending) return;
  st.owed = detail::Owed::Open;
  for (const ClipPtr& child : st.children) dropArrival(*child);
}

std::uint64_t idleDue(const detail::StageState& ss) {
  if (ss.idleThreshold == 0 || ss.idleSent) return kNever;
  return ss.lastInput + ss.idleThreshold;
}

void runTimer(detail::StageState& ss) {
  auto first = ss.timers.begin();
  const auto key = first->first;
  detail::Timer timer = std::move(first->second);
  ss.timers.erase(first);
  if (timer.id) {
    // Rescheduled before it runs, so that a tick that clears its own interval ends it.
    const auto next = std::make_pair(key.first + timer.period, ++ss.order);
    ss.intervals[timer.id] = next;
    ss.timers.emplace(next, timer);
  }
  const bool interval = timer.id != 0;
  detail::guard(
      nullptr, [&] { return std::string(interval ? "interval tick" : "delayed step"); },
      [&] { (*timer.run)(); });
}

}  // namespace

std::uint64_t detail::frameTime(std::uint64_t frame) {
  return (frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

bool detail::needsFrames(Clip& root) {
  return anyNeedsFrames(root);
}

void detail::runFrame(StageState& ss) {
  std::vector<ClipPtr> moving;
  forEachOnDisplay(ss.root, [&](const ClipPtr& clip) {
    if (animates(*clip)) moving.push_back(clip);
  });
  // Every playing clip advances first ...
  std::vector<ClipPtr> dropped;
  std::vector<ClipPtr> advanced;
  for (const ClipPtr& clip : moving) {
    if (!clip->onDisplay() || !animates(*clip)) continue;  // an ancestor's advance dropped it
    enterFrame(*clip, nextPlayedFrame(*clip), dropped);
    advanced.push_back(clip);
  }
  sendLeaving(dropped, true, true);
  // ... then the scripts of the frames reached run, parents before children.
  for (const ClipPtr& clip : advanced) {
    if (!clip->onDisplay()) {
      dropArrival(*clip);
      continue;
    }
    Scope scope;
    arrive(*clip);
  }
  std::vector<ClipPtr> ticking;
  forEachOnDisplay(ss.root, [&](const ClipPtr& clip) {
    if (hasReaction(*clip, ClipEvent::Tick)) ticking.push_back(clip);
  });
  for (const ClipPtr& clip : ticking) {
    if (!clip->onDisplay()) continue;
    Scope scope;
    dispatch(*clip, Event{ClipEvent::Tick, clip.get(), clip.get(), ss.pointer});
  }
}

std::uint64_t Stage::now() const {
  return detail::Access::of(*this).now;
}

void Stage::advanceTo(std::uint64_t ms) {
  detail::StageState& ss = detail::Access::of(*this);
  if (ms < ss.now) return;  // the clock never runs back
  detail::ServingStage serving(this);
  while (true) {
    const std::uint64_t timer = ss.timers.empty() ? kNever : ss.timers.begin()->first.first;
    const std::uint64_t other = std::min({timer, detail::nextTweenEnd(ss), idleDue(ss)});
    const std::uint64_t frame = detail::frameTime(ss.framesDone + 1);
    bool isFrame = false;
    if (frame <= ms && frame < other) {
      if (detail::needsFrames(*ss.root)) {
        isFrame = true;
      } else {
        // Nothing to play: the grid moves on without frames until something else is due.
        ss.framesDone = std::max(ss.framesDone, framesBy(std::min(other, ms)));
        continue;
      }
    }
    const std::uint64_t at = isFrame ? frame : other;
    if (at > ms) break;
    ss.now = std::max(ss.now, at);
    detail::evaluateTweens(ss, ss.now);
    if (isFrame) {
      ++ss.framesDone;
      detail::runFrame(ss);
    } else if (timer == at) {
      runTimer(ss);
    } else if (idleDue(ss) == at) {
      ss.idleSent = true;
      detail::sendStageEvent(ss, StageEvent::UserIdle);
    }
  }
  ss.now = ms;
  detail::evaluateTweens(ss, ms);
}

std::uint64_t Stage::nextDue() const {
  const detail::StageState& ss = detail::Access::of(*this);
  if (!ss.tweens.empty()) return ss.now;
  std::uint64_t due = idleDue(ss);
  if (!ss.timers.empty()) due = std::min(due, ss.timers.begin()->first.first);
  if (detail::needsFrames(*ss.root)) due = std::min(due, detail::frameTime(ss.framesDone + 1));
  return due;
}

bool Stage::busy() const {
  return waiting() || anyAnimates(*detail::Access::of(*this).root);
}

bool Stage::waiting() const {
  const detail::StageState& ss = detail::Access::of(*this);
  if (!ss.tweens.empty()) return true;
  for (const auto& entry : ss.timers)
    if (entry.second.id == 0) return true;
  return false;
}

Stage::TimerId Stage::setInterval(std::uint64_t periodMs, std::function<void()> tick) {
  detail::StageState& ss = detail::Access::of(*this);
  const std::uint64_t period = std::max<std::uint64_t>(periodMs, 1);  // 0 would never let time pass
  const int id = ++ss.lastInterval;
  const auto key = std::make_pair(ss.now + period, ++ss.order);
  ss.timers.emplace(key, detail::Timer{id, period, std::make_shared<std::function<void()>>(std::move(tick))});
  ss.intervals[id] = key;
  return id;
}

void Stage::clearInterval(TimerId id) {
  detail::StageState& ss = detail::Access::of(*this);
  auto it = ss.intervals.find(id);
  if (it == ss.intervals.end()) return;
  ss.timers.erase(it->second);
  ss.intervals.erase(it);
}

void Stage::delay(std::uint64_t ms, std::function<void()> step) {
  detail::StageState& ss = detail::Access::of(*this);
  const auto key = std::make_pair(ss.now + ms, ++ss.order);
  ss.timers.emplace(key, detail::Timer{0, 0, std::make_shared<std::function<void()>>(std::move(step))});
}

}  // namespace qv
