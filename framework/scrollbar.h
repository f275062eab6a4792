// The inventory's scroll bar: a control bound to a skin clip that reports where its thumb stands
// as a fraction from 0 (top) to 1 (bottom). The skin holds a `track` and a `thumb`; the thumb is
// dragged along the track, and a press on the track puts the thumb there.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/stage.h"

namespace qv::fw {

class ScrollBar {
 public:
  ScrollBar(Stage& stage, Clip& skin, std::function<void(double)> moved);
  ~ScrollBar();
  ScrollBar(const ScrollBar&) = delete;
  ScrollBar& operator=(const ScrollBar&) = delete;

  double position() const;  // 0 to 1

 private:
  void report();
  double top() const;
  double travel() const;  // how far the thumb can move

  Stage& stage_;
  std::weak_ptr<Clip> skin_, thumb_, track_;
  std::function<void(double)> moved_;
  std::string key_;
  double last_ = -1;
  bool dragging_ = false;
};

}  // namespace qv::fw
