// Level 10, the Snowbound Longhouse: its flags, settings and hooks. Each room with its close-ups,
// the locks, the inner views, the drop rules, the token board, the rotary knob, the ending and the
// saves live in their own file; this header is their vocabulary.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/level.h"
#include "level10/board.h"
#include "level10/items.h"
#include "level10/knob.h"

namespace qv::level10 {

class GameMc10 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the one made for the level's number.
  explicit GameMc10(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc10() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }

  // The flag that taking an item of `kind` sets; kind 21 has none (never given).
  fw::Flag& taken(int kind);

  // --- the level flags, saved under their own names
  // Solved: the seven locks of m2zm4, m2zm10, m1zm12, m1zm15, m3zm16, m3zm19 and m1zm30 (2 to 8),
  // the rotary knob (9), the token board (10), the sea doors open (11). The others are never set.
  QV_FLAGS_AROUND(puz_solved, "puz", "_solved", 20);
  // Clues: zoom3 seen (1), zoom18 seen (2), the map opened (5), the three tiles laid out (6).
  QV_FLAGS_AROUND(clue_saw, "clue", "_saw", 10);
  // Items laid on their targets (see drops.cpp); `i17_hit` to `i20_hit` and `i3_hit` to `i5_hit`
  // count filled sockets, whichever piece or gem filled them.
  QV_FLAGS_AROUND(i_hit, "i", "_hit", 35);
  // Items taken, by kind (see taken()).
  QV_FLAG(firetorch_taken);
  QV_FLAG(trophy_taken);
  QV_FLAG(greendiamond1_taken);
  QV_FLAG(greendiamond2_taken);
  QV_FLAG(greendiamond3_taken);
  QV_FLAG(cluepaper1_taken);
  QV_FLAG(cluepaper2_taken);
  QV_FLAG(cluepaper3_taken);
  QV_FLAG(map_taken);
  QV_FLAG(pot_taken);
  QV_FLAG(symbol1_taken);
  QV_FLAG(symbol2_taken);
  QV_FLAG(symbol3_taken);
  QV_FLAG(hammer_taken);
  QV_FLAG(key_taken);
  QV_FLAG(sward_taken);
  QV_FLAG(reddiamond1_taken);
  QV_FLAG(reddiamond2_taken);
  QV_FLAG(reddiamond3_taken);
  QV_FLAG(reddiamond4_taken);
  QV_FLAG(lever1_taken);
  QV_FLAG(yellowcoin_taken);
  QV_FLAG(greencoin_taken);
  QV_FLAG(redcoin_taken);
  QV_FLAG(bluecoin_taken);
  QV_FLAG(lever2_taken);
  QV_FLAG(leverhead_taken);
  // One-shot taps: the box of zoom27 opened, the three letters unrolled (iner2, iner5, iner7).
  QV_FLAG(box_click);
  QV_FLAG(paper1_click);
  QV_FLAG(paper2_click);
  QV_FLAG(paper3_click);

  // The answers of the locks: element i is the frame dial `n`i must show.
  static constexpr std::array<int, 3> m2zm4arrz1{2, 1, 3};
  static constexpr std::array<int, 3> m2zm10arrz1{3, 1, 2};
  static constexpr std::array<int, 3> m1zm12arrz1{2, 1, 3};
  static constexpr std::array<int, 3> m1zm15arrz1{1, 3, 2};
  static constexpr std::array<int, 4> m3zm16arrz1{2, 3, 4, 1};
  static constexpr std::array<int, 4> m3zm19arrz1{3, 3, 4, 3};
  static constexpr std::array<int, 4> m1zm30arrz1{4, 1, 2, 1};

 protected:
  std::vector<std::string> ownNeeds() const override;

 private:
  // The rooms with their close-ups, the locks, the inner views, the drops, the board, the knob,
  // the ending and the saves, in the files of the same names.
  void navigation();
  void hall();       // main1
  void yard();       // main2
  void boathouse();  // main3
  void locks();
  void innerViews();
  void drops();
  void tokenBoard();  // zoom25's board m3zm25, and its copy in main3
  void rotaryKnob();  // zoom34's knob rota
  void ending();      // the sea doors m3door and the closing words endtxt
  void saves();

  // A lock of this level: dials "n", play label "p1", the slide sound; its button (if any) is the
  // clip's child named after it with "lock" appended, stopped by its own start script. `usesUp`
  // leave the bar as it opens on a reward not yet taken.
  void lock(fw::At at, const std::string& path, fw::Lock lock, fw::Rewards prizes = {},
            std::vector<int> usesUp = {}, std::function<void(Clip&)> opened = {});
  // A puzzle clip that stands at its end once `done`, offering `prizes` there.
  void opens(fw::At at, const std::string& path, fw::FlagRef done, fw::Rewards prizes = {},
             std::function<void(Clip&)> opened = {});

  // Sockets `a1` upward of a clip, each shown while its flag holds; once `full` holds the clip
  // stands at its end, offering `prizes`.
  void sockets(fw::At at, const std::string& path, std::vector<fw::FlagRef> hits, fw::FlagRef full,
               fw::Rewards prizes = {});
  void coinPanel();  // m1zm30: the coins' hollows, then its dials
  void cup();        // iner1mc: the gems' settings and the bowl

  std::array<fw::Flag*, kLastKind + 1> taken_{};  // by kind; [0] and [21] none
  BoardState board_;
  KnobState knob_;
};

}  // namespace qv::level10
