// A press order: buttons that must be pressed in one fixed sequence. A press that breaks the
// sequence empties the history, itself included, so the next press starts a new attempt. A press
// after the whole sequence has no counterpart in it and breaks it too: the check never reads past
// the end of its answer.
#pragma once

#include <cstddef>
#include <vector>

namespace qv::puzzles {

class PressOrder {
 public:
  enum class Result { Wrong, Progress, Complete };

  explicit PressOrder(std::vector<int> answer);

  Result press(int button);
  void restart() { history_.clear(); }  // an attempt given up (an inner view closed, say)

  std::size_t progress() const { return history_.size(); }  // right presses so far
  bool complete() const { return !answer_.empty() && history_.size() == answer_.size(); }
  const std::vector<int>& answer() const { return answer_; }

 private:
  std::vector<int> answer_;
  std::vector<int> history_;
};

}  // namespace qv::puzzles
