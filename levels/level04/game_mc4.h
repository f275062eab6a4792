// Level 4, the Lamplit Catacomb: its flags, settings and hooks. Each room with its close-ups,
// each puzzle of its own, the inner views, the drop rules, the ending and the saves live in their
// own file; this header is their vocabulary.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/level.h"
#include "framework/puzzles/press_order.h"
#include "level04/items.h"

namespace qv::level04 {

class GameMc4 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc4(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc4() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // --- the level flags (98), saved under their own names
  // Items taken, one per kind (the item table names which).
  QV_FLAGS(skull_taken, 2);       // 1, 2
  QV_FLAG(saw_taken1);            // 3
  QV_FLAGS(wheel_taken, 2);       // 4 the bronze wheel, 23 the cog
  QV_FLAG(box_taken1);            // 5
  QV_FLAG(knife_taken1);          // 6
  QV_FLAGS(key_taken, 2);         // 28 the iron key, 7 the bronze key
  QV_FLAG(bundle_taken1);         // 8, the sack
  QV_FLAGS(cluepiece_taken, 4);   // 9, 10, 11, 33
  QV_FLAGS(star_taken, 5);        // 12, 13, 14, 16, 17
  QV_FLAG(steal_taken1);          // 15, the rod
  QV_FLAGS(doorsymbol_taken, 2);  // 18, 32: the sun discs
  QV_FLAGS(symbol_taken, 4);      // 19, 24, 25, 26: the medallions
  QV_FLAGS(bone_taken, 3);        // 20, 21, 22
  QV_FLAGS(lever_taken, 3);       // 27, 30, 31: the moons
  QV_FLAG(cluepaper_taken1);      // 29
  QV_FLAG(chain_taken1);          // 34
  QV_FLAG(wood_taken1);           // 35
  QV_FLAGS(bottle_taken, 2);      // 36 the spear, 37 the bowl
  // One-shot taps: the loose stone, the urn, the clue paper.
  QV_FLAGS(Click_Move, 3);
  // The combination locks: the drawer, the lock box's two panels, the oak sprig's box, the
  // nine-dial panel, the medallion box's dials, the box of numerals.
  QV_FLAG(num1_Corrected);
  QV_FLAG(num2_Corrected);
  QV_FLAG(num3_Corrected);
  QV_FLAG(num4_Corrected);
  QV_FLAG(num5_Corrected);
  QV_FLAG(num6_Corrected);
  QV_FLAG(num7_Corrected);
  // The bronze door's tiles, the six buttons, the casket's buttons.
  QV_FLAGS(puzzle_solved, 3);
  // The clues seen: the frieze, the banquet, the whole fresco, the sack's tag, the shutters, the
  // mosaic of sky, air and sea, the floor mosaic, the epitaph.
  QV_FLAG(Clue1_Saw);
  QV_FLAG(Clue2_Saw);
  QV_FLAG(Clue3_Saw);
  QV_FLAG(Clue4_Saw);
  QV_FLAG(Clue5_Saw);
  QV_FLAG(Clue6_Saw);
  QV_FLAG(Clue7_Saw);
  QV_FLAG(Clue8_Saw);
  // Items laid on their targets.
  QV_FLAG(saw_hit1);
  QV_FLAG(wood_hit1);
  QV_FLAGS(skull_hit, 2);
  QV_FLAGS(wheel_hit, 2);  // 1 the valve, 2 the wheel box
  QV_FLAGS(cluepiece_hit, 4);
  QV_FLAGS(key_hit, 2);  // 1 the iron-bound chest, 2 the little door
  QV_FLAGS(star_hit, 5);
  QV_FLAG(steal_hit1);
  QV_FLAG(chain_hit1);
  QV_FLAGS(doorsymbol_hit, 2);
  QV_FLAGS(bone_hit, 3);
  QV_FLAGS(symbol_hit, 4);
  QV_FLAGS(knife_hit, 2);  // 1 the doll, 2 the sack
  QV_FLAGS(lever_hit, 3);
  // Targets of several items, once full.
  QV_FLAG(skull_solved);
  QV_FLAG(cluepiece_solved);
  QV_FLAG(star_solved);
  QV_FLAG(doorsymbol_solved);
  QV_FLAG(bone_solved);
  QV_FLAG(symbol_solved);
  QV_FLAG(lever_solved);

 protected:
  std::vector<std::string> ownNeeds() const override;
  void onPopInEnd() override;      // the end jump, once the last two items are held
  void afterGameEntry() override;  // ... and at a game entry that finds them held

  // --- small steps that many views share
  // A target of several items: its sockets `i1` upward show the items laid in, on its first
  // frame, in its view and in every copy; once full it stands open at its end.
  void socketTarget(fw::At at, std::string path, std::vector<fw::FlagRef> hits, fw::Flag& full,
                    fw::Rewards rewards = {}, std::function<void(Clip&)> opened = {});

 private:
  // The rooms with their close-ups, the puzzles of their own, the inner views, the drops, the
  // ending and the saves, in the files of the same names.
  void navigation();
  void gallery();    // main1
  void vestibule();  // main2
  void cistern();    // main3
  void stars();      // main4
  void crypt();      // main5
  void drops();
  void saves();
  void doorTiles();      // the bronze door's sliding rows (zoom26)
  void laterCloseUps();  // zoom20 to zoom42's clips
  void combinationBoxes();
  void medallionBox();
  void knifeBack();  // after a cut: the knife back in the bar, or used up once it cut both
  void clickOrder();     // the six buttons and the casket
  void innerViews();     // the box, the sack, the clue paper
  void ending();         // the altar's last two items and the end clip
  void endJump();        // to the end clip once the spear and the bowl are held
  void turnShutter(Clip& shutter);

  // The lock box's frames: the last holds its fragment.
  static constexpr int kLockBoxFrames = 35;

  // The shutters opened in this visit of the shutter box ("1" to "4").
  std::set<std::string> cluebox1_Arr;
  // The presses so far on the six buttons (the frieze's ten signs) and on the casket's four (the
  // seasons, left to right).
  puzzles::PressOrder box9Order_{{3, 5, 3, 3, 4, 1, 2, 1, 6, 4}};
  puzzles::PressOrder box10Order_{{1, 2, 3, 4}};
};

}  // namespace qv::level04
