// How the player moves through level 10: the three rooms by name (the hall also by its old
// door names), and a close-up by any name that begins with "zoom". Names that would lead to a
// room that is not drawn ("main", "main4" to "main12", "shit8" to "shit10") lead nowhere, and so
// does a close-up name with no close-up behind it (zoom11, zoom24).
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::navigation() {
  for (const char* name : {"main1", "main1A", "main1B", "shit7"}) route(name, "main1");
  route("main2", "main2");
  route("main3", "main3");
}

}  // namespace qv::level10
