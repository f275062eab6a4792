// Level 3, the Gourd Farm: its flags, settings and hooks. The intro, each room with its
// close-ups, each puzzle of its own, the inner views, the drop rules and the saves live in their
// own file; this header is their vocabulary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/level.h"
#include "level03/items.h"

namespace qv::level03 {

class GameMc3 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc3(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc3() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // --- the level flags (75), saved under their own names
  // Items taken, one per kind.
  QV_FLAG(pear_taken);        // 1, the bottle gourd
  QV_FLAG(apple_taken);       // 2
  QV_FLAG(carrot_taken);      // 3
  QV_FLAG(onion_taken);       // 4, the beetroot
  QV_FLAGS(coin_taken, 10);   // the coins 1 to 10 (kinds 5, 8, 12, 13, 17, 18, 21, 22, 23, 31)
  QV_FLAG(stick_taken);       // 6
  QV_FLAG(key_taken1);        // 7
  QV_FLAG(hammer_taken);      // 9
  QV_FLAG(chisel_taken);      // 10
  QV_FLAG(knob_taken);        // 11, the wood opener
  QV_FLAGS(bp_taken, 3);      // the torn pieces 14, 15, 16
  QV_FLAG(rod_taken);         // 19, the crow bar
  QV_FLAG(box_taken);         // 20, the carved box
  QV_FLAGS(symbol_taken, 4);  // the medallions 24, 25, 29, 33
  QV_FLAG(orange_taken);      // 26, the lemon
  QV_FLAG(knife_taken);       // 27
  QV_FLAG(screw_taken);       // 28, the wood knob
  QV_FLAG(cluepaper_taken);   // 30
  QV_FLAG(star_taken);        // 32, the wood object
  // Items laid on their targets. The vegetables' are numbered by the tray's hollow, not by kind.
  QV_FLAGS(veg_Hit, 4);
  QV_FLAG(stick_Hit);
  QV_FLAG(key_Hit1);
  QV_FLAG(chisel_Hit);
  QV_FLAG(hammer_Hit);
  QV_FLAG(knob_Hit);
  QV_FLAG(rod_Hit);
  QV_FLAG(star_Hit);
  QV_FLAG(screw_Hit);
  QV_FLAG(knife_Hit);
  QV_FLAGS(bp_Hit, {2, 3});  // the strip and the small corner on the big one
  QV_FLAGS(symbol_Hit, 4);
  QV_FLAGS(coin_Hit, 10);
  // The puzzle box's lock, the colour box, the trap box, the tile panel.
  QV_FLAGS(puzzlesolved, 4);
  // The clues seen: the planting board, the joined paper, the clue paper.
  QV_FLAG(colorclue_saw);
  QV_FLAG(trapclue_saw);
  QV_FLAG(swapclue_saw);
  // One-shot taps: the hen, the hearthstone, the pot, the peg, the carved box, the door's ring.
  QV_FLAG(box_click);
  QV_FLAG(stone_click);
  QV_FLAG(pot_click);
  QV_FLAG(estick_click);
  QV_FLAG(ibox_click);
  QV_FLAG(drinageclick);

 protected:
  std::vector<std::string> ownNeeds() const override;
  void onLockOpened() override;
  void inerwindowfun() override;

  // --- small steps that many views share
  // A clip opened by one tap on itself, silently, from its label "s"; it then offers its prize.
  static fw::TapBox oneTap(fw::Flag& tapped, fw::Reward prize) {
    return {.opened = tapped, .prizes = {std::move(prize)}, .tap = "", .sound = "", .from = "s"};
  }

 private:
  // The intro, the rooms and their close-ups, the puzzles of their own, the inner views, the
  // drops and the saves, in the files of the same names.
  void navigation();
  void intro();
  void garden();
  void kitchen();
  void hen();
  void henScripts(Clip& hen);
  void puzzleBox();
  std::vector<fw::StageStep> stageTable();
  void socketBoxes();
  void tilePanel();
  struct TilePanel;  // one laying out of the tile panel, with the pair under way
  void innerViews();
  void ending();
  void doorRing(Clip& lock);
  void drops();
  void saves();
};

}  // namespace qv::level03
