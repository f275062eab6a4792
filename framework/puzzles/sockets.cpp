#include "framework/puzzles/sockets.h"

#include <algorithm>
#include <utility>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

SocketSet::SocketSet(std::vector<std::vector<int>> fits)
    : fits_(std::move(fits)), filled_(fits_.size(), false) {}

SocketSet SocketSet::anyOrder(int count) {
  return SocketSet(std::vector<std::vector<int>>(count > 0 ? count : 0));
}

void SocketSet::setFilled(const std::vector<bool>& filled) {
  if (filled.size() != fits_.size()) throw BoardError("one filled flag per socket is needed");
  filled_ = filled;
}

std::optional<int> SocketSet::socketFor(int item) const {
  for (int s = 1; s <= count(); ++s) {
    if (filled_[s - 1]) continue;
    const auto& takes = fits_[s - 1];
    if (takes.empty() || std::find(takes.begin(), takes.end(), item) != takes.end()) return s;
  }
  return std::nullopt;
}

bool SocketSet::place(int socket) {
  if (!inRange(socket) || filled_[socket - 1]) return false;
  filled_[socket - 1] = true;
  return true;
}

bool SocketSet::takeBack(int socket) {
  if (!inRange(socket) || !filled_[socket - 1]) return false;
  filled_[socket - 1] = false;
  return true;
}

bool SocketSet::filled(int socket) const {
  return inRange(socket) && filled_[socket - 1];
}

bool SocketSet::full() const {
  return !filled_.empty() && std::all_of(filled_.begin(), filled_.end(), [](bool f) { return f; });
}

}  // namespace qv::puzzles
