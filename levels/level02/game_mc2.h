// Level 2, the Smugglers' Cove: its flags, settings and hooks. Each room with its close-ups, each
// puzzle of its own, the inner views and the drop rules live in their own file; this header is
// their vocabulary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/level.h"
#include "level02/items.h"

namespace qv::level02 {

class GameMc2 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the level's own (soundMc2).
  explicit GameMc2(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc2() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // --- the level flags (75), saved under their own names
  // Puzzles solved; the numbers missing are not used.
  QV_FLAGS(puzzlesolved, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 17, 20, 21, 22, 24, 30, 45, 50, 60, 67});
  // Items taken, one per kind.
  QV_FLAG(rope_taken1);        // 1
  QV_FLAG(hook_taken1);        // 2
  QV_FLAG(longrope_taken1);    // 3
  QV_FLAG(box_taken1);         // 4
  QV_FLAG(hammer_taken1);      // 5
  QV_FLAG(wheel_taken1);       // 6
  QV_FLAG(light_taken1);       // 7
  QV_FLAG(binacular_taken1);   // 8
  QV_FLAG(symbol_taken1);      // 9
  QV_FLAG(chain_taken1);       // 10
  QV_FLAG(bom_taken1);         // 11
  QV_FLAG(match_taken1);       // 12
  QV_FLAG(matchstick_taken1);  // 13
  QV_FLAG(symbol_taken2);      // 14
  QV_FLAG(knob_taken1);        // 15
  QV_FLAG(hook_taken2);        // 16
  QV_FLAG(chainHook_taken1);   // 17
  QV_FLAG(clue_taken1);        // 18
  QV_FLAGS(man_taken, 3);      // 19 to 21
  QV_FLAG(button_taken1);      // 22
  QV_FLAG(rod_taken1);         // 23
  QV_FLAG(button_taken2);      // 24
  QV_FLAG(knob_taken3);        // 25
  QV_FLAG(vehook_taken1);      // 26
  // Items laid on their targets.
  QV_FLAG(rope_hit);
  QV_FLAG(water_hit);
  QV_FLAG(in2_hit);
  QV_FLAG(zm7_hit);
  QV_FLAG(zm7_hit1);
  QV_FLAG(sym1_hit);
  QV_FLAG(sym2_hit);
  QV_FLAG(zm16_hit);
  QV_FLAG(chai_hit);
  QV_FLAG(bomb_Hit);
  QV_FLAG(firestick_Hit);
  QV_FLAG(button_Hit1);
  QV_FLAG(button_Hit2);
  QV_FLAG(knob_Hit);
  QV_FLAG(in3chain_Hit);
  QV_FLAGS(man_hit, 3);
  QV_FLAG(boat1_hit);
  QV_FLAG(boat2_hit);
  // The loft window seen through the spyglass.
  QV_FLAG(clue_Corrected1);
  // The brake knob of the winch turned.
  QV_FLAG(Knob_touch);
  // The crank of the gate works turned, and the brake of the sea gate.
  QV_FLAG(talmocheck);
  QV_FLAG(talmocheck2);
  // The two buttons of the gate works pressed in this visit.
  QV_FLAG(button_click1);
  QV_FLAG(button_click2);

 protected:
  std::vector<std::string> ownNeeds() const override;

  // --- small steps that many views share
  Clip& stopped(std::string_view path);
  static void showLast(Clip& c) { c.jumpTo(c.totalFrames()); }
  static void hideWhen(Clip& c, bool hidden) {
    if (hidden) c.setVisible(false);
  }
  // A clip opened by one tap on itself, from its label "a1": its flag, its sound, its prizes.
  void opensOnTap(fw::At at, std::string path, fw::Flag& opened, std::string sound, fw::Rewards prizes = {});

 private:
  // Each room with its close-ups, the puzzles of their own, the inner views, the drops.
  void itemTable();
  void navigation();
  void shore();
  void boatStages(Clip& boat);
  void rockfall();
  void rockfallPicture(Clip& rock);
  void showPlacedButtons(Clip& rock);
  void rockfallStages(Clip& rock);
  void worksPanel(Clip& panel);
  void boathouseFront();
  void boathouse();
  void loftWindow(Clip& window);
  void symbolPanel(Clip& panel, bool sockets);
  void showSymbols(Clip& panel);
  void winchGate(Clip& gate, bool armed);
  void chainLocker();
  void cave();
  void vault();
  void plinth(Clip& plinth);
  void showStatues(Clip& plinth);
  void chest();
  void ending();
  void gearbox(Clip& box);
  void crankIn(Clip& box);
  void innerViews();
  void drops();
};

}  // namespace qv::level02
