// The tower room (main4) and its close-ups: the three diamond hollows of the altar, the altar's
// press and the stand it opens, the reel chest whose first opening shows the board with the
// Chain, and the star drawer that holds the Key.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

struct DiamondStand {
  const char* view;
  const char* stand;
  int hit;  // its hit flag's number
};
constexpr DiamondStand kDiamondStands[] = {
    {"zoom30", "stand1", 14}, {"zoom31", "stand2", 7}, {"zoom32", "stand3", 8}};

}  // namespace

void GameMc1::tower() {
  scene("main4", [this] {
    handCursors({"zoom30", "zoom31", "zoom42", "zoom32", "zoom35", "zoom36", "zoom34", "zoom33", "main5"});
    Clip& drawer1 = stopped("drawer1");
    if (num1_Corrected) {
      showLast(drawer1);
      hideWhen(drawer1.at("oc"), woodenstand_taken[23].value());
    } else {
      drawer1.jumpTo(1);
    }
    Clip& chest = stopped("drawer7");
    if (num7_Corrected) {
      showLast(chest);
    } else {
      chest.jumpTo(1);
      for (int k = 1; k <= 7; ++k) chest.at("r" + std::to_string(k)).jumpTo(1);
    }
    Clip& board = stopped("board1");
    if (bclickFin[1] && bclickFin[2]) {
      showLast(board);
      hideWhen(board.at("oc"), woodenstand_taken[20].value());
    }
    Clip& altar = clip("stand1");
    Clip& cap = stopped("stand1.opcap");
    Clip& press = altar.at("hit");
    press.jumpTo(1);
    for (int k = 1; k <= 4; ++k) altar.at("b" + std::to_string(k)).setVisible(false);
    altar.at("b1").setVisible(obj_hit[14].value());
    altar.at("b2").setVisible(obj_hit[7].value());
    altar.at("b3").setVisible(obj_hit[8].value());
    if (puzzlesolved7) showLast(press);
    if (puzzlesolved7 && puzzleSolved3) {
      Clip& bag = altar.at("b4");
      bag.setVisible(true);
      cap.jumpTo(2);
      hideWhen(bag, woodenstand_taken[24].value());
    }
  });

  for (const DiamondStand& d : kDiamondStands)
    closeUp(d.view, fw::backTo("main4"),
            [this, d] { puzzle(d.stand, {.solved = obj_hit[d.hit], .freesInput = true}); });

  // The altar: pressed once the three diamonds lie in their hollows; its end leads on to the
  // stand that it opens.
  closeUp("zoom33", fw::backTo("main4"), [this] {
    puzzle("stand4.hit", {.solved = puzzlesolved7,
                          .arm =
                              [this](Clip& altar) {
                                if (!(obj_hit[8] && obj_hit[7] && obj_hit[14])) return;
                                Clip& button = altar.at("hit");
                                button.setHandCursor(true);
                                button.on(
                                    ClipEvent::Press, "level01.altar",
                                    reaction([this, a = std::weak_ptr<Clip>(altar.self())](const Event&) {
                                      if (puzzlesolved7) return;
                                      playsound(fw::sounds::kClick);
                                      puzzlesolved7 = true;
                                      enablefalse();
                                      if (auto c = a.lock()) c->playFrom(2);
                                    }));
                              },
                          .opened =
                              [this](Clip&) {
                                if (!puzzlesolved7 || puzzleSolved3) return;
                                enablefalse();
                                goTo("zoom34");
                              },
                          .freesInput = true});
  });

  // The stand the altar opens: it opens once, as soon as it is shown after the press.
  closeUp("zoom34", fw::backTo("main4"), [this] {
    Clip& stand = clip("stand5");
    onFrame(stand, 0, [this](Clip& s) {  // stand5Fun1
      enabletrue();
      s.stop();
      if (!puzzlesolved7) return;
      if (puzzleSolved3) return showLast(s);
      enablefalse();
      puzzleSolved3 = true;
      s.playFrom(2);
    });
    onFrame(stand, stand.totalFrames() - 1, [this](Clip& s) {  // stand5Fun2
      enabletrue();
      s.stop();
      Clip& holder = s.at("vc");
      if (woodenstand_taken[24]) {
        holder.setVisible(true);
        holder.at("oc").setVisible(false);
      } else {
        object_takenfun(holder.at("oc"), Bag24, woodenstand_taken[24]);
      }
    });
  });

  // The reel chest: seven reels, each stepped by its button, show the arrows of the seven quivers;
  // it opens 300 ms after the solving step, silently, and its reels then show their first faces.
  closeUp("zoom35", fw::backTo("main4"), [this] {
    puzzle("drawer7", {.solved = num7_Corrected,
                       .arm =
                           [this](Clip& chest) {
                             openLock(chest, {.dials = "r",
                                              .answer = {6, 3, 4, 7, 5, 3, 6},
                                              .solved = num7_Corrected,
                                              .plays = 2,
                                              .openDelayMs = 300,
                                              .buttons = "b"});
                           },
                       .opened =
                           [this](Clip&) {
                             if (bclickFin[1]) return;
                             bclickFin[1] = true;
                             goTo("zoom36");
                           }});
  });

  // The board behind the chest: it opens once after the chest's first opening.
  closeUp("zoom36", fw::backTo("main4"), [this] {
    Clip& board = clip("board1");
    onFrame(board, 0, [this](Clip& b) {  // board1Fun1
      enabletrue();
      b.stop();
      if (!bclickFin[1]) return;
      if (bclickFin[2]) return showLast(b);
      bclickFin[2] = true;
      enablefalse();
      b.playFrom(2);
    });
    onFrame(board, board.totalFrames() - 1, [this](Clip& b) {  // board1Fun2
      enabletrue();
      b.stop();
      offerChild(b, "oc", Chain, woodenstand_taken[20]);
    });
  });

  // The star drawer: its code is on the Scroll, whose box must have been opened.
  closeUp("zoom42", fw::backTo("main4"), [this] {
    lockedContainer("drawer1",
                    {.dials = "n",
                     .answer = {5, 3, 2, 4},
                     .solved = num1_Corrected,
                     .needs = clickFin[4],
                     .sound = std::string(fw::sounds::kDrawer),
                     .stopButton = false},
                    fw::reward("oc", Key, woodenstand_taken[23]));
  });
}

}  // namespace qv::level01
