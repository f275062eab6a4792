// Level 9: its flags, settings and hooks. The three scenes with their close-ups, the locks, the
// stones, the small puzzles, the inner views, the staged puzzle, the drop rules, the ending and
// the saves live in their own files; this header is their vocabulary.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/level.h"
#include "framework/puzzles/press_order.h"
#include "level09/items.h"

namespace qv::level09 {

class GameMc9 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc9(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc9() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // --- the level flags, saved under their own names
  // Puzzles, hotspots and clues: the locks of zoom8 (1), zoom11 (3), zoom20 (9) and zoom7 (38)
  // open; zoom10 (2), zoom12 to zoom15 (4 to 7), zoom18 (8) and zoom30 (10) seen; the coin box
  // of zoom35 opened (11); the clue papers read (12, 15), the matchbox (13) and the hand fan (14)
  // opened; the five holes full (16); stone K in its socket once (16 + K); the five sockets full
  // (22); the wheels (23), the symbols (24), the dial (25), the press order (26), the spiders
  // (27), the staged puzzle (28), the pairs (31) solved; main3's two animations played (32, 33);
  // the coins in (35); the lock of zoom7 may open (36); zoom12 to zoom15 all seen (37); the
  // ending played (30) and the end text (40). The others are never set.
  QV_FLAGS(puzzlesolved, 71);
  // Items taken: stone K from its first place, and again from its socket (cstone) or its hole
  // (hstone), each of those two false again once the stone is dropped.
  QV_FLAGS(stone, 5);
  QV_FLAGS(cstone, 5);
  QV_FLAGS(hstone, 5);
  QV_FLAG(cluepaper1);
  QV_FLAG(plate);
  QV_FLAG(egg1);
  QV_FLAG(egg2);
  QV_FLAG(coal);
  QV_FLAG(matchbox);
  QV_FLAG(handfan);
  QV_FLAG(potwithwater);
  QV_FLAG(turtelsymbol);
  QV_FLAG(pawsymbol);
  QV_FLAG(elephantsymbol);
  QV_FLAG(jag);  // the jug
  QV_FLAG(pinkspider);
  QV_FLAG(greyspider);
  QV_FLAG(redspider);
  QV_FLAG(orangespider);
  QV_FLAG(cluepaper2);
  QV_FLAG(coin1);
  QV_FLAG(coin2);
  QV_FLAG(coin3);
  QV_FLAG(firestick);
  QV_FLAG(fullhandfan);
  QV_FLAG(firebowl);
  // Items dropped on their targets. Only the ten stone flags go false again, when the stone is
  // taken back out.
  QV_FLAGS(hstone_hit, 5);
  QV_FLAGS(cstone_hit, 5);
  QV_FLAGS(symbol_hit, 3);  // the turtle's, the elephant's, the paw's socket
  QV_FLAGS(egg_hit, 2);     // in the order dropped
  QV_FLAGS(spider_hit, 4);  // pink, grey, red, orange
  QV_FLAG(firebowl_hit);
  QV_FLAG(potwithwater_hit);
  QV_FLAG(jug_hit);
  QV_FLAGS(coin_hit, 3);  // in the order dropped
  QV_FLAG(coal_hit);
  QV_FLAG(firestick_hit);
  QV_FLAG(fullhandfan_hit);

  // --- values of single puzzles, in memory only: a new game and Continue leave them alone
  bool wheel1 = false, wheel2 = false, wheel3 = false;  // the wheels of puzz9 stopped
  std::string strpuzz16;                                // the pair of puzz16 under way
  int strcount = 0;
  int puzz21count = 0;  // the position of the next value of puzz21

  // The answers of the locks (element i the frame dial i must show) and the dial's sequence.
  static constexpr std::array<int, 5> ansarrz22{5, 4, 3, 2, 1};
  static constexpr std::array<int, 4> ansarrz1{4, 3, 2, 1};
  static constexpr std::array<int, 3> ansarrz11{6, 7, 3};
  static constexpr std::array<int, 3> ansarrz20{5, 4, 3};
  static constexpr std::array<int, 4> puzz21arr{3, 7, 10, 14};

  // The item flag that taking an item of `kind` from its first place sets.
  fw::Flag& taken(int kind);

 protected:
  std::vector<std::string> ownNeeds() const override;
  void inerwindowfun() override;  // mends a save that has a stone in two places
  // A stone taken back lands: its socket or hole empties, before the stone's flag is recorded.
  void onPickupFlagSet(int kind, fw::Flag& flag) override;

 private:
  // The views, and what each file declares of them.
  void navigation();
  void firstHall();   // main1 and its close-ups
  void secondHall();  // main2 and its close-ups
  void thirdHall();   // main3 and its close-ups
  void innerViews();  // iner1 to iner11, the view items and what they use up
  void locks();       // the locks of zoom8, zoom11 and zoom20
  void drops();
  void ending();  // the coins, zoom39 and the end text
  void saves();

  // --- the scripts of the stones, small puzzles, inner views and staged puzzle, bound by the
  // views to their clips (each handed its clip)
  // stones.cpp
  void startpuzz6(Clip& c);
  void startpuzz7(Clip& c);
  void midpuzz7(Clip& c);
  void stoppuzz7(Clip& c);
  void armHolesLock(Clip& c);
  // Sockets `prefix`1 upward of `c`, shown filled while `filled` holds (see stones.cpp).
  void armSockets(Clip& c, const char* prefix, int count, std::function<bool(int k)> filled,
                  std::function<void(int k, Clip& socket)> seated = {});
  void offerStoneBack(int k, Clip& socket, bool hole);  // a click on the stone in it takes it back
  // puzzles.cpp
  void startpuzz9(Clip& c);
  void stoppuzz9(Clip& c);
  void startpuzz16(Clip& c);
  void stoppuzz16(Clip& c);
  void startpuzz21(Clip& c);
  void stoppuzz21(Clip& c);
  void startpuzz31(Clip& c);
  void stoppuzz31(Clip& c);
  void quietInRoom(Clip& c);  // a room's copy takes no taps
  void opensLater(Clip& c, bool locks);
  void puzz9check(Clip& c);
  void puzz16Clickfun(Clip& c, Clip& piece);
  void puzz16check(Clip& c);
  void puzz21checky(Clip& c);
  void funchcky(Clip& c);
  // inner_views.cpp
  void startpuzin(int view, Clip& c);  // iner1, iner2, iner3, iner5
  void stoppuzin(int view, Clip& c);
  void puzin4a(int stage, Clip& c);  // stages "a1" to "a4" of the bowl
  fw::Flag& innerFlag(int view);     // set by the one tap of iner1, iner2, iner3 or iner5
  // staged.cpp
  void startpuzz25(Clip& c);
  void stoppuzz25(Clip& c);
  void puzz33a(int stage, Clip& c);  // stages "a1" to "a7" of zoom33's puzz33
  void startpuzz33(Clip& c);         // main3's own puzz33
  void stoppuzz33(Clip& c);
  void startgaint(Clip& c);
  void stopgaint(Clip& c);
  std::vector<fw::StageStep> altarStages();  // zoom33's puzz33
  void puzz33done();

  // ending.cpp
  void startpuzz38(Clip& c);
  void stoppuzz38(Clip& c);
  void startpuzz39(Clip& c);
  void stoppuzz39(Clip& c);
  void startendtxt(Clip& c);
  void stopendtxt(Clip& c);

  // The lock of puzz7, armed by the holes' scripts.
  fw::Lock lockOfPuzz7();
  // A clip bound with a start and an end script, stopped unless `stops` is false.
  fw::ClipBinding scripts(void (GameMc9::*start)(Clip&), void (GameMc9::*end)(Clip&), bool stops = true);

  std::array<fw::Flag*, kLastKind + 1> taken_{};                       // by kind; [0] unused
  puzzles::PressOrder puzz31presses_{{2, 1, 2, 4, 3, 3, 3, 2, 4, 2}};  // the presses on puzz31 so far
  std::array<bool, 6> stoneFlying_{};  // stone K on its way back from socket K; [0] unused
};

}  // namespace qv::level09
