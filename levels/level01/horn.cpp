// The horn in the yard, and the end of the level. The Horn laid in its plinth is blown five times,
// each press playing the next piece of its animation; the three Seeds are planted in its bowl; and
// once all three Arrows have been found the closing message plays and the level ends.
#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

// The frame each of the five presses plays the horn from; the piece ends at the next label.
constexpr int kPressFrom[] = {16, 35, 48, 61, 74};
constexpr std::uint64_t kToEndScreenMs = 300;

}  // namespace

bool GameMc1::endConditionHolds() const {
  return obj_hit[26] && obj_hit[27] && obj_hit[28] && woodenstand_taken[10] && woodenstand_taken[32] &&
         woodenstand_taken[30];
}

// The horn's stages: laid in its plinth, five presses (all saved together at the fifth, so a
// visit before then starts the presses again), the seeds planted, and the end.
void GameMc1::hornStages(Clip& horn) {
  std::vector<fw::StageStep> steps = {{"s1", obj_hit[21], {}, 1}};  // run as the horn is built
  // "s2" to "s6": press k is armed on `hit`, and plays the next piece of the horn. The Horn's
  // drop plays the piece that ends at "s2"; press k the one that ends at the next stage.
  for (int k = 1; k <= 5; ++k)
    steps.push_back({"s" + std::to_string(k + 1), see[k],
                     [this, k](Clip& h) {
                       Clip& hit = h.at("hit");
                       hit.setHandCursor(true);
                       react(hit, ClipEvent::Press, [this, k](Clip& pressed) {
                         if (k == 5)
                           for (int s = 1; s <= 5; ++s) see[s] = true;
                         enablefalse();
                         if (Clip* blown = pressed.parent()) blown->playFrom(kPressFrom[k - 1]);
                       });
                     },
                     0, k == 1 ? 2 : kPressFrom[k - 2]});
  steps.push_back({"s7", [this] { return obj_hit[26] && obj_hit[27] && obj_hit[28]; },
                   [this](Clip& h) { showPlantedSeeds(h); }, 0, kPressFrom[4]});
  steps.push_back({"s8", {}, [this](Clip&) {
                     if (!(woodenstand_taken[10] && woodenstand_taken[32] && woodenstand_taken[30])) return;
                     enablefalse();
                     clip("msgMc").jumpTo(2);
                   }});
  stages(horn, std::move(steps));
}

// The open bowl shows as many seeds in its pits as have been planted, whichever they were.
void GameMc1::showPlantedSeeds(Clip& horn) {
  const int planted = int(obj_hit[26].value()) + int(obj_hit[27].value()) + int(obj_hit[28].value());
  for (int pit = 1; pit <= 3; ++pit) horn.at("planted" + std::to_string(pit)).setVisible(pit <= planted);
}

// The closing message: "s1" and "s2" send it to its frame 2 once the end condition holds, and its
// label "s3", which the package puts on that frame, ends the level.
void GameMc1::messageScripts(Clip& msg) {
  msg.stop();
  onLabel(msg, "s1", [this](Clip& m) {
    m.jumpTo(1);
    if (endConditionHolds()) m.jumpTo(2);
  });
  onLabel(msg, "s2", [this](Clip& m) {
    m.jumpTo(1);
    if (!endConditionHolds()) return;
    enablefalse();
    m.playFrom(2);
  });
  onLabel(msg, "s3", [this](Clip& m) {
    m.stop();
    completeLevel(kToEndScreenMs);
  });
}

}  // namespace qv::level01
