// The hall (main1) and its close-ups: the two skulls and the loose stone and diamond, the
// trapdoor down to the cellar, the sun-and-moon drawer whose code the cellar's carvings give, the
// weapon rack and the feather drawer that holds the Sword. The press-order stand and the house
// have their own files.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::hall() {
  scene("main1");  // the tower door and the sign stand are shown by their things

  for (const char* plain : {"zoom1", "zoom9", "zoom13", "zoom21", "zoom23", "zoom3", "zoom7", "zoom16"})
    closeUp(plain, fw::backTo("main1"));  // zoom9, the weapon rack: the reel drawer's clue
  item(fw::in("zoom1"), "psymbol9", Stone1, woodenstand_taken[1]);
  item(fw::in("zoom13"), "psymbol8", Diamond8, woodenstand_taken[8]);
  item(fw::in("zoom21"), "psymbol6", Skull15, woodenstand_taken[15]);
  item(fw::in("zoom23"), "psymbol4", Skull17, woodenstand_taken[17]);

  // The trapdoor: one tap opens it, and from then on it leads down into the cellar.
  tapBox(fw::in("zoom3", {{"main1", "box1.box1"}}, false), "box1",
         {.opened = clickFin[1], .leadsTo = "main3"});

  // The sun-and-moon drawer: its own four dials, which open it 300 ms after the solving turn, and
  // only once both carvings of the cellar have been seen. Once open, its dials show their first
  // faces again.
  lockedContainer(fw::in("zoom7"), "drawer5",
                  {.dials = "V",
                   .answer = {2, 5, 3, 4},
                   .solved = num5_Corrected,
                   .plays = 2,
                   .sound = std::string(fw::sounds::kSlide),
                   .when = [this] { return Clue1_Saw && Clue2_Saw; },
                   .openDelayMs = 300,
                   .showsAnswer = false},
                  {fw::reward("oc", Box, woodenstand_taken[3])});

  // The feather drawer: its code is on the Clue paper, whose box must have been opened.
  lockedContainer(fw::in("zoom16"), "drawer4",
                  {.dials = "a", .answer = {5, 4, 2, 3}, .solved = num4_Corrected, .needs = clickFin[5]},
                  {fw::reward("oc", Sword, woodenstand_taken[12])});
}

}  // namespace qv::level01
