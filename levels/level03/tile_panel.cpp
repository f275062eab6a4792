// The tile panel over the hearth (zoom31): a first tap rings a tile, a second on a tile of its
// row rings that one too, and the two slide into each other's place and exchange faces; any other
// second tap lets both go. Once the clue paper has been read, the animals on their goal tiles
// swing the panel open on the tenth coin. The panel never locks input: the back arrow and the bar
// stay live while a pair is under way.
#include "level03/tile_panel.h"

#include <memory>
#include <utility>

#include "level03/game_mc3.h"

namespace qv::level03 {
namespace {

constexpr std::uint64_t kSlideMs = 500;  // the two tiles slide into each other's place
constexpr std::uint64_t kScaleMs = 500;  // then settle, and a let-go pair settles as long
constexpr std::uint64_t kClearMs = 100;  // then the rings go off and the next pair may start
constexpr std::uint64_t kOpenMs = 300;   // a won panel swings open this late

std::vector<int> facesWith(std::initializer_list<std::pair<int, int>> animals) {
  std::vector<int> faces(kPanelTiles, 1);
  for (const auto& [tile, face] : animals) faces[tile - 1] = face;
  return faces;
}

}  // namespace

// Faces: 1 plain, 2 the hen, 3 the cow, 4 the pig, 5 the sheep. The one-way grooves: 1 to 7,
// 5 to 1, 11 to 6 and 10 to 16.
const TilePanelLayout& tilePanelLayout() {
  static const TilePanelLayout layout{
      .start = facesWith({{10, 2}, {15, 3}, {16, 4}, {22, 5}}),
      .goal = facesWith({{6, 5}, {8, 2}, {17, 4}, {19, 3}}),
      .grooves = {{2, 6, 7},      {1, 3, 7},       {2, 4, 8},       {3, 9},          {1, 6, 11},
                  {1, 5, 7, 12},  {2, 6, 8, 13},   {3, 7, 9, 14},   {4, 8, 10, 15},  {9, 16},
                  {5, 6, 12, 17}, {6, 11, 13, 18}, {7, 12, 14, 19}, {8, 13, 15, 20}, {9, 14, 16, 21},
                  {15, 22},       {11, 18},        {12, 17, 19},    {13, 18, 20},    {14, 19, 21},
                  {15, 20, 22},   {16, 21}}};
  return layout;
}

puzzles::TileSwap freshTilePanel() {
  const TilePanelLayout& l = tilePanelLayout();
  return puzzles::TileSwap(l.start, l.grooves, l.goal);
}

std::vector<std::string> tilePanelParts() {
  std::vector<std::string> out = fw::numbered("M", kPanelTiles);
  for (const std::string& tile : fw::numbered("M", kPanelTiles)) out.push_back(tile + ".m");
  return out;
}

// One laying out of the board: its model, the tiles' home places and whether a pair is under
// way. Every later step of a pair holds back once zoom31 is left or an inner view opens over it,
// so a pair never ends on a board that is not shown; the next arrival lays out a new one. Each
// pair counts its own tweens, so a let-go pair's settling never ends another pair's slide.
struct GameMc3::TilePanel : std::enable_shared_from_this<TilePanel> {
  TilePanel(GameMc3& l, Clip& b) : level(l), board(b.self()) {}

  GameMc3& level;
  std::weak_ptr<Clip> board;
  std::vector<std::weak_ptr<Clip>> tiles;  // tile k at [k-1]
  std::vector<Point> home;
  puzzles::TileSwap model = freshTilePanel();
  bool busy = false;

  Clip* tile(int k) const { return tiles.at(k - 1).lock().get(); }
  void ring(int k, bool on) const {
    if (Clip* t = tile(k)) t->at("m").jumpTo(on ? 2 : 1);
  }

  void layOut();
  void tapped(int k);
  void slide(int a, int b);
  void settle(int a, int b);
  void exchanged(int a, int b);
  void letGo(int a, int b);
  void done(int a, int b, bool exchanged);
  void testWin();
};

void GameMc3::tilePanel() {
  closeUp("zoom31", fw::backTo("main3"));
  puzzle(fw::in("zoom31"), "swappuzzle",
         {.solved = puzzlesolved[4],
          .arm = [this](Clip& board) { std::make_shared<TilePanel>(*this, board)->layOut(); },
          .rewards = {fw::reward("coin10", Coin10, coin_taken[10])}});
}

// The start layout, rings off, each tile a button with its present place as its home.
void GameMc3::TilePanel::layOut() {
  auto b = board.lock();
  for (int k = 1; k <= kPanelTiles; ++k) {
    Clip& t = b->at("M" + std::to_string(k));  // see tilePanelParts
    level.expectFrames(t, 5, 5);
    level.expectFrames(t.at("m"), 2, 2);
    t.at("m").jumpTo(1);
    t.jumpTo(model.face(k));
    t.setHandCursor(true);
    tiles.push_back(t.self());
    home.push_back({t.x(), t.y()});
    level.react(t, ClipEvent::Click, [self = shared_from_this(), k](Clip&) { self->tapped(k); });
  }
}

void GameMc3::TilePanel::tapped(int k) {
  if (busy) return;
  const puzzles::PairPick::Step step = model.tap(k);
  ring(k, true);
  if (step.kind == puzzles::PairPick::Kind::Picked) return;
  busy = true;
  if (step.kind == puzzles::PairPick::Kind::Paired) return slide(step.first, step.second);
  letGo(step.first, step.second);
}

// Both tiles slide into each other's place; the second to arrive settles them. The model has
// exchanged their faces already: the tiles show it once they are home again.
void GameMc3::TilePanel::slide(int a, int b) {
  auto left = std::make_shared<int>(2);
  auto arrived = [self = shared_from_this(), left, a, b] {
    if (--*left == 0) self->settle(a, b);
  };
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    Clip* t = tile(from);
    if (!t) return;
    level.tweenTo(*t, TweenProperty::Y, home[to - 1].y, kSlideMs, {}, fw::Hold::View);
    level.tweenTo(*t, TweenProperty::X, home[to - 1].x, kSlideMs, arrived, fw::Hold::View);
  }
}

void GameMc3::TilePanel::settle(int a, int b) {
  auto left = std::make_shared<int>(2);
  auto settled = [self = shared_from_this(), left, a, b] {
    if (--*left == 0) self->exchanged(a, b);
  };
  for (int k : {a, b}) {
    Clip* t = tile(k);
    if (!t) return;
    level.tweenTo(*t, TweenProperty::ScaleY, 1, kScaleMs, {}, fw::Hold::View);
    level.tweenTo(*t, TweenProperty::ScaleX, 1, kScaleMs, settled, fw::Hold::View);
  }
}

// Home again with each other's faces.
void GameMc3::TilePanel::exchanged(int a, int b) {
  for (int k : {a, b}) {
    ring(k, false);
    if (Clip* t = tile(k)) {
      t->moveTo(home[k - 1]);
      t->jumpTo(model.face(k));
    }
  }
  done(a, b, true);
}

// The same tile again, or one off the first one's row: both let go, nothing exchanged.
void GameMc3::TilePanel::letGo(int a, int b) {
  for (int k : {a, b}) {
    ring(k, false);
    Clip* t = tile(k);
    if (!t) continue;
    level.tweenTo(*t, TweenProperty::ScaleX, 1, kScaleMs, {}, fw::Hold::View);
    level.tweenTo(*t, TweenProperty::ScaleY, 1, kScaleMs, {}, fw::Hold::View);
  }
  done(a, b, false);
}

// A moment after a pair ends the rings go off again and the next pair may begin; only an
// exchange can have won.
void GameMc3::TilePanel::done(int a, int b, bool exchanged) {
  level.after(
      kClearMs,
      [self = shared_from_this(), a, b, exchanged] {
        self->ring(a, false);
        self->ring(b, false);
        self->busy = false;
        if (exchanged) self->testWin();
      },
      fw::Hold::View);
}

// Won only with the clue paper read: the paper is of no more use, the tiles go dead and the panel
// swings open a moment later.
void GameMc3::TilePanel::testWin() {
  if (!level.swapclue_saw || !model.solved()) return;
  level.visiblefalse(CluePaper);
  level.puzzlesolved[4] = true;
  for (int k = 1; k <= kPanelTiles; ++k) {
    Clip* t = tile(k);
    if (!t) continue;
    t->setHandCursor(false);
    level.unreact(*t, ClipEvent::Click);
  }
  level.after(
      kOpenMs,
      [board = board] {
        if (auto b = board.lock()) b->playFrom(2);
      },
      fw::Hold::View);
}

}  // namespace qv::level03
