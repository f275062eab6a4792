// The first hall (main1) and its close-ups: two stones, the turtle symbol, the pink and grey
// spiders and the second coin to pick up; the stone sockets and holes, the pairs, the press order
// and the symbol sockets; the clue close-ups. The coal's lock is with the locks.
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

}  // namespace

void GameMc9::firstHall() {
  scene("main1");

  const std::tuple<const char*, const char*, int, fw::Flag&> pickups[] = {
      {"zoom1", "puzz1", Stone1, stone[1]},
      {"zoom2", "puzz2", Stone2, stone[2]},
      {"zoom22", "puzz22", TurtleSymbol, turtelsymbol},
      {"zoom26", "puzz26", PinkSpider, pinkspider},
      {"zoom27", "puzz27", GreySpider, greyspider},
      {"zoom36", "puzz36", Coin2, coin2},
  };
  for (const auto& [view, path, kind, flag] : pickups) {
    closeUp(view, fw::backTo("main1"));
    item(fw::in(view), path, kind, flag);
  }

  // The stone sockets: only their start script; the sockets' own scripts do the rest. Seen with
  // every stone once in its socket, the holes' lock may open.
  closeUp("zoom6", fw::backTo("main1"), [this] {
    if (puzzlesolved[17] && puzzlesolved[18] && puzzlesolved[19] && puzzlesolved[20] && puzzlesolved[21])
      puzzlesolved[36] = true;
  });
  const fw::ClipBinding sockets = scripts(&GameMc9::startpuzz6, nullptr);
  bound(fw::in("zoom6"), "puzz6", sockets, sockets, fw::numbered("c", 5, ".mc"));

  // The stone holes with their lock. The hall's copy plays on as the package draws it and has a
  // script of its own on frame 2.
  closeUp("zoom7", fw::backTo("main1"), [this] {
    if (checkvariables(5, hstone_hit)) puzzlesolved[36] = true;
  });
  fw::ClipBinding holesCopy = scripts(&GameMc9::startpuzz7, &GameMc9::stoppuzz7, false);
  holesCopy.frames = {{2, [this](Clip& c) { midpuzz7(c); }}};
  bound(fw::in("zoom7"), "puzz7", scripts(&GameMc9::startpuzz7, &GameMc9::stoppuzz7), holesCopy,
        joined({fw::numbered("h", 5, ".mc"), fw::numbered("n", 5), {"oc"}}));
  // Ways back into the holes' close-up, each entering it anew.
  closeUp("zoom40", fw::backTo("zoom6"), [this] { goTo("zoom7"); });
  closeUp("zoom41", fw::backTo("zoom7"), [this] { goTo("zoom7"); });
  leadsOn("zoom40", "zoom7");
  leadsOn("zoom41", "zoom7");

  // The clue close-ups: seeing one is finding its clue.
  closeUp("zoom10", fw::backTo("main1"), [this] { puzzlesolved[2] = true; });
  closeUp("zoom12", fw::backTo("main1"), [this] { puzzlesolved[4] = true; });
  closeUp("zoom14", fw::backTo("main1"), [this] { puzzlesolved[6] = true; });
  closeUp("zoom17", fw::backTo("main1"));
  closeUp("zoom34", fw::backTo("main1"));
  // zoom19's back arrow would lead to main4, a room that is not drawn: no link leads there, and a
  // save naming it goes on in the hall.
  resumeOn("zoom19", "main1");

  // The pairs: the four clues seen before, they can be solved. The close-up's clip plays on as
  // the package draws it; the hall's copy is stopped.
  closeUp("zoom16", fw::backTo("main1"), [this] {
    if (puzzlesolved[4] && puzzlesolved[5] && puzzlesolved[6] && puzzlesolved[7]) puzzlesolved[37] = true;
  });
  bound(fw::in("zoom16"), "puzz16", scripts(&GameMc9::startpuzz16, &GameMc9::stoppuzz16, false),
        scripts(&GameMc9::startpuzz16, &GameMc9::stoppuzz16),
        joined({fw::numbered("n", 4), fw::numbered("s", 4), {"mc"}}));

  closeUp("zoom25", fw::backTo("main1"));
  const fw::ClipBinding symbols = scripts(&GameMc9::startpuzz25, &GameMc9::stoppuzz25);
  bound(fw::in("zoom25"), "puzz25", symbols, symbols, joined({fw::numbered("s", 3), {"mc"}}));

  closeUp("zoom31", fw::backTo("main1"));
  const fw::ClipBinding presses = scripts(&GameMc9::startpuzz31, &GameMc9::stoppuzz31);
  bound(fw::in("zoom31"), "puzz31", presses, presses, joined({fw::numbered("n", 4), {"l1", "l2", "mc"}}));
}

}  // namespace qv::level09
