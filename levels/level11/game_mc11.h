// Level 11, the Travelling Circus: its flags, settings and hooks. The three rooms with their
// close-ups, the drop targets, the locks and clues, the inner views, the picture board, the
// magician's box, the drop rules, the ending and the saves live in their own files; this header
// is their vocabulary.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/level.h"
#include "level11/grid.h"
#include "level11/items.h"

namespace qv::level11 {

class GameMc11 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc11(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc11() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // The flag that taking an item of `kind` sets; the starting spear (1) has none.
  fw::Flag& taken(int kind);

  // --- the level flags, saved under their own names
  // The water tub opened (1); the cart's wheels all on (2); the organ's knob pressed (3); the
  // carousel played (4); the locks of zoom11 (5), zoom21 (8), zoom22 (9) and zoom26 (11) open;
  // the poster of zoom20 seen (7); the cabinet opened by the wand (10); the dogs fed (12); the
  // clowns seated (13); the stars on the podium (14); the picture board solved (16); the glass
  // cabinet shown open (17); the sky through the glasses seen (18); the rolled poster opened
  // (19); the token looked at (20); the box's lid (21), switches (22) and tiles (23); the balls
  // in the juggler's cups (24).
  QV_FLAGS(puzzlesolved, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  // Items taken, by kind: obj2_taken to obj31_taken.
  QV_FLAGS_AROUND(obj_taken, "obj", "_taken", {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
  // Items laid on their single targets, by kind; i30_hit is the starting spear (kind 1) in the
  // clockwork knight's hand.
  QV_FLAGS_AROUND(i_hit, "i", "_hit", {5, 7, 9, 10, 11, 13, 14, 18, 30, 31});
  // Sockets filled, in the order the items came: the cart's axles, the podium's star hollows, the
  // dogs' bowls, the theatre's seats; the juggler's cups each by its own ball (28, 19, 16).
  QV_FLAGS(sy_hit, 4);
  QV_FLAGS(piece_hit, 2);
  QV_FLAGS(symbl_hit, 4);
  QV_FLAGS(sybl_hit, 4);
  QV_FLAGS(ball_hit, 3);
  QV_FLAG(panel_viewed);  // the show-bill board's flap folded down
  QV_FLAG(den);           // the starting spear was put in the bar; nothing reads it

  // The answers of the locks: element i is the frame dial `q`i must show.
  static constexpr std::array<int, 4> ansarr11{4, 1, 2, 3};
  static constexpr std::array<int, 4> ansarr21{2, 4, 5, 3};
  static constexpr std::array<int, 4> ansarr22{1, 4, 6, 5};
  static constexpr std::array<int, 4> ansarr26{1, 3, 2, 4};
  static constexpr std::array<int, 20> ansarr1{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

  // --- the picture board of zoom28 (grid.cpp), in memory only: every visit starts it afresh
  static constexpr std::array<int, 4> z28arrWheel0{1, 2, 5, 4};  // each block's cells, clockwise
  static constexpr std::array<int, 4> z28arrWheel1{2, 3, 6, 5};
  static constexpr std::array<int, 4> z28arrWheel2{4, 5, 8, 7};
  static constexpr std::array<int, 4> z28arrWheel3{5, 6, 9, 8};
  static constexpr std::array<int, 9> z28mainArray{1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr std::array<int, 9> array{4, 6, 9, 5, 8, 2, 3, 1, 7};  // the start frames
  static constexpr std::array<int, 9> z28goal{3, 8, 2, 6, 5, 9, 4, 1, 7};
  // The board's present arming, with the turn under way (`z28arrRotate`, `z28frame`, `z28count1`):
  // a new arming starts a new one, so a turn left half done never counts toward the next.
  std::shared_ptr<GridVisit> z28visit;

  // --- the magician's box of iner4 (box.cpp): the first tile of a pair pressed
  bool A = false;
  int str1 = 0;
  int cf1 = 0;

 protected:
  std::vector<std::string> ownNeeds() const override;
  void onInventoryRestored() override;  // the starting spear's mark; full sets solved

 private:
  void navigation();
  void bigTop();     // main1 and its close-ups
  void wagonYard();  // main2 and its close-ups
  void backTent();   // main3 and its close-ups
  void locks();
  void innerViews();
  void drops();
  void ending();
  void saves();

  // --- the scripts of the drop targets, each handed its clip (targets.cpp)
  // A single target: it stands at its end once `hit`, offering `prizes`.
  void singleTarget(const std::string& view, const std::string& path, fw::Flag& hit, fw::Rewards prizes);
  // A socket clip: socket `i`k shows filled while hits[k-1] holds; once `solved` the clip stands at
  // its end, offering `prize`.
  void socketClip(const std::string& view, const std::string& path, fw::FlagFamily& hits, fw::Flag& solved,
                  fw::Reward prize);
  // A clip played with `play` in its close-up and with the same scripts in the close-up's room,
  // whose copy takes no tap.
  void live(const std::string& view, const std::string& path, fw::ClipBinding play,
            std::vector<std::string> parts = {});
  // The socket scripts of `c`: each socket filled while its flag holds, its end freeing input.
  void armSockets(Clip& c, const std::string& prefix, fw::FlagFamily& hits, bool freesAtStart = false);
  // Chain 1: the organ's lever and knob, then the carousel.
  void startz6(Clip& c);
  void midz6(Clip& c);
  void cfn(Clip& c);
  void stopz6(Clip& c);
  void startz7(Clip& c);
  void stopz7(Clip& c);
  // Chain 2: the knife on the tarpaulin's rope, then the glass cabinet.
  void startz12(Clip& c);
  void stopz12(Clip& c);
  void startz10(Clip& c);
  void stopz10(Clip& c);
  // Chain 3: the wand on the top hat, then the vanishing cabinet.
  void startz23(Clip& c);
  void stopz23(Clip& c);
  void startz24(Clip& c);
  void stopz24(Clip& c);
  void panelclk(Clip& panel);  // the show-bill board of main1

  // --- the picture board (grid.cpp)
  void startz28(Clip& c);
  void stopz28(Clip& c);
  GridHost gridHost();
  // --- the magician's box (box.cpp)
  void startiner4(Clip& c);
  void midiner4(Clip& c);
  void enmidiner4(Clip& c);
  void clickfn(Clip& box, int k);  // a press on tile `k`
  void stopiner4(Clip& c);

  // --- the ending (ending.cpp)
  void startz37(Clip& c);
  void midz37(Clip& c);
  void midsz37(Clip& c);
  void stopz37(Clip& c);
  void startz38(Clip& c);
  void stopz38(Clip& c);

  // A clip bound with a start and an end script (either may be none), stopped as it is bound.
  fw::ClipBinding scripts(void (GameMc11::*start)(Clip&), void (GameMc11::*end)(Clip&));

  std::array<fw::Flag*, kLastKind + 1> taken_{};  // by kind; [0] and [1] none
};

}  // namespace qv::level11
