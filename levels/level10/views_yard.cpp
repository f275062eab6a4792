// The yard (main2) and its close-ups: the torch, a green gem and the silver bowl to pick up, the
// yellow coin in the woodpile; the earth cellar that the torch lights, with its picture stone
// (zoom3, the sea chest's clue); the frozen well that the hammer breaks, with the stone in its
// shaft (zoom18, the tool chest's clue); the sea chest that its lock plate (zoom4) opens on the
// cup; the carved box on the chopping block, opened by one tap.
#include "framework/sounds.h"
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::yard() {
  scene("main2");
  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom1", "m2zm1", FireTorch},
      {"zoom6", "m2zm6", Diamond1},
      {"zoom9", "m2zm9", Bowl},
      {"zoom26", "m3zm26", YellowCoin},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, taken(kind));
  }

  // The cellar lit by the torch, and the well broken by the hammer: each shows its clue's link
  // once it has played. Seeing the clue close-up is finding the clue.
  closeUp("zoom2", fw::backTo("main2"));
  opens(fw::in("zoom2"), "m2zm2", i_hit[1]);
  closeUp("zoom3", fw::backTo("zoom2"), [this] { clue_saw[1] = true; });
  closeUp("zoom17", fw::backTo("main2"));
  opens(fw::in("zoom17"), "m2zm17", i_hit[14]);
  closeUp("zoom18", fw::backTo("zoom17"), [this] { clue_saw[2] = true; });

  // The sea chest stands open on the cup once its lock plate has opened.
  closeUp("zoom5", fw::backTo("main2"));
  opens(fw::in("zoom5"), "m2zm5", puz_solved[2], {fw::reward("mc", Trophy, trophy_taken)});

  closeUp("zoom27", fw::backTo("main2"));
  tapBox(fw::in("zoom27"), "m2zm27",
         {.opened = box_click,
          .prizes = {fw::reward("mc", GreenCoin, greencoin_taken)},
          .tap = "",
          .sound = std::string(fw::sounds::kClick),
          .from = "p1"});
}

}  // namespace qv::level10
