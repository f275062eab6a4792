// The stage: the root of the display list, the one clock that drives frames, delays, intervals
// and tweens, and the entry point of pointer and application input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/device.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/events.h"

namespace qv {

inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 500;
inline constexpr int kFramesPerSecond = 24;
// What nextDue() returns when nothing plays, ticks, tweens or waits.
inline constexpr std::uint64_t kNever = UINT64_MAX;

enum class StageEvent {
  Release,     // a release anywhere on the stage
  Deactivate,  // the app went to the background
  Activate,
  UserIdle,  // no input for the idle threshold
};

enum class Ease { Linear, ExpoOut, QuadOut, QuadInOut };
inline constexpr Ease kDefaultEase = Ease::ExpoOut;

enum class TweenProperty { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible };

class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Clip& root();

  // --- time: everything runs inside advance(), in the order it is due
  std::uint64_t now() const;  // ms
  void advanceTo(std::uint64_t ms);
  // The earliest time anything is due: a frame while something on the display plays or ticks, a
  // delay or interval, the idle event, a tween's end. While a tween runs it is now(): the app
  // then draws at its display's rate. kNever when nothing is pending at all.
  std::uint64_t nextDue() const;
  bool busy() const;     // a tween, a delay or a playing clip is pending
  bool waiting() const;  // a tween or a delay is pending, whatever plays

  using TimerId = int;
  TimerId startInterval(std::uint64_t periodMs, std::function<void()> tick);
  void stopInterval(TimerId id);  // harmless for an unknown or stopped id
  void delay(std::uint64_t ms, std::function<void()> step);
  // Animates one property of `clip` to `to` over `ms`; a newer tween of the same property of the
  // same clip takes over. `done` runs when it ends, even if nothing changed.
  void tween(Clip& clip, TweenProperty property, double to, std::uint64_t ms, Ease ease = kDefaultEase,
             std::function<void()> done = {});

  // --- input from the device, in stage units
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerMove(Point p);
  void deactivate();
  void activate();
  void setIdleThreshold(std::uint64_t ms);
  void on(StageEvent event, std::string key, std::function<void()> reaction);
  void off(StageEvent event, std::string_view key);
  // The innermost clip that would take a press at `p`, or null.
  Clip* clipAt(Point p);

  // --- drawing
  bool changed() const;  // something visible changed since the last draw
  // What to draw now. The stage keeps the list and refills it at the next draw.
  const DrawList& draw();

  // --- failures: every abandoned script is reported here (tests turn this into a failure)
  void onScriptFailure(std::function<void(const std::string& what)> report);
  int scriptFailures() const;

 private:
  friend class Clip;
  friend struct detail::Access;
  struct State;
  std::unique_ptr<State> state_;
};

// What `clip` would draw as a child of `parent`, placed where the parent stands on the stage,
// whether either is on the display or not: a screen's pictures can be known before it shows.
DrawList drawListOf(const Clip& clip, const Clip& parent);

}  // namespace qv
