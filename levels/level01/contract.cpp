// What level 1's own set-up needs of its package beyond its declarations: the clips its rooms
// reach, and the labels that must stand where the rules jump by frame number. The build
// writes the first, with the declarations' own, into the list the packer checks; the level's
// tests check a package against the second.
#include <sstream>

#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

// What the rooms' own set-up reaches beyond the things and drops it declares (a drop's clips are
// the framework's already): "view: path path ...", where "a{1-4}" stands for a1 to a4.
const char* const kClips[] = {
    "main1: house.house house.house.oc1 stand10.b{1-4} stand10.b1.v stand10.b2.v stand10.b3.v stand10.b4.v",
    "main2: msgMc stand6.hit{1-4} stand6.oc horn.hit horn.planted{1-3} clobe.clobe "
    "clobe.clobe1.box.wheel "
    "clobe.clobe1.box.oc bird.oc1 bird.oc2",
    "main3: zoom26 zoom5 zoom20 zoom28 zoom25 zoom6 zoom41 zoom14 dRoom.FPlace dRoom.psymbol7 "
    "dRoom.stand8.hit.b{1-6} dRoom.stand8.hit.b1.oc",
    "main4: stand1.opcap stand1.hit stand1.b{1-4}",
    "main5: Gboard",
    "zoom4: bck",
    "zoom8: stand10.b{1-4}",
    "zoom10: clobe.hit2.box.wheel clobe.hit2.box.oc",
    "zoom12: cupb2.wheel.btn1 cupb2.wheel.rota cupb2.oc",
    "zoom14: psymbol7",
    "zoom15: clobe.clobe clobe.clobe1.box.wheel clobe.clobe1.box.oc stand6.hit{1-4} stand6.oc bird.oc1 "
    "bird.oc2",
    "zoom20: stand8.hit.b{1-6} stand8.hit.b1.oc",
    "zoom27: stand6.oc",
    "zoom29: house.oc house.oc1 house.stand1.opcap house.hit",
    "zoom33: stand4.hit.hit",
    "zoom40: Gboard",
};

// "a{1-4}" -> a1 a2 a3 a4; any other word as it stands.
void expand(const std::string& word, std::vector<std::string>& out) {
  const auto open = word.find('{');
  if (open == std::string::npos) return out.push_back(word);
  const auto dash = word.find('-', open);
  const auto close = word.find('}', dash);
  const int from = std::stoi(word.substr(open + 1, dash - open - 1));
  const int to = std::stoi(word.substr(dash + 1, close - dash - 1));
  for (int k = from; k <= to; ++k)
    out.push_back(word.substr(0, open) + std::to_string(k) + word.substr(close + 1));
}

}  // namespace

std::vector<std::string> GameMc1::ownNeeds() const {
  std::vector<std::string> out;
  for (const char* line : kClips) {
    std::istringstream words(line);
    std::string view, word;
    words >> view;
    view.pop_back();  // the colon
    std::vector<std::string> paths;
    while (words >> word) expand(word, paths);
    for (const auto& p : paths) out.push_back("child " + view + " " + p);
  }
  out.push_back("sound quor1_soundBg");  // the sound panel's loop
  return out;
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
