// The archery yard (main2) and its close-ups: the popinjay on its pole that the Bow and an Arrow
// bring down, the skull stand with its four hollows, the sword stand, the acorn drawer, the loose
// stone, skull and stick, and the close view of the yard's right-hand side. The globe with the
// wheel box and the horn have their own files.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::yard() {
  scene("main2", [this] { stopped("psymbol5"); });
  // The closing message, and the horn whose last stage sends it on.
  thing(fw::in("main2", {}, false), "msgMc", {.play = [this](Clip& msg) { messageScripts(msg); }});
  thing(fw::in("main2", {}, false), "horn",
        {.parts = {"hit", "planted1", "planted2", "planted3"}, .play = [this](Clip& horn) {
           horn.stop();
           horn.setVisible(Clue4_Saw && woodenstand_taken[21]);  // the clue seen and the Horn taken
           hornStages(horn);
         }});
  // The popinjay plays its stages in the yard and in its close view alike.
  thing(fw::in("main2", {{"zoom15"}}, false), "bird",
        {.parts = {"oc1", "oc2"},
         .shownParts = {"oc1", "oc2"},
         .play = [this](Clip& bird) { birdStages(bird); },
         .show = [this](Clip& bird) { birdStages(bird); }});

  for (const char* plain : {"zoom2", "zoom11", "zoom18", "zoom46", "zoom24", "zoom17", "zoom19", "zoom27"})
    closeUp(plain, fw::backTo("main2"));  // zoom11, the carved wheel: the wheel box's clue
  closeUp("zoom22", fw::backTo("main2"), [this] { stopped("psymbol5"); });
  item(fw::in("zoom2"), "psymbol10", Stone2, woodenstand_taken[2]);
  item(fw::in("zoom22", {{"zoom15"}}), "psymbol5", Skull16, woodenstand_taken[16]);
  item(fw::in("zoom24"), "psymbol3", Stick, woodenstand_taken[18]);

  // The close view of the right-hand side: the skull stand, the globe and the bird are their
  // things' pictures.
  closeUp("zoom15", fw::backTo("main2"), [this] { stopped("psymbol5"); });

  // The sword stand: the Sword dropped into its slot plays its plate down.
  puzzle(fw::in("zoom17"), "stand9.hit", {.solved = obj_hit[12], .freesInput = true});

  // The acorn drawer: its code shows on the sword stand's plate once the Sword is in.
  lockedContainer(fw::in("zoom19"), "drawer3",
                  {.dials = "k", .answer = {2, 3, 5, 4}, .solved = num3_Corrected, .needs = obj_hit[12]},
                  {fw::reward("oc", Amulet, woodenstand_taken[13])});

  // The skull stand: each skull has its own hollow (the drop rules fill them); when the fourth
  // hollow has played, the stand opens and offers an Arrow. The yard and its close view show it.
  puzzle(fw::in("zoom27", {{"zoom15"}}), "stand6",
         {.solved = puzzlesolved4,
          .rewards = {fw::reward("oc", Arrow10, woodenstand_taken[10])},
          .freesInput = true,
          .atEnd = [this](Clip& stand) { showSkullsIn(stand); }});
  for (int k = 1; k <= 4; ++k)
    puzzle(fw::in("zoom27", {{"zoom15"}}), "stand6.hit" + std::to_string(k),
           {.solved = obj_hit[kSkullOf[k - 1]], .freesInput = true});
}

// The hollows of a stand opened by its four skulls: each shows its skull, which stays there.
void GameMc1::showSkullsIn(Clip& stand) {
  for (int k = 1; k <= 4; ++k) showLast(stand.at("hit" + std::to_string(k)));
}

// The popinjay: the Bow laid on it brings it to "s2", an Arrow then to "s3", where the Bow flies
// back into the bar and the Clue paper it held can be taken.
void GameMc1::birdStages(Clip& bird) {
  // The Bow's drop plays it from frame 2 to "s2", the Arrow's from frame 8 to "s3".
  stages(bird, {{"s1", clickFinn[1], {}, 1},
                {"s2", clickFinn[2], {}, 0, 2},
                {"s3",
                 {},
                 [this](Clip& b) {
                   b.at("oc1").setVisible(false);
                   if (!woodenstand_taken[99]) clickFunction(Bow, woodenstand_taken[99]);  // no tap, no sound
                   offer(b, fw::reward("oc2", CluePaper, woodenstand_taken[11]));
                 },
                 0,
                 8}});
}

}  // namespace qv::level01
