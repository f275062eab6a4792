// The picture board of zoom28 (and its copy in the big top, which takes no tap). Solved, it stands
// swung aside at every entry with the toy clown in the niche behind it until the clown is taken.
#include "level11/grid.h"

#include "level11/game_mc11.h"

namespace qv::level11 {

// The board's turns hold back once the view is left; so does its opening, whose flag is set by
// then, so the next entry shows the board open.
GridHost GameMc11::gridHost() {
  return {
      .tween = [this](Clip& c, TweenProperty p, double to, std::uint64_t ms,
                      std::function<void()> done) { tweenTo(c, p, to, ms, std::move(done), fw::Hold::View); },
      .onClick = [this](Clip& c,
                        std::function<void()> f) { react(c, ClipEvent::Click, [f](Clip&) { f(); }); },
      .offClick = [this](Clip& c) { unreact(c, ClipEvent::Click); },
      .clueSeen = [this] { return puzzlesolved[19].value(); },
      .solved =
          [this](Clip& grid) {
            puzzlesolved[16] = true;
            visiblefalse(Scroll);
            after(
                kGridOpensMs,
                [w = std::weak_ptr<Clip>(grid.self())] {
                  if (auto g = w.lock()) g->playFrom(2);
                },
                fw::Hold::View);
          },
  };
}

void GameMc11::startz28(Clip& c) {
  c.stop();
  if (puzzlesolved[16]) return c.jumpTo(c.totalFrames());
  z28visit = std::make_shared<GridVisit>(gridHost(), c);
  z28visit->arm();
}

void GameMc11::stopz28(Clip& c) {
  enabletrue();
  c.stop();
  offer(c, fw::reward("obj29", Toy29, obj_taken[29]));
}

}  // namespace qv::level11
