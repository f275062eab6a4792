// A staged clip: a clip that opens in stages, each waiting for its own action (a tool dropped, a
// lock opened, a tap). The actions done so far are saved flags; on every entry the clip runs on
// to the first stage still waiting, and an action counts only at its own stage.
#pragma once

#include <vector>

namespace qv::puzzles {

class Stages {
 public:
  // `done[k - 1]`: the action of stage k has been done.
  explicit Stages(std::vector<bool> done);

  // The first stage still waiting, from 1; count() + 1 once every stage is done.
  int current() const;
  bool finished() const { return current() > count(); }
  // Does the action of `stage`; false (and nothing changes) unless it is the current stage.
  bool complete(int stage);
  int count() const { return static_cast<int>(done_.size()); }

 private:
  std::vector<bool> done_;
};

}  // namespace qv::puzzles
