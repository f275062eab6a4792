// The step engine: plays walkthrough steps on a game through real pointer input, lets the game
// come to rest after each, and checks what must hold in every mode: no script fails, input comes
// back within ten seconds of game time, no item is held twice. It also knows the way into a
// level from the title screen and back into play after the app was killed or disturbed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/playtest/aim.h"
#include "tools/playtest/game.h"
#include "tools/playtest/script.h"

namespace qv::playtest {

inline constexpr std::uint64_t kInputBackMs = 10'000;  // input must come back within this
inline constexpr std::uint64_t kFrameMs = 16;          // the virtual display's refresh period
inline constexpr std::uint64_t kTapMs = 40;            // between a tap's press and its release
inline constexpr double kDragStep = 20;                // a drag moves this far between two frames

// A step that stopped. A miss is a step that could not be done (its target was not there, a goal
// was not reached); after the tool itself disturbed the game it is played again. A fault is a
// rule of every mode that the game broke, and ends the run.
struct Failure : std::runtime_error {
  enum class Kind { Miss, Fault };
  Failure(Kind k, int at, const std::string& why) : std::runtime_error(why), kind(k), line(at) {}
  Kind kind;
  int line;
};

// Thrown out of a step when the tool killed and restarted the game in its middle.
struct Restarted {};

class Player {
 public:
  Player(GameMaker make, int level);
  ~Player();

  Game& game() { return *game_; }
  int level() const { return level_; }

  // --- the game's life
  void start();                                 // a fresh app on the title screen
  enum class Entry { Play, Continue, Either };  // Either: Continue when the start screen offers it
  // From the title screen or the menu to the first view of the level, by Play and the
  // instructions or by Continue.
  void enterLevel(Entry how, int line);
  void kill();             // gone, without any save
  void restart(int line);  // killed, started again and back in play by Continue
  // Saves as the idle pause does (the app goes to the background), then restarts.
  void interrupt(int line);
  // Back into play from whatever mischief left up: the popup, a pause screen, the menu, a quit.
  void recover(int line);

  // --- steps and what they see
  void perform(const Step& step);
  // Whether the condition holds now; a flag or label that the level lacks is a miss.
  bool holds(const Condition& condition, int line);
  // Until the game is at rest: no tween, delay or transfer pending, no clip playing towards a
  // stop (a clip that loops for good is not waited for), and the input lock off. A fault when the lock is
  // still on after kInputBackMs; a lasting animation ends it then.
  void settle(int line);
  void advanceBy(std::uint64_t ms);
  void checkRules(int line);  // no new script failure, no item held twice

  // --- pointer input; every press goes through the checks of aim.h first
  void tap(Clip& clip, int line);
  void tapAt(Point p);
  void press(Point p);
  void moveTo(Point from, Point to);
  void release(Point p);

  // --- what the modes use
  // Once, during the settle of the next step's first action: at this many ms after its input,
  // if the game is not yet at rest, `hook` runs and the step ends with Restarted.
  void armMidStep(std::uint64_t afterMs, std::function<void()> hook);
  // How long each step line's first settle took, for finding the middle of its animation.
  const std::map<int, std::uint64_t>& settleTimes() const { return settleTimes_; }
  std::uint64_t gameTimeMs() const;
  int restarts() const { return restarts_; }
  int actions() const { return actions_; }  // taps, drags and holds fed so far
  // Called after every step that completed, e.g. for a picture.
  std::function<void(const Step&)> afterStep;
  // Called with every press, release and restart, for following a run (--trace).
  std::function<void(const std::string&)> trace;

 private:
  void awaitInput(int line);
  void traceAt(const char* what, Point p);
  std::string playingClips(Clip& clip);
  static bool animating(const Clip& clip);
  bool waitFor(const std::function<bool()>& ready, std::uint64_t limitMs);
  Clip* shown(std::string_view path);
  void goTo(const std::string& label, int line);
  std::string whyNot(const std::string& here, const std::map<std::string, std::set<std::string>>& graph);
  void turn(const Step& step);
  void use(const Step& step);
  void open(const Step& step);
  void drag(const Step& step);
  void hold(const Step& step);
  void background(int line);
  Clip& slotHolding(const std::vector<int>& kinds, int line);
  void bringIntoView(Clip& slot, int line);
  void leaveMenuForLevel(int line);
  void tapUntil(const char* path, const std::function<bool()>& moved, int line);
  void dismissOverlays(int line);
  bool inPlay();
  std::string whatCovers();  // a view of the level takes input, with nothing over it
  Clip& container(int line);

  GameMaker make_;
  int level_;
  std::unique_ptr<Game> game_;
  std::uint64_t pastGamesMs_ = 0;
  std::size_t failuresSeen_ = 0;
  int restarts_ = 0;
  int actions_ = 0;
  int stepLine_ = 0;
  bool settledThisStep_ = false;
  std::map<int, std::uint64_t> settleTimes_;
  // Links seen at work that are not named after their labels: view -> clip name -> view.
  std::map<std::string, std::map<std::string, std::string>> learned_;
  std::optional<std::uint64_t> midAfter_;
  std::function<void()> midHook_;
};

}  // namespace qv::playtest
