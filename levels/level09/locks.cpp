// The three plain combination locks, each opening only once its clue has been found: the bowl's
// (zoom8) after the first clue paper has been read, the coal's (zoom11) after zoom10 has been
// seen, the hand fan's (zoom20) after zoom18 has been seen. Each has dials `n1` upward, checks
// after every turn, slides open from "a1" and offers what it holds. The lock of the stone holes
// is with the stones.
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

puzzles::Answer answerOf(const auto& list) {
  return puzzles::Answer(list.begin(), list.end());
}

}  // namespace

void GameMc9::locks() {
  // Open, the bowl's lock has no more use for the first clue paper.
  closeUp("zoom8", fw::backTo("main2"));
  lockedContainer(fw::in("zoom8"), "puzz8",
                  {.dials = "n",
                   .answer = answerOf(ansarrz1),
                   .solved = puzzlesolved[1],
                   .needs = puzzlesolved[12],
                   .plays = "a1"},
                  {fw::reward("mc", Bowl, plate)}, [this](Clip&) { visiblefalse(CluePaper1); });

  closeUp("zoom11", fw::backTo("main1"));
  lockedContainer(fw::in("zoom11"), "puzz11",
                  {.dials = "n",
                   .answer = answerOf(ansarrz11),
                   .solved = puzzlesolved[3],
                   .needs = puzzlesolved[2],
                   .plays = "a1"},
                  {fw::reward("mc", Coal, coal)});

  closeUp("zoom20", fw::backTo("main2"));
  lockedContainer(fw::in("zoom20"), "puzz20",
                  {.dials = "n",
                   .answer = answerOf(ansarrz20),
                   .solved = puzzlesolved[9],
                   .needs = puzzlesolved[8],
                   .plays = "a1"},
                  {fw::reward("mc", HandFan, handfan)});
}

// Five dials on 5, 4, 3, 2, 1, once the stones have all been in their sockets or holes.
fw::Lock GameMc9::lockOfPuzz7() {
  return {.dials = "n",
          .answer = answerOf(ansarrz22),
          .solved = puzzlesolved[38],
          .needs = puzzlesolved[36],
          .plays = "a1"};
}

}  // namespace qv::level09
