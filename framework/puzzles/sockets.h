// A socket set: a box with sockets that each take one item, in any order or each its own item;
// it opens when every socket is filled. The filled state lives in the level's hit flags, so the
// model is made from them at each use and says which socket a dropped item goes into.
#pragma once

#include <optional>
#include <vector>

namespace qv::puzzles {

class SocketSet {
 public:
  // `fits[s - 1]` lists the item kinds that socket s takes; an empty list takes any item.
  explicit SocketSet(std::vector<std::vector<int>> fits);
  // `count` sockets that take any item, first free first.
  static SocketSet anyOrder(int count);

  // The sockets filled so far, one entry per socket (the hit flags).
  void setFilled(const std::vector<bool>& filled);

  // The first free socket that takes `item`, or nothing.
  std::optional<int> socketFor(int item) const;
  bool place(int socket);  // false when the socket is out of range or already filled
  bool takeBack(int socket);
  bool filled(int socket) const;
  bool full() const;
  int count() const { return static_cast<int>(fits_.size()); }

 private:
  bool inRange(int socket) const { return socket >= 1 && socket <= count(); }
  std::vector<std::vector<int>> fits_;
  std::vector<bool> filled_;
};

}  // namespace qv::puzzles
