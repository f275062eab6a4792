// A walkthrough as the playtest tool reads it: an optional level line, steps before the first
// goal, and goals, each with the condition that shows it is reached and the steps that reach it.
// docs/walkthroughs.md describes the format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/symbol.h"

namespace qv::playtest {

// A clip path (instance names from the view shown) or a stage point.
struct Target {
  std::vector<std::string> path;
  std::optional<Point> point;
  std::string text;  // as written
};

struct Condition {
  enum class Kind {
    Word,      // a flag of the level that is true, or a label that the level clip shows
    Frame,     // TARGET frame N
    Label,     // TARGET label NAME
    Rotation,  // TARGET rotation A..B
  };
  Kind kind = Kind::Word;
  std::string word;  // the flag or label (Word), the label (Label)
  Target target;
  int frame = 0;
  double low = 0;
  double high = 0;
  std::string text;  // as written
};

struct Step {
  enum class Kind {
    Go,
    Tap,
    Turn,
    Use,
    Open,
    Drag,
    HoldFor,
    HoldUntil,
    Wait,
    WaitFor,
    Expect,
    Background,
    Restart
  };
  Kind kind = Kind::Wait;
  int line = 0;
  std::string text;        // as written, without the comment
  std::string label;       // go
  Target target;           // tap, turn, use (the drop target), drag (from), hold
  Target to;               // drag (to)
  int frame = 0;           // turn
  std::vector<int> kinds;  // use, open
  std::uint64_t ms = 0;    // hold for, wait TIME
  Condition condition;     // hold until, expect
};

struct Goal {
  std::string title;
  Condition until;
  int line = 0;
  std::vector<Step> steps;
};

struct Walkthrough {
  std::string file;
  std::optional<int> level;   // from the `level N` line
  int levelLine = 0;          // where that line is
  std::vector<Step> prelude;  // steps before the first goal: a file with no goals just runs them
  std::vector<Goal> goals;
  int stepCount() const;
};

struct ParseError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string text() const;  // "file:line: reason"
};

using Parsed = std::variant<Walkthrough, std::vector<ParseError>>;

// Every line that cannot be read is one error; a walkthrough is given only when there is none.
Parsed parse(std::string_view text, const std::string& file);
Parsed load(const std::filesystem::path& file);

// The level a walkthrough plays: its `level` line, else the folder it lies in (levels/level07).
std::optional<int> levelOf(const Walkthrough& walkthrough);

}  // namespace qv::playtest
