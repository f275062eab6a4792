// The well yard behind the tower (main5) and its close-ups: the well, whose rope the Chain mends
// so that it leads down into the cave; the notice board with the moon drawer's code; and the cup
// that the Key opens, holding a Bag and an Arrow.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::wellYard() {
  scene("main5", [this] {
    handCursors({"zoom43", "zoom37", "zoom40"});
    clip("Gboard").jumpTo(1);
    Clip& well = stopped("Well1");
    if (obj_hit[20]) showLast(well);
    Clip& cup = stopped("cup1");
    if (obj_hit[23]) {
      showLast(cup);
      hideWhen(cup.at("oc1"), woodenstand_taken[25].value());
      hideWhen(cup.at("oc2"), woodenstand_taken[32].value());
    }
  });

  // The well: the Chain hung on its hook; from then on its rope leads down into the cave.
  closeUp("zoom37", fw::backTo("main5"), [this] {
    puzzle("Well1", {.solved = obj_hit[20],
                     .opened =
                         [this](Clip& well) {
                           Clip& rope = well.at("hit");
                           rope.setHandCursor(true);
                           rope.on(ClipEvent::Press, "level01.rope",
                                   reaction([this](const Event&) { goTo("main6"); }));
                         },
                     .freesInput = true});
  });

  // The notice board: looking at it is the clue of the moon drawer.
  closeUp("zoom40", fw::backTo("main5"), [this] {
    Clip& board = clip("Gboard");
    onFrame(board, 0, [this, weak = std::weak_ptr<Clip>(board.self())] {  // GboardFun1
      if (auto b = weak.lock()) b->stop();
      enabletrue();
      Clue5_Saw = true;
    });
  });

  // The cup: the Key opens it; its Bag and its Arrow can be taken in either order.
  closeUp("zoom43", fw::backTo("main5"), [this] {
    puzzle("cup1", {.solved = obj_hit[23],
                    .opened =
                        [this](Clip& cup) {
                          offerChild(cup, "oc1", Bag25, woodenstand_taken[25]);
                          offerChild(cup, "oc2", Arrow32, woodenstand_taken[32]);
                        },
                    .freesInput = true});
  });
}

}  // namespace qv::level01
