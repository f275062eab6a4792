// The framework's own test level: two rooms, two close-ups and an inner view that use every
// mechanism once: a pickup, a combination lock, a one-shot box, a view item with its inner view and
// used-up rule, a drop, a press order, a push board, a socket set, routes, the back arrow, the
// close button, the clock, the pause screen and the ending. Its package is packed from art/package.yaml; its
// solution is walkthrough.txt.
#pragma once

#include "framework/level.h"
#include "framework/puzzles/press_order.h"

namespace qv::fw::testlevel {

enum Item : int { Stone = 1, Key = 2, Box = 3, Gem = 4, Coin = 5 };

class TestLevel : public Level {
 public:
  // `adjust` changes its settings, for a test of a setting that the test level leaves alone.
  using Adjust = std::function<void(LevelSettings&)>;
  explicit TestLevel(LevelDevices devices, SoundPanelFactory panel = {}, const Adjust& adjust = {});

  // The items taken.
  QV_FLAG(stone_taken);
  QV_FLAG(key_taken);
  QV_FLAG(box_taken);
  QV_FLAG(gem_taken);
  QV_FLAG(coin_taken);
  // The drawer's lock is open.
  QV_FLAG(drawer_open);
  // The box in the second room has been tapped open.
  QV_FLAG(box_open);
  // The stone lies on the stand.
  QV_FLAG(stone_hit);
  // The three buttons have been pressed in order.
  QV_FLAG(order_solved);
  // The push board of the second room is solved.
  QV_FLAG(board_solved);
  // The sockets of the last close-up, and all three filled.
  QV_FLAGS(socket_hit, 3);
  QV_FLAG(sockets_full);

  // The item flag of a kind.
  Flag& taken(int kind);

  // The push board's start: two rows of three, 3 the empty cell; a disc on cell 3 and the block
  // on cell 4 solve it.
  static puzzles::PushBoard boardStart();

  // Hooks seen by the tests.
  int lockHooks = 0;
  int landed = 0;
  // What the end-of-flight hook saw of the item flag: its field, its record key, the slot entry.
  struct FlagSetSeen {
    bool field = false;
    bool recorded = false;
    bool slotWritten = false;
  };
  std::vector<FlagSetSeen> flagSets;
  std::function<void(int kind, Flag& flag)> atFlagSet;  // a test's own hook step

  // Expose the calls that tests make directly.
  using Level::after;
  using Level::Click_Movefun;
  using Level::clickFunction;
  using Level::clip;
  using Level::completeLevel;
  using Level::enablefalse;
  using Level::enabletrue;
  using Level::expectFrames;
  using Level::expectLabelAt;
  using Level::goTo;
  using Level::holds;
  using Level::holdToTurn;
  using Level::object_takenfun;
  using Level::oneShot;
  using Level::onFrame;
  using Level::onStage;
  using Level::openLock;
  using Level::pushBoard;
  using Level::react;
  using Level::reaction;
  using Level::reactWithPointer;
  using Level::removel;
  using Level::socketBox;
  using Level::stages;
  using Level::thing;
  using Level::visiblefalse;
  using Level::visibletrue;

 protected:
  void onLockOpened() override { ++lockHooks; }
  void onPickupLanded(int, Flag&) override { ++landed; }
  void onPickupFlagSet(int kind, Flag& flag) override {
    bool slotWritten = false;
    for (int k = 1; k <= settings().slots; ++k)
      if (auto entry = record().slot(k)) slotWritten = slotWritten || entry->kind == kind;
    flagSets.push_back({flag.value(), record().flag(flag.name()), slotWritten});
    if (atFlagSet) atFlagSet(kind, flag);
  }

 private:
  puzzles::PressOrder order_{{1, 3, 2}};
};

// Every item kind's name, by kind.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::fw::testlevel
