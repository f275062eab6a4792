// The third hall (main3) and its close-ups: the last stone, the elephant symbol, the orange spider
// and the third coin to pick up; the box of the first coin; the staged puzzle, and the hall's own
// two animations that follow it. The coin sockets and the ending are with the ending.
#include "framework/sounds.h"
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::thirdHall() {
  // The way to the coin sockets shows once the jug is in the staged puzzle.
  scene("main3", [this] { clip("zoom38").setVisible(jug_hit.value()); });
  bound(fw::in("main3"), "puzz33", scripts(&GameMc9::startpuzz33, &GameMc9::stoppuzz33));
  bound(fw::in("main3"), "gaint", scripts(&GameMc9::startgaint, &GameMc9::stopgaint));

  const std::tuple<const char*, const char*, int, fw::Flag&> pickups[] = {
      {"zoom5", "puzz5", Stone5, stone[5]},
      {"zoom24", "puzz24", ElephantSymbol, elephantsymbol},
      {"zoom29", "puzz29", OrangeSpider, orangespider},
      {"zoom37", "puzz37", Coin3, coin3},
  };
  for (const auto& [view, path, kind, flag] : pickups) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, flag);
  }

  closeUp("zoom15", fw::backTo("main3"), [this] { puzzlesolved[7] = true; });

  // The box of the first coin opens at one tap.
  closeUp("zoom35", fw::backTo("main3"));
  tapBox(fw::in("zoom35"), "puzz35",
         {.opened = puzzlesolved[11],
          .prizes = {fw::reward("mc", Coin1, coin1)},
          .tap = "",
          .sound = std::string(fw::sounds::kClick),
          .from = "a1"});

  // The staged puzzle plays on as the package draws it; its stages are found by their names. The
  // hall's puzz33 is another clip of the same name, with scripts of its own.
  closeUp("zoom33", fw::backTo("main3"));
  fw::ClipBinding staged{.stops = false};
  for (int k = 1; k <= 7; ++k)
    staged.stages.emplace_back("a" + std::to_string(k), [this, k](Clip& c) { puzz33a(k, c); });
  bound(fw::in("zoom33", {}, false), "puzz33", staged, std::nullopt, fw::numbered("i", 4));
}

}  // namespace qv::level09
