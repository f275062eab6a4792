// Level 8, the Maple Castle: its flags, settings and hooks. Each room with its close-ups, the
// locks and one-shot boxes, the inner views, the drop rules, the game board, the ending and the
// saves live in their own file; this header is their vocabulary.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/level.h"
#include "level08/items.h"
#include "level08/move_board.h"

namespace qv::level08 {

class GameMc8 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc8(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc8() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // The flag that taking an item of `kind` sets (`obj<kind>_taken`).
  fw::Flag& taken(int kind);

  // --- the level flags (75), saved under their own names
  // The level's steps: the season panel full (1); the shrine box open (2); the alcove's scroll
  // seen (3); the knife case's cover slid back (4) and its dials open (5); the festival screen
  // seen (6); the gatehouse box open (7); the clue letter unfolded (8); the wall cabinet open (9);
  // the three small boxes open (10 to 12); the wheel turned (13); the gate risen (14); the sword
  // cabinet full (15); the game table's crests in (16); the armour chest shown open (17); the
  // shrine full (18); the board solved (19); the open gate reached (20).
  QV_FLAGS(puzzlesolved, 20);
  // Items taken, one per kind.
  QV_FLAG(obj1_taken);
  QV_FLAG(obj2_taken);
  QV_FLAG(obj3_taken);
  QV_FLAG(obj4_taken);
  QV_FLAG(obj5_taken);
  QV_FLAG(obj6_taken);
  QV_FLAG(obj7_taken);
  QV_FLAG(obj8_taken);
  QV_FLAG(obj9_taken);
  QV_FLAG(obj10_taken);
  QV_FLAG(obj11_taken);
  QV_FLAG(obj12_taken);
  QV_FLAG(obj13_taken);
  QV_FLAG(obj14_taken);
  QV_FLAG(obj15_taken);
  QV_FLAG(obj16_taken);
  QV_FLAG(obj17_taken);
  QV_FLAG(obj18_taken);
  QV_FLAG(obj19_taken);
  QV_FLAG(obj20_taken);
  QV_FLAG(obj21_taken);
  QV_FLAG(obj22_taken);
  QV_FLAG(obj23_taken);
  QV_FLAG(obj24_taken);
  QV_FLAG(obj25_taken);
  QV_FLAG(obj26_taken);
  QV_FLAG(obj27_taken);
  QV_FLAG(obj28_taken);
  QV_FLAG(obj29_taken);
  QV_FLAG(obj30_taken);
  // Items laid on their targets: each flag names its target, not the item (`i17_hit` is the rope
  // with hook in the well).
  QV_FLAG(i3_hit);          // the spear in the armour's gauntlet
  QV_FLAG(i5_hit);          // the rod through the mace's plug
  QV_FLAG(i9_hit);          // the iron ball in the balance's cup
  QV_FLAG(i13_hit);         // the long sword through the well's cords
  QV_FLAG(i15_hit);         // the cord through the hook's eye
  QV_FLAG(i17_hit);         // the rope with hook down the well
  QV_FLAG(i20_hit);         // the handle on the black box's drawer
  QV_FLAG(i29_hit);         // the crane crest in the gate box
  QV_FLAG(i30_hit);         // the wheel on the winch
  QV_FLAGS(sym_hit, 4);     // the shrine's niches: tortoise, dragon, tiger, bird
  QV_FLAGS(sy_hit, 6);      // the table's hollows: wisteria, paulownia, chrysanthemum, hollyhock,
                            // plum, bamboo
  QV_FLAGS(symbol_hit, 4);  // the season panel: plum blossom, snowflake, maple leaf, iris
  QV_FLAGS(circle_hit, 2);  // the sword cabinet's cradles, in the order filled

 protected:
  std::vector<std::string> ownNeeds() const override;

 private:
  // The rooms with their close-ups, the locks and boxes, the inner views, the drops, the board,
  // the ending and the saves, in the files of the same names.
  void navigation();
  void hall();        // main1
  void courtyard();   // main2
  void storehouse();  // main3
  void locks();       // the four combination locks and the one-shot boxes
  void innerViews();  // iner1 to iner5
  void drops();
  void moveBoard();  // the game table (zoom23): its crests, its board and the two swords
  void ending();     // the winch, the gate and the open gate
  void saves();

  // --- small steps that many views share
  // A clip whose sockets `i1` upward each take their item: a socket stands empty on its first
  // frame, plays when its item goes in and stops on its last, lifting the input lock. Once `full`
  // holds (none: never) the clip stands at its end, offering `prizes`, and `opened` runs there, in
  // its view and in every copy (`inView` tells which). A copy shows each filled socket full.
  // `moreParts` are the further children that `opened` reaches.
  void socketClip(fw::At at, std::string path, std::vector<fw::FlagRef> hits, fw::FlagRef full,
                  fw::Rewards prizes = {}, std::function<void(Clip&, bool inView)> opened = {},
                  std::vector<std::string> moreParts = {});
  // A copy in a room that leads on once the chain of the ending has got this far: the jump comes
  // on the next frame, held back once the room is left.
  void leadOnFromCopy(std::string label);

  // The knife case's frame with its dials, where its cover has slid back.
  static constexpr int kKnifeDials = 3;

  std::array<fw::Flag*, kLastKind + 1> taken_{};  // by kind; [0] unused
  MoveBoardState board_;
};

}  // namespace qv::level08
