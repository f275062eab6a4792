// Wheels and dials. A dial of F frames shows the values 1 to F-1: stepping on from F-1 comes
// back to 1, so its frame F is never left showing. A wheel turns through N positions in a
// circle; a reel steps between its first and last frame and stops at both ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

class Dial {
 public:
  explicit Dial(int frames, int value = 1);
  void step();      // on by one, F-1 round to 1
  void stepBack();  // back by one, 1 round to F-1
  int value() const { return value_; }
  int frames() const { return frames_; }
  // The values it can show: 1 to F-1 (none for a dial of fewer than two frames).
  int values() const { return frames_ > 1 ? frames_ - 1 : 0; }
  bool canShow(int v) const { return v >= 1 && v <= values(); }

 private:
  int frames_;
  int value_;
};

// A combination: dials and the value each must show. An answer shorter than the dials never
// matches, and no check reads past the end of the answer.
class Combination {
 public:
  Combination(std::vector<Dial> dials, std::vector<int> answer);
  Dial& dial(int k) { return dials_.at(k - 1); }
  int count() const { return static_cast<int>(dials_.size()); }
  bool solved() const;
  // Why the dials can never show the answer (a dial of F frames shows only 1 to F-1), or nothing.
  std::optional<std::string> unreachable() const;
  void shuffle(Rng& rng, int turns);

 private:
  std::vector<Dial> dials_;
  std::vector<int> answer_;
};

// Why `answer` cannot be shown on dials of these frame counts, or nothing; the same test as
// Combination::unreachable, for code that holds only the counts.
std::optional<std::string> unreachableAnswer(const std::vector<int>& frames, const std::vector<int>& answer);

class Wheel {
 public:
  Wheel(int positions, int at = 0);
  void turn(int steps);  // positive clockwise; wraps
  int at() const { return at_; }
  int positions() const { return positions_; }
  double angle() const { return 360.0 * at_ / positions_; }  // degrees from position 0

 private:
  int positions_;
  int at_;
};

class Reel {
 public:
  explicit Reel(int frames, int at = 1);
  bool step(int by);  // false at an end, where it stays
  int at() const { return at_; }

 private:
  int frames_;
  int at_;
};

}  // namespace qv::puzzles
