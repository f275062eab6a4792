// The app's own small test stage, built in code: a door that jumps the stage between the labels
// "home" and "away", a ball that tweens to its place on each, a knob dragged along a track, and
// a spinner that plays once on each arrival at "away". Shown in place of the shell only when asked
// for (--demo), and by the tests of the app.
#pragma once

#include <map>
#include <memory>

#include "platform/runtime/stage.h"

namespace qv::app {

class DemoStage {
 public:
  // Where things are, in stage units, for the tests.
  static constexpr Point kDoor{140, 310};      // the door's centre
  static constexpr Point kKnob{520, 440};      // the knob's starting centre
  static constexpr double kTrackLength = 200;  // how far the knob moves
  static constexpr double kBallHome = 150;     // the ball's x on "home"
  static constexpr double kBallAway = 600;     // and on "away"
  static constexpr std::uint64_t kTweenMs = 600;

  explicit DemoStage(Stage& stage);
  ~DemoStage();
  DemoStage(const DemoStage&) = delete;
  DemoStage& operator=(const DemoStage&) = delete;

  Clip& clip();

 private:
  struct Files;
  void buildLibrary();
  std::unique_ptr<Files> files_;
  Library library_;
  ClipPtr root_;
  Stage* stage_ = nullptr;
};

}  // namespace qv::app
