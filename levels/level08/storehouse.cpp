// The storehouse (main3) and its close-ups: the dragon on a chest, the rod in the corner, the
// knife case on its shelf, the coil of cord, the black box on the top shelf and the snowflake
// button in a basket lie loose; the balance whose cup wants the iron ball; the folding screen (the
// gatehouse box's numbers); the sword cabinet with its two cradles and, inside it, the season
// panel. The small box on a chest is with the locks.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::storehouse() {
  scene("main3");

  const std::tuple<const char*, const char*, int> loose[] = {
      {"zoom1", "obj1", Dragon}, {"zoom6", "obj5", Rod},   {"zoom13", "obj11", KnifeCase},
      {"zoom16", "obj15", Rope}, {"zoom22", "obj21", Box}, {"zoom28", "obj28", SnowButton},
  };
  for (const auto& [view, path, kind] : loose) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, taken(kind));
  }

  // The balance: the iron ball in the cup, the cup sinks and the arm lifts the lid on the bamboo
  // crest.
  closeUp("zoom11", fw::backTo("main3"));
  puzzle(fw::in("zoom11"), "puz11",
         {.solved = i9_hit, .rewards = {fw::reward("obj10", BambooCrest, obj10_taken)}});

  // The festival screen: stepping up to it is counting its fans, umbrellas, lanterns and drum.
  closeUp("zoom18", fw::backTo("main3"), [this] { puzzlesolved[6] = true; });

  // The sword cabinet: a short sword in each cradle, and its doors open on the season panel,
  // whose small copy inside shows the buttons set and the crane crest, and leads to it.
  closeUp("zoom24", fw::backTo("main3"));
  socketClip(fw::in("zoom24"), "puz24", fw::members(circle_hit), puzzlesolved[15], {},
             [this](Clip& cabinet, bool inView) {
               Clip& panel = cabinet.at("hit1");
               panel.stop();
               for (int k = 1; k <= 4; ++k) {
                 Clip& socket = panel.at("i" + std::to_string(k));
                 socket.stop();
                 socket.jumpTo(symbol_hit[k] ? socket.totalFrames() : 1);
               }
               if (puzzlesolved[1]) {
                 panel.jumpTo(panel.totalFrames());
                 if (obj29_taken) panel.at("obj29").setVisible(false);
               }
               if (inView) cabinet.at("zoom29").setHandCursor(true);
             },
             {"hit1", "hit1.i1", "hit1.i2", "hit1.i3", "hit1.i4", "hit1.obj29", "zoom29"});

  // The season panel: each button in its own hollow; the fourth in, the panel swings aside on the
  // crane crest.
  closeUp("zoom29", fw::backTo("zoom24"));
  socketClip(fw::in("zoom29", {}, false), "puz29", fw::members(symbol_hit), puzzlesolved[1],
             {fw::reward("obj29", CraneCrest, obj29_taken)});
}

}  // namespace qv::level08
