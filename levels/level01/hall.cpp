// The hall (main1) and its close-ups: the two skulls and the loose stone and diamond, the
// trapdoor down to the cellar, the sun-and-moon drawer whose code the cellar's carvings give, the
// weapon rack and the feather drawer that holds the Sword. The press-order stand and the house
// have their own files.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::hall() {
  scene("main1", [this] {
    handCursors(
        {"zoom21", "zoom1", "zoom8", "zoom9", "zoom23", "zoom3", "zoom29", "zoom13", "zoom16", "zoom7"});
    Clip& door = stopped("house.house");  // the tower door
    if (clickFinn[3]) door.jumpTo(2);
    if (clickFinn[4]) {
      showLast(door);
      hideWhen(door.at("oc1"), woodenstand_taken[999].value());
    }
    hideWhen(clip("psymbol4"), woodenstand_taken[17].value());
    hideWhen(clip("psymbol6"), woodenstand_taken[15].value());
    hideWhen(clip("psymbol8"), woodenstand_taken[8].value());
    hideWhen(clip("psymbol9"), woodenstand_taken[1].value());
    Clip& trapdoor = stopped("box1.box1");
    if (clickFin[1]) showLast(trapdoor);
    Clip& drawer5 = clip("drawer5");
    if (num5_Corrected) {
      showLast(drawer5);
      hideWhen(drawer5.at("oc"), woodenstand_taken[3].value());
    } else {
      drawer5.stop();
      for (int k = 1; k <= 4; ++k) drawer5.at("V" + std::to_string(k)).jumpTo(1);
    }
    Clip& stand10 = stopped("stand10");
    for (int k = 1; k <= 4; ++k) stand10.at("b" + std::to_string(k) + ".v").jumpTo(1);
    Clip& stand11 = stopped("stand11");
    if (puzzlesolved6) {
      showLast(stand11);
      hideWhen(stand11.at("oc"), woodenstand_taken[4].value());
    } else {
      stand11.jumpTo(1);
    }
    Clip& drawer4 = stopped("drawer4");
    if (num4_Corrected) {
      showLast(drawer4);
      hideWhen(drawer4.at("oc"), woodenstand_taken[12].value());
    } else {
      for (int k = 1; k <= 4; ++k) drawer4.at("a" + std::to_string(k)).jumpTo(1);
    }
  });

  closeUp("zoom1", fw::backTo("main1"), [this] { item("psymbol9", Stone1, woodenstand_taken[1]); });
  closeUp("zoom9", fw::backTo("main1"));  // the weapon rack: the reel drawer's clue
  closeUp("zoom13", fw::backTo("main1"), [this] { item("psymbol8", Diamond8, woodenstand_taken[8]); });
  closeUp("zoom21", fw::backTo("main1"), [this] { item("psymbol6", Skull15, woodenstand_taken[15]); });
  closeUp("zoom23", fw::backTo("main1"), [this] { item("psymbol4", Skull17, woodenstand_taken[17]); });

  // The trapdoor: one tap opens it, and from then on it leads down into the cellar.
  closeUp("zoom3", fw::backTo("main1"), [this] {
    puzzle("box1",
           {.solved = clickFin[1],
            .arm =
                [this](Clip& box) {
                  Click_Movefun(box.at("hit"), box, clickFin[1], "s1", std::string(fw::sounds::kClick));
                },
            .opened =
                [this](Clip& box) {
                  Clip& way = box.at("hit");
                  way.setHandCursor(true);
                  way.on(ClipEvent::Press, "level01.down", reaction([this](const Event&) { goTo("main3"); }));
                },
            .freesInput = true});
  });

  // The sun-and-moon drawer: its own four dials, which open it 300 ms after the solving turn, and
  // only once both carvings of the cellar have been seen. Once open, its dials show their first
  // faces again, so it is a puzzle with a lock rather than a locked container.
  closeUp("zoom7", fw::backTo("main1"), [this] {
    puzzle("drawer5", {.solved = num5_Corrected,
                       .arm =
                           [this](Clip& drawer) {
                             openLock(drawer, {.dials = "V",
                                               .answer = {2, 5, 3, 4},
                                               .solved = num5_Corrected,
                                               .plays = 2,
                                               .sound = std::string(fw::sounds::kSlide),
                                               .when = [this] { return Clue1_Saw && Clue2_Saw; },
                                               .openDelayMs = 300});
                           },
                       .reward = fw::reward("oc", Box, woodenstand_taken[3])});
  });

  // The feather drawer: its code is on the Clue paper, whose box must have been opened.
  closeUp("zoom16", fw::backTo("main1"), [this] {
    lockedContainer("drawer4",
                    {.dials = "a",
                     .answer = {5, 4, 2, 3},
                     .solved = num4_Corrected,
                     .needs = clickFin[5],
                     .sound = std::string(fw::sounds::kDrawer),
                     .stopButton = false},
                    fw::reward("oc", Sword, woodenstand_taken[12]));
  });
}

}  // namespace qv::level01
