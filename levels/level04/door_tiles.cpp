// The bronze door at the back of the gallery (zoom26): the two sun discs set in its hollows turn
// it to its tile face, three rows of six cells holding suns, birds and fish. Slid and lifted
// into the bands of the cistern's mosaic (suns at the top, birds in the middle, fish at the
// bottom, two at each end of a row) once that mosaic has been seen, the door swings open on the
// eagle medallion. Only the flags are kept: the face is laid out afresh at every arrival until
// it is solved. The gallery's copy shows the door as it stands.
#include "framework/puzzles/sliding_rows.h"
#include "level04/game_mc4.h"

namespace qv::level04 {
namespace {

// A cell's frame: 1 empty, 2 a fish, 3 a bird, 4 a sun.
constexpr int kEmptyCell = 1;
constexpr int kDoorFrames = 26;            // the last: the door open on the medallion
constexpr std::uint64_t kOpenMs = 200;     // the door swings open this long after the winning slide
constexpr std::string_view kRows = "PQR";  // the top row first

puzzles::SlidingRows freshFace() {
  return puzzles::SlidingRows({{2, 2, 1, 1, 3, 4}, {4, 2, 1, 1, 4, 3}, {3, 3, 1, 1, 4, 2}}, kEmptyCell,
                              {{4, 4, 0, 0, 4, 4}, {3, 3, 0, 0, 3, 3}, {2, 2, 0, 0, 2, 2}});
}

std::string cell(int row, int k) {
  return std::string(1, kRows[static_cast<std::size_t>(row - 1)]) + std::to_string(k);
}

// The cells and the selector as the board stands.
void showFace(Clip& door, const puzzles::SlidingRows& face) {
  for (int r = 1; r <= face.rows(); ++r)
    for (int k = 1; k <= face.cellsPerRow(); ++k) door.at(cell(r, k)).jumpTo(face.at(r, k));
  door.at("circle").jumpTo(face.selected());
}

// What each button does to the board, and whether the win is tested after it: only a slide wins.
struct Button {
  const char* name;
  bool (*move)(puzzles::SlidingRows&);
  bool tests;
};
constexpr Button kButtons[] = {
    {"D1", [](puzzles::SlidingRows& f) { return f.slideLeft(); }, true},
    {"D2", [](puzzles::SlidingRows& f) { return f.slideRight(); }, true},
    {"L1", [](puzzles::SlidingRows& f) { return f.liftUp(); }, false},
    {"L2", [](puzzles::SlidingRows& f) { return f.liftDown(); }, false},
    {"rotater",
     [](puzzles::SlidingRows& f) {
       f.swapPair();
       return true;
     },
     false},
};

// The children the door's stages reach: the discs' sockets, the cells, the selector, the buttons.
std::vector<std::string> doorParts() {
  std::vector<std::string> out = {"i1", "i2", "circle"};
  const puzzles::SlidingRows face = freshFace();
  for (int r = 1; r <= face.rows(); ++r)
    for (int k = 1; k <= face.cellsPerRow(); ++k) out.push_back(cell(r, k));
  for (const Button& b : kButtons) out.emplace_back(b.name);
  return out;
}

}  // namespace

void GameMc4::doorTiles() {
  closeUp("zoom26", fw::backTo("main1"),
          [this] { expectFrames(clip("doorfirst"), kDoorFrames, kDoorFrames); });
  const fw::Reward medal = fw::reward("oc", EagleMedal, symbol_taken[1]);

  auto discs = [this](Clip& door) {
    door.at("i1").setVisible(doorsymbol_hit[1].value());
    door.at("i2").setVisible(doorsymbol_hit[2].value());
  };

  // The winning slide counts only once the mosaic has been seen; then the buttons go dead, input
  // is held and the door swings open.
  auto won = [this](Clip& door) {
    if (!Clue6_Saw) return;
    for (const Button& b : kButtons) {
      Clip& button = door.at(b.name);
      button.setHandCursor(false);
      unreact(button, ClipEvent::Click);
    }
    puzzle_solved[1] = true;
    enablefalse();
    after(kOpenMs, [this, weak = std::weak_ptr<Clip>(door.self())] {
      if (auto d = weak.lock()) return d->playFrom("s22");
      enabletrue();
    });
  };

  // Every arrival at the face lays it out from the start, row P selected.
  auto layOut = [this, won](Clip& door) {
    auto face = std::make_shared<puzzles::SlidingRows>(freshFace());
    showFace(door, *face);
    const std::weak_ptr<Clip> weak = door.self();
    for (const Button& b : kButtons) {
      Clip& button = door.at(b.name);
      button.setHandCursor(true);
      react(button, ClipEvent::Click, [face, weak, b, won](Clip&) {
        auto d = weak.lock();
        if (!d) return;
        b.move(*face);
        showFace(*d, *face);
        if (b.tests && face->solved()) won(*d);
      });
    }
  };

  // The discs drop into their sockets at "s1" and play the door on from "s11" to its face
  // ("s2", frame 10); the winning slide plays it from "s22" to its end.
  stages(fw::in("zoom26"), "doorfirst",
         {{"s1", doorsymbol_solved, discs, 1},
          {"s2", puzzle_solved[1], layOut, 10, "s11"},
          {"", {}, [this, medal](Clip& door) { offer(door, medal); }, kDoorFrames}},
         {.prizes = {medal},
          .shows =
              [discs](Clip& door, const std::string& stage) {
                if (stage == "s1") discs(door);
                if (stage == "s2") showFace(door, freshFace());
              },
          .parts = doorParts()});
}

}  // namespace qv::level04
