// What level 1 needs of its package beyond its declarations: the sound panel's loop, and the
// labels that must stand where the rules jump by frame number. The build writes the first, with
// the declarations' own, into the list the packer checks; the level's tests check a package
// against the second.
#include "level01/game_mc1.h"

namespace qv::level01 {

std::vector<std::string> GameMc1::ownNeeds() const {
  return {"sound quor1_soundBg"};  // the sound panel's loop
}

const std::vector<FixedLabel>& GameMc1::fixedLabels() {
  // The staged clips and the wheel pin their own labels; the closing message is no stage.
  static const std::vector<FixedLabel> labels = {
      // The "s1" and "s8" scripts stop the message on frame 2: "s3" there ends the level.
      {"main2", "msgMc", "s1", 1},
      {"main2", "msgMc", "s3", 2},
  };
  return labels;
}

}  // namespace qv::level01
