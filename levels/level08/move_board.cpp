// The game table (zoom23): six crest hollows, then a board of thirteen cells on which six pieces
// move along the grooves to their pictures, then the two short swords.
//
// A move: a piece is chosen (it glows), then an empty cell. A cell the piece's grooves reach
// takes it: both cells slide into each other's place and settle, and the piece shows in its new
// cell. Any other empty cell refuses the move; a second piece cancels the choice. While a move
// runs the board takes no taps, but the back arrow and the bar stay live: leaving drops the move,
// and the next arming deals the start layout with nothing under way.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {
namespace {

constexpr int kCrests = 6;

std::string numbered(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

std::vector<std::string> tableParts() {
  std::vector<std::string> out = {"obj23", "obj24"};
  for (int k = 1; k <= kBoardCells; ++k) {
    out.push_back(numbered("i", k));  // the hollows i1 to i6 on the first frame, the cells on "a2"
    out.push_back(numbered("i", k) + ".m");
  }
  return out;
}

// A copy of the table (the hall's) stands still on the stage its flags reach: the hollows with
// their seated crests, the board in its start layout, or the swords not yet taken.
void showTable(Clip& table, const GameMc8& l) {
  if (!l.puzzlesolved[16]) {
    table.jumpTo(1);
    for (int k = 1; k <= kCrests; ++k) {
      Clip& hollow = table.at(numbered("i", k));
      hollow.jumpTo(l.sy_hit[k] ? hollow.totalFrames() : 1);
    }
    return;
  }
  if (!l.puzzlesolved[19]) {
    table.jumpTo("a2");
    for (int k = 1; k <= kBoardCells; ++k) table.at(numbered("i", k)).jumpTo(boardStart()[k - 1]);
    return;
  }
  table.jumpTo(table.totalFrames());
  table.at("obj23").setVisible(!l.obj23_taken);
  table.at("obj24").setVisible(!l.obj24_taken);
}

}  // namespace

// Cell 7 is the middle; three grooves go one way only: 2 to 8, 8 to 12 and 13 to 7.
const puzzles::Links& boardGrooves() {
  static const puzzles::Links grooves = {{4, 7, 3, 2, 6},
                                         {3, 5, 7, 1, 8},
                                         {1, 2, 7},
                                         {1, 6, 7},
                                         {2, 7, 8},
                                         {1, 4, 7, 9, 12},
                                         {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12},
                                         {5, 7, 10, 12, 13},
                                         {6, 7, 12},
                                         {7, 8, 13},
                                         {7, 12, 13},
                                         {9, 7, 11, 6, 13},
                                         {7, 10, 11, 8, 12}};
  return grooves;
}

// 2 the crane, 3 the tortoise, 4 the carp, 5 the deer, 6 the rabbit, 7 the monkey.
const std::vector<int>& boardStart() {
  static const std::vector<int> start = {1, 1, 2, 7, 3, 1, 1, 1, 6, 4, 5, 1, 1};
  return start;
}

const std::vector<int>& boardGoal() {
  static const std::vector<int> goal = {1, 1, 5, 3, 7, 1, 1, 1, 4, 6, 2, 1, 1};
  return goal;
}

puzzles::MoveBoard freshBoard() {
  return puzzles::MoveBoard(boardStart(), boardGrooves(), boardGoal());
}

BoardVisit::BoardVisit(BoardHost host, Clip& board) : host_(std::move(host)), board_(board.self()) {}

void BoardVisit::arm() {
  auto board = board_.lock();
  if (!board) return;
  boardTakesInput(true);
  for (int k = 1; k <= kBoardCells; ++k) {
    Clip& c = board->at(numbered("i", k));
    c.setGlow(std::nullopt);
    c.jumpTo(model_.value(k));
    c.setHandCursor(true);
    cells_.push_back(c.self());
    home_.push_back({c.x(), c.y()});
    host_.onClick(c, [weak = weak_from_this(), k] {
      if (auto self = weak.lock()) self->clicked(k);
    });
  }
}

void BoardVisit::glow(int k, bool on) const {
  if (Clip* c = cell(k)) c->setGlow(on ? std::optional(kChosenGlow) : std::nullopt);
}

void BoardVisit::glowOffEverywhere() const {
  for (int k = 1; k <= kBoardCells; ++k) glow(k, false);
}

// The board's own input only: the level's input lock stays off, so the way back stays open.
void BoardVisit::boardTakesInput(bool on) const {
  if (auto board = board_.lock()) {
    board->setTakesInput(on);
    board->setPassesInput(on);
  }
}

void BoardVisit::clicked(int k) {
  host_.sound(fw::sounds::kClick);
  if (busy_) return;
  const puzzles::MoveBoard::Step step = model_.click(k);
  using Outcome = puzzles::MoveBoard::Outcome;
  switch (step.outcome) {
    case Outcome::None:
      return;
    case Outcome::Chosen:
      return glow(k, true);
    case Outcome::Cancelled:
      glowOffEverywhere();
      return;
    case Outcome::Moved:
    case Outcome::Refused:
      if (Clip* target = cell(k)) target->at("m").jumpTo(2);
      boardTakesInput(false);
      busy_ = true;
      if (step.outcome == Outcome::Moved) return slide(step.from, step.to);
      return refuse(step.from, step.to);
  }
}

// Both cells slide into each other's place; the second to arrive settles them.
void BoardVisit::slide(int from, int to) {
  auto left = std::make_shared<int>(2);
  for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
    Clip* c = cell(a);
    if (!c) return;
    host_.tween(*c, TweenProperty::Y, home_[b - 1].y, kSlideMs, {});
    host_.tween(*c, TweenProperty::X, home_[b - 1].x, kSlideMs, [self = shared_from_this(), left, from, to] {
      if (--*left == 0) self->settle(from, to);
    });
  }
}

void BoardVisit::settle(int from, int to) {
  auto left = std::make_shared<int>(2);
  for (int k : {from, to}) {
    Clip* c = cell(k);
    if (!c) return;
    host_.tween(*c, TweenProperty::ScaleY, kCellScale, kSettleMs, {});
    host_.tween(*c, TweenProperty::ScaleX, kCellScale, kSettleMs,
                [self = shared_from_this(), left, from, to] {
                  if (--*left == 0) self->exchanged(from, to);
                });
  }
}

// Home again, the piece now showing in the cell it went to (the model moved it at the choice).
void BoardVisit::exchanged(int from, int to) {
  for (int k : {from, to}) {
    glow(k, false);
    if (Clip* c = cell(k)) {
      c->moveTo(home_[k - 1]);
      c->jumpTo(model_.value(k));
    }
  }
  boardTakesInput(true);
  host_.after(kClearMs, [self = shared_from_this()] { self->letGo(true); });
}

void BoardVisit::refuse(int from, int to) {
  glowOffEverywhere();
  for (int k : {from, to}) {
    Clip* c = cell(k);
    if (!c) continue;
    host_.tween(*c, TweenProperty::ScaleX, kCellScale, kSettleMs, {});
    host_.tween(*c, TweenProperty::ScaleY, kCellScale, kSettleMs, {});
  }
  host_.after(kRefuseMs, [self = shared_from_this()] {
    self->boardTakesInput(true);
    self->letGo(false);
  });
}

// The choice is let go and the next move may begin; only a move can have reached the goal, after
// which the cells go dead and the board sinks.
void BoardVisit::letGo(bool testGoal) {
  model_.cancel();
  busy_ = false;
  if (!testGoal || !model_.solved()) return;
  for (int k = 1; k <= kBoardCells; ++k) {
    Clip* c = cell(k);
    if (!c) continue;
    host_.offClick(*c);
    c->setHandCursor(false);
  }
  if (auto board = board_.lock()) host_.solved(*board);
}

void GameMc8::moveBoard() {
  closeUp("zoom23", fw::backTo("main1"));
  const fw::Rewards swords = {fw::reward("obj23", ShortSword1, obj23_taken),
                              fw::reward("obj24", ShortSword2, obj24_taken)};
  BoardHost host{
      .tween = [this](Clip& c, TweenProperty p, double to, std::uint64_t ms,
                      std::function<void()> done) { tweenTo(c, p, to, ms, std::move(done), fw::Hold::View); },
      .after = [this](std::uint64_t ms,
                      std::function<void()> step) { after(ms, std::move(step), fw::Hold::View); },
      .sound = [this](std::string_view name) { playsound(name); },
      .onClick = [this](Clip& c,
                        std::function<void()> f) { react(c, ClipEvent::Click, [f](Clip&) { f(); }); },
      .offClick = [this](Clip& c) { unreact(c, ClipEvent::Click); },
      .solved =
          [this](Clip& board) {
            puzzlesolved[19] = true;
            board.playFrom("a2");
            playsound(fw::sounds::kSlide);
          },
  };
  // The crests: each hollow shows its crest seated once its flag is set; a crest that settles
  // in frees the input its drop locked.
  auto crests = [this](Clip& table) {
    table.stop();
    if (puzzlesolved[16]) return table.jumpTo("a2");
    for (int k = 1; k <= kCrests; ++k) {
      Clip& hollow = table.at(numbered("i", k));
      onFrame(hollow, 0, [this, k](Clip& h) {
        h.stop();
        if (sy_hit[k]) h.jumpTo(h.totalFrames());
      });
      onFrame(hollow, hollow.totalFrames() - 1, [this](Clip& h) {
        enabletrue();
        h.stop();
      });
    }
  };
  // The board, dealt afresh at every arrival; a solved board goes on to the swords.
  auto board = [this, host](Clip& table) {
    enabletrue();
    table.stop();
    board_.visit.reset();
    if (puzzlesolved[19]) return table.jumpTo(table.totalFrames());
    board_.visit = std::make_shared<BoardVisit>(host, table);
    board_.visit->arm();
  };
  // The swords, each taken on its own, in either order.
  auto end = [this, swords](Clip& table) {
    enabletrue();
    table.stop();
    offer(table, swords);
  };
  thing(fw::in("zoom23"), "puz23",
        {.parts = tableParts(),
         .shownParts = tableParts(),
         .play =
             [this, crests, board, end](Clip& table) {
               expectLabelAt(table, "a2", 13);
               // The first frame's script runs as soon as it is bound: the later stages are
               // bound first, for the crests' jump to the board.
               onLabel(table, "a2", fw::Level::ClipScript(board));
               onFrame(table, table.totalFrames() - 1, fw::Level::ClipScript(end));
               onFrame(table, 0, fw::Level::ClipScript(crests));
             },
         .show = [this](Clip& table) { showTable(table, *this); }});
}

}  // namespace qv::level08
