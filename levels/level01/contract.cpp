// What level 1's rules need of its package: the clips each view reaches, and the labels that
// must stand where the rules jump or play by frame number. The level's tests check a package
// against both, and the package's requires.txt against the first.
#include <sstream>

#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

// "view: path path ...", where "a{1-4}" stands for a1 to a4.
const char* const kClips[] = {
    "main1: zoom21 zoom1 zoom8 zoom9 zoom23 zoom3 zoom29 zoom13 zoom16 zoom7 house.house house.house.oc1 "
    "psymbol4 "
    "psymbol6 psymbol8 psymbol9 box1.box1 drawer5.V{1-4} drawer5.oc stand10.b{1-4} stand10.b1.v stand10.b2.v "
    "stand10.b3.v stand10.b4.v stand11.oc drawer4.a{1-4} drawer4.oc",
    "main2: zoom2 zoom24 zoom19 zoom10 zoom27 zoom15 zoom22 zoom17 msgMc stand6.hit{1-4} stand6.oc horn "
    "horn.hit horn.planted{1-3} "
    "psymbol3 psymbol5 psymbol10 clobe.clobe clobe.clobe1.box.wheel clobe.clobe1.box.oc stand9.hit bird "
    "bird.hit "
    "bird.oc1 bird.oc2 drawer3.k{1-4} drawer3.oc",
    "main3: zoom4 zoom5 zoom20 zoom28 zoom25 zoom6 zoom41 zoom14 zoom26 dRoom dRoom.FPlace "
    "dRoom.drawer2.m{1-4} "
    "dRoom.drawer2.oc dRoom.psymbol1 dRoom.stand7.oc dRoom.psymbol7 dRoom.box10 dRoom.stand8.hit.b{1-6} "
    "dRoom.stand8.hit.b1.oc",
    "main4: zoom30 zoom31 zoom42 zoom32 zoom35 zoom36 zoom34 zoom33 main5 drawer1.oc drawer7.r{1-7} "
    "board1.oc "
    "stand1.opcap stand1.hit stand1.b{1-4}",
    "main5: zoom43 zoom37 zoom40 Gboard Well1.hit cup1.hit cup1.oc1 cup1.oc2",
    "main6: zoom39 zoom38 shit10 box9.oc",
    "zoom1: psymbol9",
    "zoom2: psymbol10",
    "zoom3: box1.hit",
    "zoom4: psymbol1 bck hit FPlace",
    "zoom7: drawer5.V{1-4} drawer5.oc",
    "zoom8: stand10.b{1-4} stand11.oc",
    "zoom10: clobe.hit1.hit clobe.hit2.box.wheel clobe.hit2.box.oc",
    "zoom12: cupb2.wheel.btn1 cupb2.wheel.rota cupb2.oc",
    "zoom13: psymbol8",
    "zoom14: box10.hit psymbol7",
    "zoom15: psymbol5 clobe.clobe clobe.clobe1.box.wheel clobe.clobe1.box.oc stand6.hit{1-4} stand6.oc "
    "bird.hit "
    "bird.oc1 bird.oc2",
    "zoom16: drawer4.a{1-4} drawer4.oc",
    "zoom17: stand9.hit",
    "zoom19: drawer3.k{1-4} drawer3.oc",
    "zoom20: stand8.hit.b{1-6} stand8.hit.b1.oc",
    "zoom21: psymbol6",
    "zoom22: psymbol5",
    "zoom23: psymbol4",
    "zoom24: psymbol3",
    "zoom25: stand7.hit stand7.oc",
    "zoom26: psymbol2",
    "zoom27: stand6.hit{1-4} stand6.oc",
    "zoom28: psymbol1",
    "zoom29: house.oc house.oc1 house.stand1.opcap house.hit",
    "zoom30: stand1.hit",
    "zoom31: stand2.hit",
    "zoom32: stand3.hit",
    "zoom33: stand4.hit.hit",
    "zoom34: stand5.vc.oc",
    "zoom35: drawer7.r{1-7} drawer7.b{1-7}",
    "zoom36: board1.oc",
    "zoom37: Well1.hit",
    "zoom38: box9.hit box9.oc",
    "zoom40: Gboard",
    "zoom41: drawer2.m{1-4} drawer2.oc",
    "zoom42: drawer1.n{1-4} drawer1.oc",
    "zoom43: cup1.hit cup1.oc1 cup1.oc2",
    "iner1: box8.hit box8.oc1 box8.oc2",
    "iner3: box7.hit box7.oc",
    "iner4: box6.hit box6.oc",
    "iner5: box5.hit",
    "iner6: box4.hit",
    "iner7: box3.hit box3.oc",
    "iner8: box2.hit box2.oc",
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
  static const std::vector<FixedLabel> labels = {
      // The "s1" and "s8" scripts stop the message on frame 2: "s3" there ends the level.
      {"main2", "msgMc", "s1", 1},
      {"main2", "msgMc", "s3", 2},
      // The Bow's drop and "s1" send the door to frame 2, where "s2" waits for the Arrow.
      {"zoom29", "house", "s1", 1},
      {"zoom29", "house", "s2", 2},
      // Stage scripts that must run as their clip is built.
      {"main2", "horn", "s1", 1},
      {"main2", "bird", "s1", 1},
      {"zoom15", "bird", "s1", 1},
      {"zoom4", "FPlace", "s1", 1},
      // Each wheel stage sends the wheel on to the next frame, where the next stage waits.
      {"zoom12", "cupb2.wheel", "s1", 1},
      {"zoom12", "cupb2.wheel", "s2", 2},
      {"zoom12", "cupb2.wheel", "s3", 3},
      {"zoom12", "cupb2.wheel", "s4", 4},
  };
  return labels;
}

const std::vector<PlayRun>& GameMc1::playRuns() {
  static const std::vector<PlayRun> runs = {
      {"main2", "horn", 2, "s2"},   {"main2", "horn", 16, "s3"},  {"main2", "horn", 35, "s4"},
      {"main2", "horn", 48, "s5"},  {"main2", "horn", 61, "s6"},  {"main2", "horn", 74, "s7"},
      {"main2", "bird", 2, "s2"},   {"main2", "bird", 8, "s3"},   {"zoom4", "FPlace", 2, "s2"},
      {"zoom4", "FPlace", 6, "s3"}, {"zoom29", "house", 3, "s3"},
  };
  return runs;
}

}  // namespace qv::level01
