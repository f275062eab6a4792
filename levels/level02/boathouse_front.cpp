// The boathouse front (main2): its faded blue door opens with one tap, and then leads inside;
// its close-ups are only the stretches of the front to look at.
#include "framework/sounds.h"
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::boathouseFront() {
  scene("main2");
  opensOnTap(fw::in("main2"), "main2_mc", puzzlesolved[1], std::string(fw::sounds::kDoorOpen));
  closeUp("zoom42", fw::backTo("main2"));
  for (int k = 62; k <= 67; ++k) closeUp("zoom" + std::to_string(k), fw::backTo("main2"));
}

}  // namespace qv::level02
