// The smugglers' cave behind the sluice gate (main4) and its close-ups: the strongbox on its high
// shelf with the captain's chart, the fisherman saint on his ledge, and the two carvings, a gull
// and a fish, whose numbers open the door of the vault.
#include "framework/sounds.h"
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::cave() {
  scene("main4");
  closeUp("zoom17", fw::backTo("main4"));
  opensOnTap(fw::in("zoom17", {}, false), "zm17_mc", puzzlesolved[6], std::string(fw::sounds::kClick),
             {fw::reward("oc", CluePaper, clue_taken1)});
  closeUp("zoom18", fw::backTo("main4"));
  item(fw::in("zoom18"), "zm18_mc", Statue19, man_taken[1]);

  // The carvings: the door's lock counts only once both have been looked at, in either order.
  auto seen = [this] {
    if (puzzlesolved[7] && puzzlesolved[8]) puzzlesolved[21] = true;
  };
  closeUp("zoom19", fw::backTo("main4"), [this, seen] {
    puzzlesolved[7] = true;
    seen();
  });
  closeUp("zoom20", fw::backTo("main4"), [this, seen] {
    puzzlesolved[8] = true;
    seen();
  });
  for (int k = 43; k <= 51; ++k) closeUp("zoom" + std::to_string(k), fw::backTo("main4"));
}

}  // namespace qv::level02
