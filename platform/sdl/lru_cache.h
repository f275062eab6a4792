// A cache bounded by the bytes its entries hold: the least recently used entry goes first.
// Decoded pictures, rendered text and decoded sounds live in one of these each.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace qv::sdl {

template <class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t boundBytes) : bound_(boundBytes) {}

  // An entry that `pinned` holds is never evicted (a sound that is playing).
  void setPinned(std::function<bool(const Value&)> pinned) { pinned_ = std::move(pinned); }

  // The entry, now the most recently used, or null.
  Value* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores `value` as the most recently used entry, then evicts down to the bound. An entry
  // larger than the bound stays until the next insertion, so what is being drawn is never lost.
  Value& put(const std::string& key, Value value, std::size_t bytes) {
    erase(key);
    order_.push_front(Entry{key, std::move(value), bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    shrink();
    return order_.front().value;
  }

  void erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }

  // A lower bound evicts down to it at once.
  void setBound(std::size_t boundBytes) {
    bound_ = boundBytes;
    shrink();
  }

  void clear() {
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }

  template <class F>
  void forEachKey(F&& f) const {
    for (const auto& e : order_) f(e.key);
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t bound() const { return bound_; }
  std::size_t size() const { return order_.size(); }

 private:
  struct Entry {
    std::string key;
    Value value;
    std::size_t bytes;
  };

  void shrink() {
    auto it = order_.end();
    while (bytes_ > bound_ && it != std::next(order_.begin())) {
      --it;
      if (pinned_ && pinned_(it->value)) continue;
      bytes_ -= it->bytes;
      index_.erase(it->key);
      it = order_.erase(it);
    }
  }

  std::size_t bound_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
  std::function<bool(const Value&)> pinned_;
};

}  // namespace qv::sdl
