// A wheel turned by holding it: while held it turns a fixed step a frame, clockwise, and each of
// its stages is done by letting go while its angle lies in that stage's window. Angles are those
// of the turning part, in (-180, 180]: from 180 the next step of 3 reads -177.
#pragma once

#include <vector>

namespace qv::puzzles {

struct Window {
  double from, to;  // degrees, both included
};

class HoldTurn {
 public:
  // Stage k's window at windows[k - 1].
  HoldTurn(double stepDegrees, std::vector<Window> windows);

  double step(double angle) const;            // the angle after one frame held
  bool opens(int stage, double angle) const;  // letting go at `angle` completes `stage` (from 1)
  int stages() const { return static_cast<int>(windows_.size()); }

 private:
  double step_;
  std::vector<Window> windows_;
};

}  // namespace qv::puzzles
