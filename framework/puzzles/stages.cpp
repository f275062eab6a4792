#include "framework/puzzles/stages.h"

#include <utility>

namespace qv::puzzles {

Stages::Stages(std::vector<bool> done) : done_(std::move(done)) {}

int Stages::current() const {
  int stage = 1;
  while (stage <= count() && done_[stage - 1]) ++stage;
  return stage;
}

bool Stages::complete(int stage) {
  if (stage != current() || stage > count()) return false;
  done_[stage - 1] = true;
  return true;
}

}  // namespace qv::puzzles
