// The ending: the clockwork theatre of the ring (zoom37, with a copy in the big top) takes the
// four toy clowns on its seats, then the three balls in the juggler's cups, then the toy lance in
// the knight's hand, and gives the gilded lance; set in the gate knight's hand (zoom38) it lifts
// the bar, the gate opens, and 2500 ms after the knight's clip has ended the end screen follows.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::ending() {
  fw::ClipBinding theatre = scripts(&GameMc11::startz37, &GameMc11::stopz37);
  theatre.frames = {{21, [this](Clip& c) { midz37(c); }}, {22, [this](Clip& c) { midsz37(c); }}};
  std::vector<std::string> parts = fw::numbered("i", 4);
  for (std::string& cup : fw::numbered("q", 3)) parts.push_back(std::move(cup));
  parts.push_back("hit");
  parts.push_back("obj31");
  closeUp("zoom37", fw::backTo("main1"));
  live("zoom37", "puz37", theatre, parts);

  closeUp("zoom38", fw::backTo("main3"));
  bound(fw::in("zoom38", {}, false), "puz38", scripts(&GameMc11::startz38, &GameMc11::stopz38));
}

// The drops reach the stages by frame number and by label alike: both must agree.
void GameMc11::startz37(Clip& c) {
  c.stop();
  expectLabelAt(c, "a2", 21);
  expectLabelAt(c, "a3", 22);
  if (puzzlesolved[13]) return c.jumpTo("a2");
  armSockets(c, "i", sybl_hit);
}

void GameMc11::midz37(Clip& c) {
  enabletrue();
  c.stop();
  if (puzzlesolved[24]) return c.jumpTo("a3");
  armSockets(c, "q", ball_hit, true);
}

void GameMc11::midsz37(Clip& c) {
  enabletrue();
  c.stop();
  if (i_hit[30]) c.jumpTo(c.totalFrames());
}

void GameMc11::stopz37(Clip& c) {
  enabletrue();
  c.stop();
  offer(c, fw::reward("obj31", Spear31, obj_taken[31]));
}

void GameMc11::startz38(Clip& c) {
  c.stop();
  if (i_hit[31]) c.jumpTo(c.totalFrames());
}

// The level is done: the record is cleared at once, and the end screen comes 2500 ms later. Home,
// the walkthrough and rating stay live meanwhile; Home holds the end screen back, and a save in
// the wait keeps the file as it was last written.
void GameMc11::stopz38(Clip& c) {
  enabletrue();
  c.stop();
  completeLevel(2500, fw::Ending::ClearsRecord);
}

}  // namespace qv::level11
