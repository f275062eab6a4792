#include "app/level_classes.h"

namespace qv::app {

LevelClasses gameLevelClasses() {
  LevelClasses classes;
  return classes;
}

}  // namespace qv::app
