#include "support/walkthrough_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/inventory.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace qv::testing {
namespace {

struct Runner {
  std::unique_ptr<LevelRun> run;
  int line = 0;

  bool holds(const std::string& condition) {
    std::istringstream words(condition);
    std::string first, kind, range;
    words >> first >> kind >> range;
    if (kind == "rotation") {
      const double r = run->at(first).rotation();
      const auto dots = range.find("..");
      return r >= std::stod(range.substr(0, dots)) && r <= std::stod(range.substr(dots + 2));
    }
    if (kind == "frame") return run->at(first).frame() == std::stoi(range);
    if (const fw::Flag* f = run->level().flagRegistry().find(first)) return f->value();
    return run->label() == first;
  }

  // A clip named after a view of the level clip: a link, which a tap follows by a jump too.
  bool isLink(const std::string& target) {
    const std::vector<std::string> views = run->views();
    return std::find(views.begin(), views.end(), target) != views.end();
  }

  void awaitInput() {
    for (int i = 0; i < 10 * kFramesPerSecond && run->level().inputLocked(); ++i)
      run->wait(1000 / kFramesPerSecond);
    ASSERT_FALSE(run->level().inputLocked()) << "line " << line << ": input did not come back";
  }

  void use(const std::string& kinds, const std::string& target) {
    std::istringstream list(kinds);
    for (std::string kind; std::getline(list, kind, '|');)
      if (run->level().inventory().holds(std::stoi(kind))) return useItem(*run, std::stoi(kind), target);
    ADD_FAILURE() << "line " << line << ": no slot holds item " << kinds;
  }

  // Presses the target until `condition` holds (30 s at most), then lets go.
  void hold(const std::string& target, const std::string& condition) {
    Clip& c = run->at(target);
    const Point p = middleOf(c);
    EXPECT_TRUE(inside(run->stage().clipAt(p), c)) << "line " << line << ": " << target << " is covered";
    run->stage().pointerDown(p);
    for (int i = 0; i < 30 * kFramesPerSecond && !holds(condition); ++i) run->wait(1000 / kFramesPerSecond);
    EXPECT_TRUE(holds(condition)) << "line " << line << ": " << condition;
    run->stage().pointerUp(p);
  }

  // A drag's end: a stage point written "x,y", or the middle of the clip of that name.
  Point pointOf(const std::string& target) {
    const auto comma = target.find(',');
    if (comma != std::string::npos && target.find_first_not_of("0123456789.,-") == std::string::npos)
      return {std::stod(target.substr(0, comma)), std::stod(target.substr(comma + 1))};
    return middleOf(run->at(target));
  }

  void step(const std::string& text) {
    std::istringstream words(text);
    std::string verb, target, word;
    words >> verb >> target;
    if (verb != "wait" && verb != "expect") awaitInput();
    if (verb == "go" || (verb == "tap" && isLink(target))) {
      run->show(target);
    } else if (verb == "tap") {
      tapOn(*run, target);
    } else if (verb == "turn") {
      int frame = 0;
      words >> word >> frame;
      turnDial(*run, target, frame);
    } else if (verb == "use") {
      words >> word >> word;  // "on" and the target
      use(target, word);
    } else if (verb == "open") {
      tapAt(run->stage(), slotMiddle(*run, std::stoi(target)));
    } else if (verb == "drag") {
      words >> word >> word;  // "to" and where
      drag(run->stage(), pointOf(target), pointOf(word), 10, 1000 / kFramesPerSecond);
    } else if (verb == "hold") {
      words >> word;  // "until"
      std::string condition;
      std::getline(words >> std::ws, condition);
      hold(target, condition);
    } else if (verb == "expect") {
      EXPECT_TRUE(holds(text.substr(7))) << "line " << line << ": " << text;
    } else if (verb != "wait" && verb != "level") {
      ADD_FAILURE() << "line " << line << ": unknown step " << verb;
    }
    run->settle();
  }
};

}  // namespace

void playWalkthrough(const std::string& file, const LevelFactory& make, const std::string& packagesDir,
                     bool restart, const Library* library) {
  auto newRun = [&](MemoryStorage storage) {
    return std::make_unique<LevelRun>(make, packagesDir, std::move(storage), library, true);
  };
  Runner r;
  r.run = newRun({});
  r.run->enter();
  r.run->play();
  std::ifstream in(file);
  ASSERT_TRUE(in) << "no walkthrough " << file;
  std::string goal, until;
  auto endGoal = [&] {
    if (goal.empty()) return;
    EXPECT_TRUE(r.holds(until)) << "goal \"" << goal << "\" not reached: " << until;
    if (!restart || until == "cong") return;
    r.run->level().saveData();
    r.run = newRun(r.run->storage());
    r.run->enter();
    r.run->cont();
  };
  for (std::string text; std::getline(in, text);) {
    ++r.line;
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (text.starts_with("goal ")) {
      endGoal();
      const auto colon = text.rfind(": until ");
      goal = text.substr(5, colon - 5);
      until = text.substr(colon + 8);
      continue;
    }
    try {
      r.step(text.substr(text.find_first_not_of(' ')));
    } catch (const std::exception& e) {
      FAIL() << "line " << r.line << ": " << e.what();
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  endGoal();
  EXPECT_EQ(r.run->label(), "cong");
  EXPECT_EQ(r.run->failures(), 0);
}

}  // namespace qv::testing
