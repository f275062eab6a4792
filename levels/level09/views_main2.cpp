// The second hall (main2) and its close-ups: two stones, the paw symbol and the red spider to pick
// up; the wheels and the dial; the clue close-ups. The bowl's and the hand fan's locks are with
// the locks.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::secondHall() {
  scene("main2");

  const std::tuple<const char*, const char*, int, fw::Flag&> pickups[] = {
      {"zoom3", "puzz3", Stone3, stone[3]},
      {"zoom4", "puzz4", Stone4, stone[4]},
      {"zoom23", "puzz23", PawSymbol, pawsymbol},
      {"zoom28", "puzz28", RedSpider, redspider},
  };
  for (const auto& [view, path, kind, flag] : pickups) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, flag);
  }

  closeUp("zoom13", fw::backTo("main2"), [this] { puzzlesolved[5] = true; });
  closeUp("zoom18", fw::backTo("main2"), [this] { puzzlesolved[8] = true; });
  closeUp("zoom30", fw::backTo("main2"), [this] { puzzlesolved[10] = true; });
  closeUp("zoom32", fw::backTo("zoom30"));

  // The wheels. The hall's copy has no scripts: it stands still, solved on its last frame with
  // the eggs still to take.
  closeUp("zoom9", fw::backTo("main2"));
  thing(fw::in("zoom9"), "puzz9",
        {.parts = {"n1", "n2", "n3", "mc", "mc1"},
         .shownParts = {"mc", "mc1"},
         .play = [this](Clip& c) { bind(c, scripts(&GameMc9::startpuzz9, &GameMc9::stoppuzz9)); },
         .show =
             [this](Clip& c) {
               c.stop();
               if (!puzzlesolved[23]) return;
               c.jumpTo(c.totalFrames());
               if (egg1) c.at("mc").setVisible(false);
               if (egg2) c.at("mc1").setVisible(false);
             }});

  closeUp("zoom21", fw::backTo("main2"));
  const fw::ClipBinding dial = scripts(&GameMc9::startpuzz21, &GameMc9::stoppuzz21);
  bound(fw::in("zoom21"), "puzz21", dial, dial, {"n1", "ok", "mc"});
}

}  // namespace qv::level09
