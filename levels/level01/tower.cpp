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
  scene("main4");
  // The altar as the tower shows it: the diamonds laid in their hollows, its press, and the bag
  // on the stand it has opened.
  thing(fw::in("main4", {}, false), "stand1",
        {.parts = {"opcap", "hit", "b1", "b2", "b3", "b4"}, .play = [this](Clip& altar) {
           Clip& cap = altar.at("opcap");
           cap.stop();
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
         }});

  for (const char* plain : {"zoom30", "zoom31", "zoom32", "zoom34", "zoom35", "zoom36", "zoom42"})
    closeUp(plain, fw::backTo("main4"));
  for (const DiamondStand& d : kDiamondStands)
    puzzle(fw::in(d.view, {}, false), d.stand, {.solved = obj_hit[d.hit], .freesInput = true});

  // The altar: pressed once the three diamonds lie in their hollows; its end leads on to the
  // stand that it opens.
  closeUp("zoom33", fw::backTo("main4"));
  thing(fw::in("zoom33", {}, false), "stand4.hit",
        {.parts = {"hit"}, .play = [this](Clip& stand) {
           puzzle(stand, {.solved = puzzlesolved7,
                          .arm =
                              [this](Clip& altar) {
                                if (!(obj_hit[8] && obj_hit[7] && obj_hit[14])) return;
                                Clip& button = altar.at("hit");
                                button.setHandCursor(true);
                                react(button, ClipEvent::Press, [this](Clip& pressed) {
                                  if (puzzlesolved7) return;
                                  playsound(fw::sounds::kClick);
                                  puzzlesolved7 = true;
                                  enablefalse();
                                  if (Clip* a = pressed.parent()) a->playFrom(2);
                                });
                              },
                          .opened =
                              [this](Clip&) {
                                if (!puzzlesolved7 || puzzleSolved3) return;
                                enablefalse();
                                goTo("zoom34");
                              },
                          .freesInput = true});
         }});

  // The stand the altar opens: it opens once, as soon as it is shown after the press.
  opensOnArrival(fw::in("zoom34", {}, false), "stand5",
                 {.after = puzzlesolved7,
                  .opened = puzzleSolved3,
                  .prizes = {fw::reward("vc.oc", Bag24, woodenstand_taken[24])}});

  // The reel chest: seven reels, each stepped by its button, show the arrows of the seven quivers;
  // it opens 300 ms after the solving step, silently, and its reels then show their first faces.
  // Its first opening leads on to the board behind it.
  lockedContainer(fw::in("zoom35"), "drawer7",
                  {.dials = "r",
                   .answer = {6, 3, 4, 7, 5, 3, 6},
                   .solved = num7_Corrected,
                   .plays = 2,
                   .sound = "",
                   .openDelayMs = 300,
                   .buttons = "b",
                   .showsAnswer = false},
                  {}, [this](Clip&) {
                    if (bclickFin[1]) return;
                    bclickFin[1] = true;
                    goTo("zoom36");
                  });

  // The board behind the chest: it opens once after the chest's first opening.
  opensOnArrival(fw::in("zoom36"), "board1",
                 {.after = bclickFin[1],
                  .opened = bclickFin[2],
                  .prizes = {fw::reward("oc", Chain, woodenstand_taken[20])}});

  // The star drawer: its code is on the Scroll, whose box must have been opened.
  lockedContainer(fw::in("zoom42"), "drawer1",
                  {.dials = "n", .answer = {5, 3, 2, 4}, .solved = num1_Corrected, .needs = clickFin[4]},
                  {fw::reward("oc", Key, woodenstand_taken[23])});
}

}  // namespace qv::level01
