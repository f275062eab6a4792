// Callbacks that outlive their owner do nothing. Delays and requests cannot be taken back, so
// an object that hands `this` to one guards the callback with its own token.
#pragma once

#include <memory>
#include <utility>

namespace qv {

class LifeToken {
 public:
  // `f` wrapped so that it runs only while this token lives.
  template <class F>
  auto guard(F f) const {
    return [weak = std::weak_ptr<const int>(token_), f = std::move(f)](auto&&... args) mutable {
      if (!weak.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace qv
