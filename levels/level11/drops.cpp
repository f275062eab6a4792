// Where level 11's items are used: each on its close-up's target while the target waits on its
// first frame (the theatre on the stage that takes it). The socket clips take their items in the
// order they come, each into the first empty socket, the overlap tested on the whole clip; the
// juggler's cups each take their own ball, the overlap tested on the juggler `hit`. A full set
// plays its clip a moment later (the podium's stars sooner), under the lock its last drop took.
#include "level11/game_mc11.h"

namespace qv::level11 {
namespace {

fw::Drop onto(std::string view, int item, fw::Flag& hit, std::string target, fw::From accepts = 1,
              fw::From from = 2) {
  return {.view = std::move(view),
          .items = {item},
          .hit = hit,
          .onto = std::move(target),
          .accepts = std::move(accepts),
          .from = std::move(from)};
}

fw::SocketDrop set(std::string view, std::string box, std::vector<int> items, fw::FlagFamily& hits,
                   fw::Flag& full, std::uint64_t delayMs) {
  return {.view = std::move(view),
          .box = std::move(box),
          .items = std::move(items),
          .hits = fw::members(hits),
          .accepts = 1,
          .full = full,
          .delayMs = delayMs,
          .locksWhenFull = false};
}

}  // namespace

void GameMc11::drops() {
  drop(set("zoom5", "puz5", {Wheel30, Wheel2, Wheel3, Wheel4}, sy_hit, puzzlesolved[2], 200));
  drop(onto("zoom6", Lever, i_hit[5], "puz6"));
  drop(onto("zoom9", Showel, i_hit[7], "puz9"));
  drop(onto("zoom12", Knife, i_hit[9], "puz12"));
  drop(onto("zoom13", Diamond, i_hit[10], "puz13"));
  drop(onto("zoom14", Hammer, i_hit[11], "puz14"));
  drop(set("zoom15", "puz15", {Star12, Star6}, piece_hit, puzzlesolved[14], 20));
  drop(onto("zoom16", Key, i_hit[13], "puz16"));
  drop(onto("zoom17", Chain, i_hit[14], "puz17"));
  drop(onto("zoom23", MagicStick, i_hit[18], "puz23"));
  drop(set("zoom36", "puz36", {Bone23, Bone24, Bone25, Bone26}, symbl_hit, puzzlesolved[12], 200));
  drop(set("zoom37", "puz37", {Toy21, Toy22, Toy27, Toy29}, sybl_hit, puzzlesolved[13], 200));
  fw::SocketDrop balls =
      set("zoom37", "puz37", {StarBall, MoonBall, SunBall}, ball_hit, puzzlesolved[24], 200);
  balls.onto = "puz37.hit";
  balls.socket = "q";
  balls.fits = {{StarBall}, {MoonBall}, {SunBall}};
  balls.accepts = 21;
  balls.opens = "a2";
  drop(balls);
  // The toy lance goes into the knight's hand once the balls are in: the theatre plays on from
  // the stage where it waits.
  drop(onto("zoom37", Spear, i_hit[30], "puz37", "a3", "a3"));
  drop(onto("zoom38", Spear31, i_hit[31], "puz38"));
}

}  // namespace qv::level11
