// A test build of the game: the game's levels and the test level (test_levels.h), with a version
// the update notice can compare ("0.1" reads as a number; the game's three-part version never
// does). Its packages folder is its own, filled by this folder's CMakeLists.
#include "app/launch.h"
#include "app/level_classes.h"
#include "test_levels.h"

int main(int argc, char** argv) {
  return qv::app::launch(argc, argv, qv::window::withTestLevels(qv::app::gameLevelClasses()), "0.1");
}
