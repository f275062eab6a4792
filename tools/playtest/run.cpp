#include "tools/playtest/run.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "tools/playtest/mischief.h"
#include "tools/playtest/player.h"

namespace qv::playtest {
namespace {

// A disturbed goal is played again at most this often without getting further into its steps
// than before. A replay that gets further is progress, not a loop: what a view holds only while
// it is looked at (the presses on an inner view's buttons) is lost at each restart one step later,
// and each step is interrupted once, so such replays end.
constexpr int kReplaysPerGoal = 3;
constexpr int kMostPartSteps = 4;  // the longest part of the solution between two mischiefs
constexpr int kStepsPerStep = 12;  // the watchdog: steps played, replays included, per step written

const char* modeName(Mode m) {
  switch (m) {
    case Mode::Plain:
      return "plain";
    case Mode::Interrupt:
      return "interrupted";
    case Mode::Mischief:
      return "mischief";
  }
  return "";
}

// The walkthrough's goals in order, with the place reached in them. A goal already reached is
// passed by; one whose steps are done must then hold. After the tool itself disturbed the game
// (a kill, mischief), a step that cannot be done or a goal not reached sends play back to the
// first goal that does not hold, from its first step.
class Course {
 public:
  Course(Player& player, const Walkthrough& w, const RunOptions& o, Report& r,
         std::map<int, std::uint64_t> midTimes)
      : p_(player),
        w_(w),
        o_(o),
        r_(r),
        midTimes_(std::move(midTimes)),
        budget_(kStepsPerStep * (w.stepCount() + static_cast<int>(w.goals.size())) +
                kMostPartSteps * kStepsPerStep * o.rounds + 100) {}

  bool done() const { return goal_ >= w_.goals.size(); }

  // Every flag or label that a condition names must be the level's.
  void check() {
    if (!p_.game().levelClip()) return;
    auto known = [this](const Condition& c, int line) {
      if (c.kind == Condition::Kind::Word) p_.holds(c, line);  // a miss when unknown
    };
    for (const Goal& g : w_.goals) {
      known(g.until, g.line);
      for (const Step& s : g.steps)
        if (s.kind == Step::Kind::Expect || s.kind == Step::Kind::HoldUntil) known(s.condition, s.line);
    }
  }

  void prelude() {
    for (const Step& s : w_.prelude) perform(s);
  }

  // Plays up to `limit` steps of the solution.
  void play(int limit) {
    while (limit > 0 && !done()) {
      try {
        if (next()) --limit;
      } catch (const Failure& f) {
        if (f.kind != Failure::Kind::Miss || !(disturbed_ || mischief_)) throw;
        // Disturbed play may reach a goal before its last steps, which then cannot be done.
        if (p_.holds(w_.goals[goal_].until, w_.goals[goal_].line)) {
          finishGoal();
          continue;
        }
        const bool further = !reached_.contains(goal_) || step_ > reached_[goal_];
        reached_[goal_] = std::max(reached_[goal_], step_);
        if (!further && replays_[goal_] >= kReplaysPerGoal) throw;
        if (!further) ++replays_[goal_];
        note(f.line, "after a restart: " + std::string(f.what()) + "; the goal is played again");
        rewind();
      }
    }
  }

  // Mischief disturbed the game: play goes on from the first goal that does not hold.
  void disturbed() {
    disturbed_ = true;
    mischief_ = true;
    rewind();
  }

  int line() const {
    if (done()) return w_.goals.empty() ? 0 : w_.goals.back().line;
    const Goal& g = w_.goals[goal_];
    return step_ < g.steps.size() ? g.steps[step_].line : g.line;
  }

 private:
  // One step, or one goal passed or finished; true when a step was played.
  bool next() {
    const Goal& g = w_.goals[goal_];
    if (!entered_) {
      entered_ = true;
      if (p_.holds(g.until, g.line)) return finishGoal();
    }
    if (step_ < g.steps.size()) {
      perform(g.steps[step_]);
      ++step_;
      return true;
    }
    p_.settle(g.line);
    if (!p_.holds(g.until, g.line))
      throw Failure(Failure::Kind::Miss, g.line,
                    "goal '" + g.title + "' is not reached: " + g.until.text + " does not hold");
    return finishGoal();
  }

  bool finishGoal() {
    r_.goals = std::max(r_.goals, static_cast<int>(goal_) + 1);
    ++goal_;
    step_ = 0;
    entered_ = false;
    disturbed_ = false;
    return false;
  }

  void perform(const Step& s) {
    if (++r_.steps > budget_)
      throw Failure(Failure::Kind::Fault, s.line,
                    "the run stopped progressing: " + std::to_string(budget_) + " steps played");
    const bool interrupting = o_.mode == Mode::Interrupt && !done();
    if (interrupting && !midDone_.contains(s.line)) {
      midDone_.insert(s.line);
      const auto t = midTimes_.find(s.line);
      if (t != midTimes_.end() && t->second >= 2 * kFrameMs)
        p_.armMidStep(t->second / 2, [this, line = s.line] { interruptAt(line); });
    }
    try {
      p_.perform(s);
    } catch (const Restarted&) {
      return;  // the step's own effect may be lost; the goal's end shows whether it was
    }
    if (o_.progress) o_.progress(s.line);
    if (interrupting && !afterDone_.contains(s.line) && s.kind != Step::Kind::Restart && inView()) {
      afterDone_.insert(s.line);
      interruptAt(s.line);
    }
  }

  bool inView() {
    Clip* level = p_.game().levelClip();
    if (!level) return false;
    const std::string label = level->label();
    return label != "start" && label != "inst" && label != "game" && label != "cong";
  }

  void interruptAt(int line) {
    disturbed_ = true;
    p_.interrupt(line);
  }

  void rewind() {
    // The end reached by other means is the end: what lay on the way no longer matters.
    if (!w_.goals.empty() && p_.holds(w_.goals.back().until, w_.goals.back().line)) {
      r_.goals = static_cast<int>(w_.goals.size());
      goal_ = w_.goals.size();
      return;
    }
    const std::size_t current = goal_;
    for (std::size_t i = 0; i <= current && i < w_.goals.size(); ++i) {
      if (p_.holds(w_.goals[i].until, w_.goals[i].line)) continue;
      if (i < current) {
        note(w_.goals[i].line, "goal '" + w_.goals[i].title + "' no longer holds and is played again");
      }
      goal_ = i;
      step_ = 0;
      entered_ = true;
      return;
    }
    goal_ = current;
    step_ = 0;
    entered_ = false;
  }

  void note(int line, const std::string& what) {
    r_.lines.push_back(w_.file + ":" + std::to_string(line) + ": note: " + what);
  }

  Player& p_;
  const Walkthrough& w_;
  const RunOptions& o_;
  Report& r_;
  std::map<int, std::uint64_t> midTimes_;  // the middle of each step's animation, in interrupted play
  int budget_;
  std::size_t goal_ = 0;
  std::size_t step_ = 0;
  bool entered_ = false;
  bool disturbed_ = false;  // the tool killed the game since this goal began
  bool mischief_ = false;   // random input has had its way: any later goal may be half done
  std::map<std::size_t, int> replays_;
  std::map<std::size_t, std::size_t> reached_;  // the furthest step of each goal that failed
  std::set<int> midDone_, afterDone_;
};

std::string gameSeconds(std::uint64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f s", static_cast<double>(ms) / 1000);
  return text;
}

// A picture after each step, numbered in the order taken.
void takeShots(Player& player, const RunOptions& o) {
  if (o.shots.empty()) return;
  std::filesystem::create_directories(o.shots);
  auto count = std::make_shared<int>(0);
  player.afterStep = [&player, &o, count](const Step& s) {
    char name[48];
    std::snprintf(name, sizeof name, "%04d-line%d.png", ++*count, s.line);
    std::string error;
    const std::string path = (std::filesystem::path(o.shots) / name).string();
    if (!player.game().savePicture(path, error))
      throw Failure(Failure::Kind::Fault, s.line, "cannot write " + path + ": " + error);
  };
}

Report once(const Walkthrough& w, const GameMaker& make, const RunOptions& o, int level,
            const std::map<int, std::uint64_t>& midTimes, std::map<int, std::uint64_t>* settled) {
  Report r;
  Player player(make, level);
  takeShots(player, o);
  player.trace = o.trace;
  Course course(player, w, o, r, midTimes);
  int line = w.levelLine;
  try {
    player.start();
    if (level) player.enterLevel(Player::Entry::Play, line);
    course.check();
    course.prelude();
    if (o.mode == Mode::Mischief) {
      Rng rng(o.seed);
      for (int round = 0; round < o.rounds && !course.done(); ++round) {
        course.play(1 + static_cast<int>(rng() % kMostPartSteps));
        if (course.done()) break;
        line = course.line();
        mischief(player, rng, line);
        if (level) player.recover(line);
        course.disturbed();
      }
    }
    course.play(INT_MAX);
    r.passed = true;
  } catch (const Failure& f) {
    r.lines.push_back(f.line > 0 ? w.file + ":" + std::to_string(f.line) + ": " + f.what()
                                 : w.file + ": " + f.what());
  } catch (const std::exception& e) {
    r.lines.push_back(w.file + ": " + e.what());
  }
  r.restarts = player.restarts();
  r.gameMs = player.gameTimeMs();
  if (settled) *settled = player.settleTimes();
  return r;
}

}  // namespace

Report play(const Walkthrough& w, const GameMaker& make, const RunOptions& o, int level) {
  if (level == 0) level = levelOf(w).value_or(0);
  Report r;
  if (o.mode == Mode::Interrupt) {
    // A plain pass first finds how long each step's animation lasts, so that the interrupted
    // pass can cut into its middle.
    RunOptions plain = o;
    plain.mode = Mode::Plain;
    plain.shots.clear();
    std::map<int, std::uint64_t> settled;
    r = once(w, make, plain, level, {}, &settled);
    if (r.passed) r = once(w, make, o, level, settled, nullptr);
  } else {
    r = once(w, make, o, level, {}, nullptr);
  }
  std::string mode = modeName(o.mode);
  if (o.mode == Mode::Mischief) mode += " " + std::to_string(o.rounds) + ", seed " + std::to_string(o.seed);
  r.summary = "playtest: " + w.file + " (" + mode + "): " + (r.passed ? "passed" : "FAILED") + ", " +
              std::to_string(r.goals) + " of " + std::to_string(w.goals.size()) + " goals, " +
              std::to_string(r.steps) + " steps, " + std::to_string(r.restarts) + " restarts, " +
              gameSeconds(r.gameMs) + " of game time";
  return r;
}

}  // namespace qv::playtest
