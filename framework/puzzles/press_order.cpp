#include "framework/puzzles/press_order.h"

#include <utility>

namespace qv::puzzles {

PressOrder::PressOrder(std::vector<int> answer) : answer_(std::move(answer)) {}

PressOrder::Result PressOrder::press(int button) {
  const std::size_t place = history_.size();
  if (place >= answer_.size() || answer_[place] != button) {
    history_.clear();
    return Result::Wrong;
  }
  history_.push_back(button);
  return complete() ? Result::Complete : Result::Progress;
}

}  // namespace qv::puzzles
