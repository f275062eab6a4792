// Small value types that level declarations are written with.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "framework/flags.h"
#include "platform/runtime/clip.h"

namespace qv::fw {

// A flag named in a declaration (`.solved = num4_Corrected`), or none.
class FlagRef {
 public:
  FlagRef() = default;
  FlagRef(Flag& flag) : flag_(&flag) {}  // NOLINT: implicit, so that declarations read plainly
  explicit operator bool() const { return flag_ != nullptr; }
  Flag& operator*() const { return *flag_; }
  Flag* operator->() const { return flag_; }
  Flag* get() const { return flag_; }
  // True when there is no flag or the flag is true: a precondition that holds.
  bool holdsOrNone() const { return !flag_ || flag_->value(); }

 private:
  Flag* flag_ = nullptr;
};

// Where a clip plays from: a frame number or a stage label.
struct From {
  int frame = 0;      // used when label is empty
  std::string label;  // a stage label of the clip
  From() = default;
  From(int f) : frame(f) {}                     // NOLINT
  From(const char* l) : label(l) {}             // NOLINT
  From(std::string l) : label(std::move(l)) {}  // NOLINT
  bool empty() const { return frame == 0 && label.empty(); }
};

inline void playFrom(Clip& c, const From& from) {
  if (!from.label.empty())
    c.playFrom(from.label);
  else
    c.playFrom(from.frame);
}

inline void jumpTo(Clip& c, const From& at) {
  if (!at.label.empty())
    c.jumpTo(at.label);
  else
    c.jumpTo(at.frame);
}

// A condition on the level's flags, written as a lambda.
using Condition = std::function<bool()>;

// A condition written as a flag (`.done = obj_hit[21]`) or as a lambda; none holds never.
class When {
 public:
  When() = default;
  When(Flag& flag) : test_([&flag] { return flag.value(); }) {}  // NOLINT: reads plainly
  template <class F>
  requires std::predicate<F&> When(F test) : test_(std::move(test)) {}  // NOLINT
  explicit operator bool() const { return static_cast<bool>(test_); }
  bool holds() const { return test_ && test_(); }
  bool holdsOrNone() const { return !test_ || test_(); }  // a further condition: none holds

 private:
  Condition test_;
};

// Numbered children: numbered("b", 4) is b1 to b4, numbered("b", 2, ".v") b1.v and b2.v.
inline std::vector<std::string> numbered(const std::string& prefix, int count,
                                         const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(prefix + std::to_string(k) + suffix);
  return out;
}

// Every member of a numbered family, in order: the flags of a socket set that owns its family.
inline std::vector<FlagRef> members(FlagFamily& family) {
  std::vector<FlagRef> out;
  for (int n : family.numbers()) out.emplace_back(family[n]);
  return out;
}

}  // namespace qv::fw
