#include "support/walkthrough_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "framework/inventory.h"
#include "support/level_play.h"
#include "support/pointer.h"
#include "tools/playtest/script.h"

namespace qv::testing {
namespace {

using playtest::Condition;
using playtest::Step;
using playtest::Target;

constexpr std::uint64_t kFrameMs = 1000 / kFramesPerSecond;

struct Runner {
  std::function<std::unique_ptr<LevelRun>(MemoryStorage)> newRun;
  std::function<std::unique_ptr<LevelRun>(MemoryStorage)> newProbe;
  std::unique_ptr<LevelRun> run;
  int line = 0;

  bool holds(const Condition& c) {
    switch (c.kind) {
      case Condition::Kind::Rotation: {
        const double r = run->at(c.target.text).rotation();
        return r >= c.low && r <= c.high;
      }
      case Condition::Kind::Frame:
        return run->at(c.target.text).frame() == c.frame;
      case Condition::Kind::Label:
        return run->at(c.target.text).label() == c.word;
      case Condition::Kind::Word:
        if (const fw::Flag* f = run->level().flagRegistry().find(c.word)) return f->value();
        return run->label() == c.word;
    }
    return false;
  }

  // A clip named after a view of the level clip: a link, which a tap follows by a jump too.
  bool isLink(const Target& target) {
    const std::vector<std::string> views = run->views();
    return !target.point && std::find(views.begin(), views.end(), target.text) != views.end();
  }

  void awaitInput() {
    for (int i = 0; i < 10 * kFramesPerSecond && run->level().inputLocked(); ++i) run->wait(kFrameMs);
    ASSERT_FALSE(run->level().inputLocked()) << "line " << line << ": input did not come back";
  }

  void use(const std::vector<int>& kinds, const Target& target) {
    for (int kind : kinds)
      if (run->level().inventory().holds(kind)) return useItem(*run, kind, target.text);
    ADD_FAILURE() << "line " << line << ": no slot holds any of the items of " << target.text;
  }

  Point pointOf(const Target& target) {
    return target.point ? *target.point : middleOf(run->at(target.text));
  }

  // Presses the target for the step's time, or until its condition holds (30 s at most).
  void hold(const Step& s) {
    const Point p = pointOf(s.target);
    if (!s.target.point)
      EXPECT_TRUE(inside(run->stage().clipAt(p), run->at(s.target.text)))
          << "line " << line << ": " << s.target.text << " is covered";
    run->stage().pointerDown(p);
    if (s.kind == Step::Kind::HoldFor) {
      run->wait(s.ms);
    } else {
      for (int i = 0; i < 30 * kFramesPerSecond && !holds(s.condition); ++i) run->wait(kFrameMs);
      EXPECT_TRUE(holds(s.condition)) << "line " << line << ": " << s.condition.text;
    }
    run->stage().pointerUp(p);
  }

  // The game saved, then continued by a new run from its save file, as a player coming back.
  void restart() {
    run->level().saveData();
    run = newRun(run->storage());
    run->enter();
    run->cont();
  }

  void step(const Step& s) {
    using K = Step::Kind;
    line = s.line;
    if (s.kind != K::Wait && s.kind != K::WaitFor && s.kind != K::Expect) awaitInput();
    switch (s.kind) {
      case K::Go:
        run->show(s.label);
        break;
      case K::Tap:
        if (isLink(s.target))
          run->show(s.target.text);
        else if (s.target.point)
          tapAt(run->stage(), *s.target.point);
        else
          tapOn(*run, s.target.text);
        break;
      case K::Turn:
        turnDial(*run, s.target.text, s.frame);
        break;
      case K::Use:
        use(s.kinds, s.target);
        break;
      case K::Open:
        tapAt(run->stage(), slotMiddle(*run, s.kinds.front()));
        break;
      case K::Drag:
        drag(run->stage(), pointOf(s.target), pointOf(s.to), 10, kFrameMs);
        break;
      case K::HoldFor:
      case K::HoldUntil:
        hold(s);
        break;
      case K::WaitFor:
        run->wait(s.ms);
        break;
      case K::Expect:
        run->settle();
        EXPECT_TRUE(holds(s.condition)) << "line " << line << ": " << s.text;
        break;
      case K::Background:
        run->level().saveData();
        break;
      case K::Restart:
        restart();
        break;
      case K::Wait:
        break;
    }
    run->settle();
  }

  // The game as it stands, saved and continued in a run of its own, in which every room of the
  // level is shown in turn: no room's rules may fail on what the game has come to.
  void showEveryRoom(const std::string& goal) {
    run->level().saveData();
    std::unique_ptr<LevelRun> probe = newProbe(run->storage());
    probe->enter();
    probe->cont();
    for (const std::string& view : probe->views()) {
      if (!view.starts_with("main")) continue;
      probe->show(view);
      probe->settle();
    }
    EXPECT_EQ(probe->failureTexts, std::vector<std::string>{}) << "the rooms after goal \"" << goal << "\"";
  }

  void steps(const std::vector<Step>& list) {
    for (const Step& s : list) {
      try {
        step(s);
      } catch (const std::exception& e) {
        FAIL() << "line " << s.line << ": " << e.what();
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
};

}  // namespace

void playWalkthrough(const std::string& file, const LevelFactory& make, const std::string& packagesDir,
                     bool restart, const Library* library, bool everyRoom) {
  const playtest::Parsed parsed = playtest::load(file);
  if (const auto* errors = std::get_if<std::vector<playtest::ParseError>>(&parsed)) {
    for (const playtest::ParseError& e : *errors) ADD_FAILURE() << e.text();
    return;
  }
  const playtest::Walkthrough& walkthrough = std::get<playtest::Walkthrough>(parsed);
  Runner r;
  r.newRun = [&](MemoryStorage storage) {
    return std::make_unique<LevelRun>(make, packagesDir, std::move(storage), library, true);
  };
  // The room probes keep their failures to report them with the goal they follow.
  r.newProbe = [&](MemoryStorage storage) {
    return std::make_unique<LevelRun>(make, packagesDir, std::move(storage), library, false);
  };
  r.run = r.newRun({});
  r.run->enter();
  r.run->play();
  r.steps(walkthrough.prelude);
  for (const playtest::Goal& goal : walkthrough.goals) {
    if (::testing::Test::HasFatalFailure()) return;
    r.steps(goal.steps);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(r.holds(goal.until)) << "goal \"" << goal.title << "\" not reached: " << goal.until.text;
    if (everyRoom && goal.until.text != "cong") r.showEveryRoom(goal.title);
    if (restart && goal.until.text != "cong") r.restart();
  }
  EXPECT_EQ(r.run->label(), "cong");
  EXPECT_EQ(r.run->failures(), 0);
}

}  // namespace qv::testing
