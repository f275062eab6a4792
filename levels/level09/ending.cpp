// The ending: the three coins in the sockets of zoom38, whichever coin in whichever order; then
// zoom39 plays its clip and the end text under the input lock, and at the end of the text the
// level is complete and the end screen follows.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::ending() {
  closeUp("zoom38", fw::backTo("main3"));
  const fw::ClipBinding coins = scripts(&GameMc9::startpuzz38, &GameMc9::stoppuzz38);
  bound(fw::in("zoom38"), "puzz38", coins, coins, fw::numbered("c", 3));

  // The end text is bound before the clip that plays it, so that a clip found already played
  // (a game continued in the middle of the ending) plays the text on, never stops it again.
  closeUp("zoom39", fw::backTo("zoom38"));
  bound(fw::in("zoom39", {}, false), "endtxt", scripts(&GameMc9::startendtxt, &GameMc9::stopendtxt));
  bound(fw::in("zoom39", {}, false), "puzz39", scripts(&GameMc9::startpuzz39, &GameMc9::stoppuzz39));
}

// The offering stone: open once the three coins are in, else each slot filled by its flag. The
// sanctum's copy takes no taps: its way on through the door is the close-up's.
void GameMc9::startpuzz38(Clip& c) {
  c.stop();
  quietInRoom(c);
  if (puzzlesolved[35]) return c.jumpTo(c.totalFrames());
  for (int k = 1; k <= 3; ++k)
    bind(c.at("c" + std::to_string(k)), {.start =
                                             [this, k](Clip& slot) {
                                               slot.stop();
                                               if (coin_hit[k]) slot.jumpTo(slot.totalFrames());
                                             },
                                         .end =
                                             [this](Clip& slot) {
                                               slot.stop();
                                               enabletrue();
                                             }});
}

void GameMc9::stoppuzz38(Clip& c) {
  c.stop();
  enabletrue();
}

// The door swings wide once, under the input lock, as soon as the coins are in.
void GameMc9::startpuzz39(Clip& c) {
  c.stop();
  if (puzzlesolved[35] && !puzzlesolved[30]) {
    enablefalse();
    c.play();
  } else if (puzzlesolved[30]) {
    c.jumpTo(c.totalFrames());
  }
}

void GameMc9::stoppuzz39(Clip& c) {
  c.stop();
  enabletrue();
  puzzlesolved[30] = true;
  // A save that holds the end text played (one written on its way to the end screen) would
  // otherwise leave the level standing at the open door for good: it ends here.
  if (puzzlesolved[40]) return completeLevel();
  enablefalse();
  clip("endtxt").playFrom(2);
}

void GameMc9::startendtxt(Clip& c) {
  c.stop();
}

// The level is complete: sounds and clock stop, the record is cleared, the end screen shows.
void GameMc9::stopendtxt(Clip& c) {
  c.stop();
  puzzlesolved[40] = true;
  completeLevel();
}

}  // namespace qv::level09
