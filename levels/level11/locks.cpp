// The four combination locks, each of four dials `q1` to `q4` checked at every turn, opening from
// "a1" with the slide sound once its clue has been seen: the props chest after the token, the
// strongbox after the clowns' poster, the clown wagon's locker after the sky through the glasses,
// the card table after the vanishing cabinet's cards. Open, the chest and the locker have no more
// use for the thing that gave their clue: it leaves the bar at every showing of the open lock.
#include "level11/game_mc11.h"

namespace qv::level11 {
namespace {

puzzles::Answer answerOf(const std::array<int, 4>& frames) {
  return {frames.begin(), frames.end()};
}

}  // namespace

void GameMc11::locks() {
  struct Row {
    const char* view;
    const char* path;
    const char* back;
    const std::array<int, 4>& answer;
    fw::Flag& solved;
    fw::Flag& clue;
    int usesUp;  // 0 for nothing
    fw::Reward prize;
  };
  const Row rows[] = {
      {"zoom11", "puz11", "main2", ansarr11, puzzlesolved[5], puzzlesolved[20], Token,
       fw::reward("obj9", Knife, obj_taken[9])},
      {"zoom21", "puz21", "main1", ansarr21, puzzlesolved[8], puzzlesolved[7], 0,
       fw::reward("obj17", Binocular, obj_taken[17])},
      {"zoom22", "puz22", "main2", ansarr22, puzzlesolved[9], puzzlesolved[18], Binocular,
       fw::reward("obj18", MagicStick, obj_taken[18])},
      {"zoom26", "puz26", "main1", ansarr26, puzzlesolved[11], puzzlesolved[10], 0,
       fw::reward("obj19", MoonBall, obj_taken[19])},
  };
  for (const Row& r : rows) {
    closeUp(r.view, fw::backTo(r.back));
    std::function<void(Clip&)> opened;
    if (r.usesUp != 0) opened = [this, kind = r.usesUp](Clip&) { visiblefalse(kind); };
    lockedContainer(
        fw::in(r.view), r.path,
        {.dials = "q", .answer = answerOf(r.answer), .solved = r.solved, .needs = r.clue, .plays = "a1"},
        {r.prize}, std::move(opened));
  }
}

}  // namespace qv::level11
