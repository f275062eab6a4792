// The lane (main1): the traveller walks up to the garden gate and in, and the gate shuts behind
// him. Nothing takes a tap while he walks; at its end the garden shows. A game continued here
// plays it again.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::intro() {
  leadsOn("main1", "main2");
  scene("main1", [this] {
    Clip& man = clip("man");
    expectFrames(man, 3);  // it plays from frame 2, and its last frame leads on
    onFrame(man, 0, [this](Clip& m) {
      enablefalse();
      m.playFrom(2);
    });
    onFrame(man, man.totalFrames() - 1, [this](Clip& m) {
      enabletrue();
      m.stop();
      goTo("main2");
    });
  });
}

}  // namespace qv::level03
