#include "framework/puzzles/dials.h"

#include <algorithm>
#include <utility>

#include "framework/puzzles/walk.h"

namespace qv::puzzles {

Dial::Dial(int frames, int value, Faces faces)
    : frames_(frames), faces_(faces), value_(canShow(value) ? value : 1) {}

int Dial::values() const {
  if (frames_ < 2) return 0;
  return faces_ == Faces::All ? frames_ : frames_ - 1;
}

void Dial::step() {
  value_ = value_ >= values() ? 1 : value_ + 1;
}
void Dial::stepBack() {
  value_ = value_ <= 1 ? std::max(values(), 1) : value_ - 1;
}

bool Right::has(int value) const {
  return std::find(values_.begin(), values_.end(), value) != values_.end();
}

Combination::Combination(std::vector<Dial> dials, Answer answer)
    : dials_(std::move(dials)), answer_(std::move(answer)) {}

bool Combination::solved() const {
  if (answer_.size() < dials_.size()) return false;
  for (std::size_t i = 0; i < dials_.size(); ++i)
    if (!answer_[i].has(dials_[i].value())) return false;
  return true;
}

namespace {

std::optional<std::string> unreachableOn(const std::vector<Dial>& dials, const Answer& answer) {
  if (answer.size() < dials.size())
    return "the answer has " + std::to_string(answer.size()) + " values for " + std::to_string(dials.size()) +
           " dials";
  for (std::size_t i = 0; i < dials.size(); ++i) {
    const auto& values = answer[i].values();
    const auto wrong =
        std::find_if_not(values.begin(), values.end(), [&](int v) { return dials[i].canShow(v); });
    if (!values.empty() && wrong == values.end()) continue;
    return "dial " + std::to_string(i + 1) + " has " + std::to_string(dials[i].frames()) +
           " frames and shows 1 to " + std::to_string(dials[i].values()) + ", not " +
           (wrong == values.end() ? std::string("nothing") : std::to_string(*wrong));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unreachableAnswer(const std::vector<int>& frames, const Answer& answer,
                                             Faces faces) {
  std::vector<Dial> dials;
  for (int f : frames) dials.emplace_back(f, 1, faces);
  return unreachableOn(dials, answer);
}

std::optional<std::string> Combination::unreachable() const {
  return unreachableOn(dials_, answer_);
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
