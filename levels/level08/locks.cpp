// The four combination locks and the one-shot boxes. Every lock has four dials `q1` to `q4`, turns
// each with a click, checks after every turn and slides open; each waits for its clue: the shrine
// lock box for the four beasts seated, the gatehouse box for the festival screen seen, the wall
// cabinet for the clue letter unfolded. The knife case's lock is in its inner view. The three
// small boxes open at one tap, each on a season button.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::locks() {
  // The shrine lock box (zoom9): bird 4, tiger 3, dragon 2, tortoise 1, read off the lit windows
  // of the shrine's plinths.
  closeUp("zoom9", fw::backTo("main2"));
  lockedContainer(fw::in("zoom9"), "puz9",
                  {.dials = "q",
                   .answer = {4, 3, 2, 1},
                   .solved = puzzlesolved[2],
                   .needs = puzzlesolved[18],
                   .plays = "a1"},
                  {fw::reward("obj8", HollyhockCrest, obj8_taken)});

  // The gatehouse box (zoom19): fans 4, umbrellas 2, lanterns 3, drum 1; it holds the clue letter.
  closeUp("zoom19", fw::backTo("main2"));
  lockedContainer(fw::in("zoom19"), "puz19",
                  {.dials = "q",
                   .answer = {4, 2, 3, 1},
                   .solved = puzzlesolved[7],
                   .needs = puzzlesolved[6],
                   .plays = "a1"},
                  {fw::reward("obj18", Clue, obj18_taken)});

  // The wall cabinet (zoom20): moon 1, wave 3, mountain 4, flame 5, by the clue letter's strokes.
  // Open, it has no more use for the letter, which leaves the bar before the crest is offered.
  closeUp("zoom20", fw::backTo("main1"));
  lockedContainer(fw::in("zoom20"), "puz20",
                  {.dials = "q",
                   .answer = {1, 3, 4, 5},
                   .solved = puzzlesolved[9],
                   .needs = puzzlesolved[8],
                   .plays = "a1"},
                  {fw::reward("obj19", WisteriaCrest, obj19_taken)}, [this](Clip&) { visiblefalse(Clue); });

  // The small lacquer boxes, their lids a little lifted: one tap and the lid opens on a button.
  const std::tuple<const char*, const char*, const char*, fw::Flag&, int> boxes[] = {
      {"zoom25", "main2", "puz25", puzzlesolved[10], PlumButton},
      {"zoom26", "main1", "puz26", puzzlesolved[11], IrisButton},
      {"zoom27", "main3", "puz27", puzzlesolved[12], MapleButton},
  };
  for (const auto& [view, room, path, opened, kind] : boxes) {
    closeUp(view, fw::backTo(room));
    tapBox(fw::in(view), path,
           {.opened = opened,
            .prizes = {fw::reward("obj" + std::to_string(kind), kind, taken(kind))},
            .tap = "",
            .sound = std::string(fw::sounds::kSlide),
            .from = "a1"});
  }
}

}  // namespace qv::level08
