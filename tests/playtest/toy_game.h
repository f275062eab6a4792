// A small game built in code that keeps the rules the tool relies on, for the tool's tests: a
// title screen and a one-icon menu, a level with start and instructions screens, two rooms, a
// close-up and an inner view, links named after labels, a pickup flight under the input lock, a
// dial, a drop target, a slider, a button that must be held, an inventory bar with a starting
// item, a pause screen, Home, and the pause popup that saves on deactivation. Clips in the
// second room break the rules on purpose (a stuck lock, an item held twice, a failing script).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tools/playtest/game.h"

namespace qv::playtest::toy {

// What survives a kill: the files of the app's private folder.
struct Files : Storage {
  std::map<std::string, Bytes> files;
  std::optional<Bytes> read(const std::string& name) const override;
  bool write(const std::string& name, const Bytes& content) override;
};

struct Faults {
  bool forgetDialOnSave = false;  // the save leaves out the dial's flag
  bool slowPickup = false;        // the pickup holds the input lock for 12 s
  bool traps = true;              // the second room's clips that break the rules when tapped
  bool zoom1LeadsOn = false;      // main1's link named zoom1 leads to main2, as an opened trapdoor leads down
  bool secondIcon = false;        // the menu shows a second level's icon, whose press fails a script
};

class ToyGame : public Game {
 public:
  explicit ToyGame(Files& files, Faults faults = {});
  ~ToyGame() override;

  Stage& stage() override { return stage_; }
  void feed(const DeviceEvent& event) override;
  void advanceTo(std::uint64_t ms) override { stage_.advanceTo(ms); }
  std::uint64_t nextDue() override { return stage_.nextDue(); }
  bool waiting() override { return stage_.waiting(); }
  bool quitting() override { return quit_; }
  Clip& screen() override { return *shell_; }
  Clip* levelClip() override;
  std::optional<bool> flag(std::string_view name) override;
  std::optional<std::string> route(std::string_view name) override;
  std::vector<std::string> scriptFailures() override { return failures_; }
  DrawList drawList() override { return stage_.draw(); }
  // Writes the path itself into the files, in place of a picture; "full" refuses.
  bool savePicture(const std::string& path, std::string& error) override;

  // Where things are, for the tests.
  static constexpr Point kKey{430, 430};

 private:
  struct Record {
    std::map<std::string, bool> flags;
    std::string label = "main1";
    int slots[3] = {0, 0, 0};
    bool saved = false;
  };
  void buildShell();
  void bindLevel();
  void enterLevel();
  void arrive(const std::string& label);
  void click(const Event& e);
  void pressed(const Event& e);
  void released();
  void showSlots();
  void lock(bool on);
  void save();
  void load();
  Clip& part(std::string_view path) const;

  Files& files_;
  Faults faults_;
  Stage stage_;
  Library library_;
  ClipPtr shell_, level_, popup_;
  Record record_;
  std::vector<std::string> failures_;
  std::string lastView_ = "main1";
  int dragged_ = 0;  // the slot being dragged, 0 for none
  Point dragFrom_;
  bool movedSlot_ = false;
  bool knobHeld_ = false;
  std::uint64_t bellSince_ = 0;
  bool bellHeld_ = false;
  bool quit_ = false;
};

// A maker for the tool: a fresh toy game over the same files at each start.
GameMaker maker(Files& files, Faults faults = {});

}  // namespace qv::playtest::toy
