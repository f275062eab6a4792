// How the player moves through level 8: the three rooms by name and by the courtyard's own ways
// (the veranda into the hall, the steps down to the storehouse), the storehouse's top shelf, a
// close-up by any name that holds "zoom", and the carried things that open an inner view.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::navigation() {
  // Each with the arrow sound before the jump; "main" and "main4" upward lead nowhere.
  for (const char* name : {"main1", "main2", "main3"}) route(name, name);
  route("bmain1", "main1");
  route("dmain3", "main3");
  route("zoom21A", "zoom22");  // the box on the top shelf
}

}  // namespace qv::level08
