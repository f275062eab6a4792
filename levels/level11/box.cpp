// The magician's box of iner4. Shut, one tap lifts its lid; twenty switches, each tapped from
// its moon to its sun, give way to twenty animal tiles; two tiles pressed one after the other
// swap their animals, and with a row of each animal the tiles sink on the sun ball. Every stage
// passed is saved and passed again at once at the next entry; the switches and tiles are not.
#include "level11/box.h"

#include "framework/sounds.h"
#include "level11/game_mc11.h"

namespace qv::level11 {
namespace {

std::string tileName(int k) {
  return "i" + std::to_string(k);
}

std::vector<int> tileFrames(const Clip& box) {
  std::vector<int> out;
  for (int k = 1; k <= kBoxTiles; ++k) out.push_back(box.at(tileName(k)).frame());
  return out;
}

}  // namespace

const puzzles::Answer& boxAnswer() {
  static const puzzles::Answer answer(GameMc11::ansarr1.begin(), GameMc11::ansarr1.end());
  return answer;
}

const std::vector<int>& boxTileStart() {
  static const std::vector<int> start = [] {
    std::vector<int> out;
    for (int k = 1; k <= kBoxTiles; ++k) out.push_back(k % 4 + 1);
    return out;
  }();
  return start;
}

const std::vector<int>& boxTileGoal() {
  static const std::vector<int> goal = {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4};
  return goal;
}

void GameMc11::startiner4(Clip& c) {
  c.stop();
  if (puzzlesolved[21]) return c.jumpTo(2);
  Click_Movefun(c, c, puzzlesolved[21], "a1", std::string(fw::sounds::kSlide));
}

// The switches: the combination is tested at every tap, with nothing else to wait for.
void GameMc11::midiner4(Clip& c) {
  enabletrue();
  c.stop();
  if (puzzlesolved[22]) return c.jumpTo(kBoxTileStage);
  openLock(c, {.dials = "q",
               .answer = boxAnswer(),
               .solved = puzzlesolved[22],
               .plays = "a2",
               .sound = std::string(fw::sounds::kSlide)});
}

// The tiles laid out afresh let go of any first press: a press made before the view was left
// would otherwise pair with the next one and hand out a picture the new layout no longer holds.
void GameMc11::enmidiner4(Clip& c) {
  enabletrue();
  c.stop();
  if (puzzlesolved[23]) return c.jumpTo(c.totalFrames());
  A = false;
  for (int k = 1; k <= kBoxTiles; ++k) {
    Clip& tile = c.at(tileName(k));
    tile.setHandCursor(true);
    react(tile, ClipEvent::Press, [this, k, w = std::weak_ptr<Clip>(c.self())](Clip&) {
      if (auto box = w.lock()) clickfn(*box, k);
    });
    tile.jumpTo(boxTileStart()[k - 1]);
  }
}

// The first press of a pair is remembered; the second swaps the two (the same tile twice changes
// nothing). The goal is tested after every press.
void GameMc11::clickfn(Clip& box, int k) {
  Clip& tile = box.at(tileName(k));
  const int f = tile.frame();
  if (!A) {
    str1 = k;
    cf1 = f;
    A = true;
  } else {
    A = false;
    tile.jumpTo(cf1);
    box.at(tileName(str1)).jumpTo(f);
  }
  if (tileFrames(box) != boxTileGoal()) return;
  puzzlesolved[23] = true;
  for (int t = 1; t <= kBoxTiles; ++t) {
    Clip& each = box.at(tileName(t));
    unreact(each, ClipEvent::Press);
    each.setHandCursor(false);
  }
  box.playFrom(kBoxTileStage + 1);
}

void GameMc11::stopiner4(Clip& c) {
  enabletrue();
  c.stop();
  offer(c, fw::reward("obj16", SunBall, obj_taken[16]));
}

}  // namespace qv::level11
