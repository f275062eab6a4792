// Quorvels: the game's own levels, launched.
#include "app/launch.h"
#include "app/level_classes.h"

int main(int argc, char** argv) {
  return qv::app::launch(argc, argv, qv::app::gameLevelClasses(), QUORVELS_VERSION);
}
