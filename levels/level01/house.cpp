// The tower door of the hall (zoom29): the Bow laid on its rest, then an Arrow shot at the target
// above it, open the door onto the tower, whose state the opened door shows. The Bow comes back
// by itself, and the door then leads up into the tower (main4).
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::house() {
  closeUp("zoom29", fw::backTo("main1"));
  thing(fw::in("zoom29", {{"main1", "house.house"}}, false), "house",
        {.parts = {"oc", "oc1", "stand1.opcap", "hit"},
         .shownParts = {"oc1"},
         .play =
             [this](Clip& house) {
               stages(house,
                      {// "s1": shut; the Bow laid on it sends it on to its frame 2 ("s2").
                       {"s1", clickFinn[3],
                        [](Clip& h) {
                          if (Clip* drawer = h.child("drawer1")) drawer->jumpTo(1);
                        },
                        1},
                       // "s2": the Bow on its rest (the Bow's drop jumps there by number); an Arrow
                       // plays the door open.
                       {"s2", clickFinn[4], {}, 2},
                       // "s3": the door open, showing the tower as it stands (the Arrow plays it from
                       // frame 3).
                       {"s3", {}, [this](Clip& h) { openDoor(h); }, 0, 3}});
             },
         // The hall shows the door as it stands: shut, the Bow on its rest, or open.
         .show =
             [this](Clip& door) {
               door.stop();
               if (clickFinn[3]) door.jumpTo(2);
               if (!clickFinn[4]) return;
               showLast(door);
               hideWhen(door.at("oc1"), woodenstand_taken[999].value());
             }});
}

void GameMc1::openDoor(Clip& h) {
  Clip* drawer = h.child("drawer1");
  if (drawer) drawer->jumpTo(1);
  Clip& bag = h.at("oc");
  Clip& cap = h.at("stand1.opcap");
  bag.setVisible(false);
  cap.jumpTo(1);
  if (puzzlesolved7 && puzzleSolved3) {
    bag.setVisible(true);
    cap.jumpTo(2);
  }
  hideWhen(bag, woodenstand_taken[24].value());
  if (drawer && num1_Corrected) showLast(*drawer);
  if (Clip* key = drawer ? drawer->child("oc") : nullptr) hideWhen(*key, woodenstand_taken[23].value());
  h.at("oc1").setVisible(false);
  if (!woodenstand_taken[999]) clickFunction(Bow, woodenstand_taken[999]);  // no tap, no sound
  leadOn(h.at("hit"), "main4");
}

}  // namespace qv::level01
