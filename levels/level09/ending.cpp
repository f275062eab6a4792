// The ending: the three coins in the sockets of zoom38, whichever coin in whichever order; then
// zoom39 plays its clip and the end text under the input lock, and at the end of the text the
// level is complete and the end screen follows.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::ending() {
  closeUp("zoom38", fw::backTo("main3"));
  fw::ClipBinding sockets{.start =
                              [this](Clip& c) {
                                c.stop();
                                if (puzzlesolved[35]) return c.jumpTo(c.totalFrames());
                                for (int k = 1; k <= 3; ++k) {
                                  Clip& socket = c.at("c" + std::to_string(k));
                                  bind(socket, {.start =
                                                    [this, k](Clip& s) {
                                                      s.stop();
                                                      if (coin_hit[k]) s.jumpTo(s.totalFrames());
                                                    },
                                                .end =
                                                    [this](Clip& s) {
                                                      s.stop();
                                                      enabletrue();
                                                    }});
                                }
                              },
                          .end =
                              [this](Clip& c) {
                                c.stop();
                                enabletrue();
                              }};
  bound(fw::in("zoom38"), "puzz38", sockets, sockets, fw::numbered("c", 3));

  // The end text is bound before the clip that plays it, so that a clip found already played
  // (a game continued in the middle of the ending) plays the text on, never stops it again. A
  // game continued after the end text has played ends at once.
  closeUp("zoom39", fw::backTo("zoom38"));
  bound(fw::in("zoom39", {}, false), "endtxt",
        {.start = [](Clip& c) { c.stop(); },
         .end =
             [this](Clip& c) {
               c.stop();
               puzzlesolved[40] = true;
               completeLevel();
             }});
  bound(fw::in("zoom39", {}, false), "puzz39",
        {.start =
             [this](Clip& c) {
               c.stop();
               if (puzzlesolved[35] && !puzzlesolved[30]) {
                 enablefalse();
                 c.play();
               } else if (puzzlesolved[30]) {
                 c.jumpTo(c.totalFrames());
               }
             },
         .end =
             [this](Clip& c) {
               c.stop();
               enabletrue();
               puzzlesolved[30] = true;
               // A save that holds the end text played (an older build's, saved on its way to the
               // end screen) would otherwise leave the level standing at the open door for good.
               if (puzzlesolved[40]) return completeLevel();
               enablefalse();
               clip("endtxt").playFrom(2);
             }});
}

}  // namespace qv::level09
