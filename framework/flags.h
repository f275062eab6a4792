// Level flags: named truth values of a level, false by default, each declared once. Setting one
// writes the save record under the flag's own name at the same moment; a new game clears them
// (memory only) and Continue loads them from the record. A flag is a C++ name, so a misspelt flag
// does not build.
//
//   QV_FLAG(num4_Corrected);        // the drawer under the window is open
//   QV_FLAGS(obj_hit, 4);           // obj_hit1 to obj_hit4, read as obj_hit[2]
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/record.h"

namespace qv::fw {

class FlagRegistry;
class Inventory;

class Flag {
 public:
  enum class Kind {
    Saved,      // cleared by a new game, loaded by Continue (nearly every flag)
    ResetOnly,  // cleared by a new game, not loaded by Continue
  };

  Flag(FlagRegistry& owner, std::string name, Kind kind = Kind::Saved);
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

  explicit operator bool() const { return value_; }
  bool value() const { return value_; }
  // The field and the record together.
  void set(bool value = true);
  void clear() { set(false); }
  Flag& operator=(bool value) {
    set(value);
    return *this;
  }
  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }

 private:
  friend class FlagRegistry;
  friend class Inventory;  // a landing item sets the field first and the record after its hooks
  void setField(bool value) { value_ = value; }
  FlagRegistry& owner_;
  std::string name_;
  Kind kind_;
  bool value_ = false;
};

// A numbered family: prefix followed by each number (`sy_hit1` to `sy_hit4`), or the number
// between a prefix and a suffix (`puz1_solved` to `puz20_solved`).
class FlagFamily {
 public:
  struct Around {
    std::string prefix, suffix;
  };
  FlagFamily(FlagRegistry& owner, const std::string& prefix, int count);
  FlagFamily(FlagRegistry& owner, const std::string& prefix, std::initializer_list<int> numbers);
  FlagFamily(FlagRegistry& owner, const Around& name, int count);
  FlagFamily(FlagRegistry& owner, const Around& name, std::initializer_list<int> numbers);

  Flag& operator[](int number);  // throws ScriptError for a number the family lacks
  const Flag& operator[](int number) const;
  // True when the flags numbered 1 to `count` are all true; false for a count of 0 or less.
  bool allUpTo(int count) const;
  bool all() const;
  std::vector<bool> values() const;
  int size() const { return static_cast<int>(flags_.size()); }
  const std::vector<int>& numbers() const { return numbers_; }

 private:
  std::string prefix_, suffix_;
  std::vector<int> numbers_;
  std::vector<std::unique_ptr<Flag>> flags_;
};

// Every flag of one level, and the record they write to.
class FlagRegistry {
 public:
  explicit FlagRegistry(SaveRecord& record) : record_(record) {}
  FlagRegistry(const FlagRegistry&) = delete;
  FlagRegistry& operator=(const FlagRegistry&) = delete;

  // A new game: every flag false, in memory only.
  void resetAll();
  // Continue: every saved flag from the key of its name (missing or not a truth value: false).
  void loadAll();
  const Flag* find(std::string_view name) const;  // for tests and tools
  const std::vector<Flag*>& all() const { return flags_; }
  SaveRecord& record() { return record_; }

 private:
  friend class Flag;
  void add(Flag& flag);  // throws for a name declared twice
  SaveRecord& record_;
  std::vector<Flag*> flags_;
};

}  // namespace qv::fw

// Declares a level flag as a member of a level class, named and saved as written.
#define QV_FLAG(name)     \
  ::qv::fw::Flag name {   \
    flagRegistry(), #name \
  }
// Declares a family `name1` to `name<count>` (or the numbers listed in braces).
#define QV_FLAGS(name, ...)            \
  ::qv::fw::FlagFamily name {          \
    flagRegistry(), #name, __VA_ARGS__ \
  }
// Declares a family saved as `prefix1suffix` to `prefix<count>suffix` (or around the numbers
// listed in braces), read as name[k]:
//   QV_FLAGS_AROUND(puz_solved, "puz", "_solved", 20);   // puz1_solved, read as puz_solved[1]
//   QV_FLAGS_AROUND(i_hit, "i", "_hit", {5, 7});          // i5_hit and i7_hit
#define QV_FLAGS_AROUND(name, prefix, suffix, ...)                            \
  ::qv::fw::FlagFamily name {                                                 \
    flagRegistry(), ::qv::fw::FlagFamily::Around{prefix, suffix}, __VA_ARGS__ \
  }
