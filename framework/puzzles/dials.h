// Wheels and dials. A dial of F frames shows the values 1 to F-1: stepping on from F-1 comes
// back to 1, so its frame F is never left showing; a dial drawn as a full circle of positions (a
// compass) shows all F, and steps on from F to 1. A wheel turns through N positions in a
// circle; a reel steps between its first and last frame and stops at both ends.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

// Which of its frames a dial shows as values.
enum class Faces {
  AllButLast,  // 1 to F-1: the last frame is the wrap drawn back onto the first
  All,         // 1 to F: every frame is a position of its own
};

class Dial {
 public:
  explicit Dial(int frames, int value = 1, Faces faces = Faces::AllButLast);
  void step();      // on by one, the last value round to 1
  void stepBack();  // back by one, 1 round to the last value
  int value() const { return value_; }
  int frames() const { return frames_; }
  Faces faces() const { return faces_; }
  // The values it can show: 1 to F-1, or 1 to F for Faces::All (none for a dial of fewer than
  // two frames).
  int values() const;
  bool canShow(int v) const { return v >= 1 && v <= values(); }

 private:
  int frames_;
  Faces faces_;
  int value_;
};

// The values on which one dial of a combination is right: one, or several (a compass needle
// that is right on either of two points).
class Right {
 public:
  Right(int value) : values_{value} {}                           // NOLINT: an answer reads {5, 4, 2, 3}
  Right(std::initializer_list<int> values) : values_(values) {}  // NOLINT: or {{3, 7}, {2, 6}, {5}}
  bool has(int value) const;
  int first() const { return values_.empty() ? 1 : values_.front(); }  // what an open lock shows
  const std::vector<int>& values() const { return values_; }

 private:
  std::vector<int> values_;
};
using Answer = std::vector<Right>;

// A combination: dials and the value each must show. An answer shorter than the dials never
// matches, and no check reads past the end of the answer.
class Combination {
 public:
  Combination(std::vector<Dial> dials, Answer answer);
  Dial& dial(int k) { return dials_.at(k - 1); }
  int count() const { return static_cast<int>(dials_.size()); }
  bool solved() const;
  // Why the dials can never show the answer (a dial of F frames shows only 1 to F-1), or nothing.
  std::optional<std::string> unreachable() const;
  void shuffle(Rng& rng, int turns);

 private:
  std::vector<Dial> dials_;
  Answer answer_;
};

// Why `answer` cannot be shown on dials of these frame counts, or nothing; the same test as
// Combination::unreachable, for code that holds only the counts. Every right value must be one
// its dial can show.
std::optional<std::string> unreachableAnswer(const std::vector<int>& frames, const Answer& answer,
                                             Faces faces = Faces::AllButLast);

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
