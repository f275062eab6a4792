// What a stage holds behind its interface: the display's root, the clock with its timers and
// tweens, the pointer, and the reactions to application events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/stage.h"

namespace qv::detail {

struct Timer {
  int id = 0;                // an interval's handle; 0 for a one-shot delay
  std::uint64_t period = 0;  // intervals only
  std::shared_ptr<std::function<void()>> run;
};

struct Tween {
  ClipPtr clip;  // a tween keeps its clip alive until it completes
  TweenProperty property;
  double from = 0;
  double to = 0;
  std::uint64_t start = 0;
  std::uint64_t ms = 0;
  Ease ease = kDefaultEase;
  std::uint64_t order = 0;  // completions at one time run in the order the tweens began
  std::function<void()> done;
  std::uint64_t end() const { return start + ms; }
};

struct StageReaction {
  StageEvent event;
  std::string key;
  std::shared_ptr<std::function<void()>> run;
};

struct StageState {
  Stage* stage = nullptr;
  ClipPtr root;
  std::uint64_t now = 0;
  std::uint64_t framesDone = 0;  // index of the last frame of the clock's grid that has passed

  // (due, order) -> timer: one queue for delays and intervals, in the order they are due
  std::map<std::pair<std::uint64_t, std::uint64_t>, Timer> timers;
  std::map<int, std::pair<std::uint64_t, std::uint64_t>> intervals;  // handle -> queue key
  std::uint64_t order = 0;
  int lastInterval = 0;
  std::vector<Tween> tweens;

  // input
  Point pointer;
  std::weak_ptr<Clip> pressed;
  std::weak_ptr<Clip> dragged;
  Point dragOffset;
  std::optional<Rect> dragLimits;
  std::uint64_t idleThreshold = 0;  // 0: no idle event
  std::uint64_t lastInput = 0;
  bool idleSent = false;
  std::vector<StageReaction> reactions;

  bool dirty = true;
  int failures = 0;
  std::function<void(const std::string&)> reportFailure;
};

// --- clock (clock.cpp)
std::uint64_t frameTime(std::uint64_t frame);
// Plays one frame of the display: advances, then arrival scripts, then ticks.
void runFrame(StageState& ss);
// Whether something on the display plays or listens for ticks.
bool needsFrames(Clip& root);

// --- tweens (tweens.cpp)
void evaluateTweens(StageState& ss, std::uint64_t at);
std::uint64_t nextTweenEnd(const StageState& ss);
double easeAt(Ease ease, double t);

// --- input (stage_input.cpp)
void sendStageEvent(StageState& ss, StageEvent event);
void followDrag(StageState& ss);

}  // namespace qv::detail
