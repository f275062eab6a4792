#include "framework/puzzles/dials.h"

#include <algorithm>
#include <utility>

#include "framework/puzzles/walk.h"

namespace qv::puzzles {

Dial::Dial(int frames, int value) : frames_(frames), value_(canShow(value) ? value : 1) {}

void Dial::step() {
  value_ = value_ >= values() ? 1 : value_ + 1;
}
void Dial::stepBack() {
  value_ = value_ <= 1 ? std::max(values(), 1) : value_ - 1;
}

Combination::Combination(std::vector<Dial> dials, std::vector<int> answer)
    : dials_(std::move(dials)), answer_(std::move(answer)) {}

bool Combination::solved() const {
  if (answer_.size() < dials_.size()) return false;
  for (std::size_t i = 0; i < dials_.size(); ++i)
    if (dials_[i].value() != answer_[i]) return false;
  return true;
}

std::optional<std::string> unreachableAnswer(const std::vector<int>& frames, const std::vector<int>& answer) {
  if (answer.size() < frames.size())
    return "the answer has " + std::to_string(answer.size()) + " values for " +
           std::to_string(frames.size()) + " dials";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (Dial(frames[i]).canShow(answer[i])) continue;
    return "dial " + std::to_string(i + 1) + " has " + std::to_string(frames[i]) + " frames and shows 1 to " +
           std::to_string(frames[i] - 1) + ", not " + std::to_string(answer[i]);
  }
  return std::nullopt;
}

std::optional<std::string> Combination::unreachable() const {
  std::vector<int> frames;
  for (const auto& d : dials_) frames.push_back(d.frames());
  return unreachableAnswer(frames, answer_);
}

void Combination::shuffle(Rng& rng, int turns) {
  std::vector<int> options;
  for (int k = 1; k <= count(); ++k)
    if (dials_[k - 1].values() > 1) options.push_back(k);
  randomWalk(
      rng, turns, [&] { return options; }, [this](int k) { dial(k).step(); }, [this] { return solved(); });
}

Wheel::Wheel(int positions, int at) : positions_(std::max(positions, 1)), at_(0) {
  turn(at);
}

void Wheel::turn(int steps) {
  at_ = ((at_ + steps) % positions_ + positions_) % positions_;
}

Reel::Reel(int frames, int at) : frames_(std::max(frames, 1)), at_(std::clamp(at, 1, frames_)) {}

bool Reel::step(int by) {
  const int to = at_ + by;
  if (to < 1 || to > frames_) return false;
  at_ = to;
  return true;
}

}  // namespace qv::puzzles
