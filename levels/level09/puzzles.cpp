// The puzzles played with taps alone: the three spinning wheels of zoom9 (the two eggs), the four
// pairs of zoom16 (the matchbox), the dial and its button of zoom21 (the pot with liquid) and the
// ten presses of zoom31 with their two lamps (the second clue paper). None makes a sound but the
// pickups of their rewards. Once a puzzle is solved its pieces take no more taps.
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

constexpr int kWheels = 3;
constexpr int kPairs = 4;
constexpr std::uint64_t kOpensAfterMs = 300;
constexpr std::size_t kHalfWay = 5;  // the right presses that light the half-way lamp

std::vector<std::string> pairPieces() {
  std::vector<std::string> out = fw::numbered("n", kPairs);
  for (std::string& s : fw::numbered("s", kPairs)) out.push_back(std::move(s));
  return out;
}

bool isPair(const std::string& picks) {
  for (int k = 1; k <= kPairs; ++k)
    if (picks == "n" + std::to_string(k) + "s" + std::to_string(k)) return true;
  return false;
}

void allDark(Clip& c) {
  for (const std::string& name : pairPieces()) c.at(name).jumpTo(1);
}

void goesDead(Clip& piece) {
  piece.setHandCursor(false);
}

}  // namespace

// A room's copy of a close-up's clip shows the clip's state and takes no taps: the link to the
// close-up over it takes them, and nothing armed on the copy can fire there.
void GameMc9::quietInRoom(Clip& c) {
  if (!levelClip().label().starts_with("main")) return;
  c.setTakesInput(false);
  c.setPassesInput(false);
}

// The clip opens 300 ms later, unless the player has moved on meanwhile (its flag is set: the
// next arrival shows it open).
void GameMc9::opensLater(Clip& c, bool locks) {
  after(
      kOpensAfterMs,
      [this, locks, w = std::weak_ptr<Clip>(c.self())] {
        auto later = w.lock();
        if (!later) return;
        if (locks) enablefalse();
        later->playFrom(2);
      },
      fw::Hold::View);
}

// --- the wheels: each turns until clicked and turns again at the next click
void GameMc9::startpuzz9(Clip& c) {
  c.stop();
  if (puzzlesolved[23]) return c.jumpTo(c.totalFrames());
  bool* stopped[] = {&wheel1, &wheel2, &wheel3};
  for (int k = 1; k <= kWheels; ++k) {
    *stopped[k - 1] = false;
    Clip& wheel = c.at("n" + std::to_string(k));
    wheel.play();
    wheel.setHandCursor(true);
    react(wheel, ClipEvent::Click, [this, k, w = std::weak_ptr<Clip>(c.self())](Clip& self) {
      bool* flags[] = {&wheel1, &wheel2, &wheel3};
      bool& isStopped = *flags[k - 1];
      isStopped = !isStopped;
      if (!isStopped) return self.play();
      self.stop();
      if (auto puzz9 = w.lock()) puzz9check(*puzz9);
    });
  }
}

// All three stopped on one picture, whichever: solved, input locked, and the clip opens 300 ms
// later on the eggs.
void GameMc9::puzz9check(Clip& c) {
  if (!(wheel1 && wheel2 && wheel3)) return;
  const int shown = c.at("n1").frame();
  for (int k = 2; k <= kWheels; ++k)
    if (c.at("n" + std::to_string(k)).frame() != shown) return;
  puzzlesolved[23] = true;
  enablefalse();
  for (int k = 1; k <= kWheels; ++k) {
    Clip& wheel = c.at("n" + std::to_string(k));
    goesDead(wheel);
    unreact(wheel, ClipEvent::Click);
  }
  opensLater(c, false);
}

void GameMc9::stoppuzz9(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, {fw::reward("mc", Egg1, egg1), fw::reward("mc1", Egg2, egg2)});
}

// --- the pairs: a pick lights its piece; two that make a pair stay lit, any other two, or a pair
// begun on an `s`, put out every light, the pairs found too. A pick made before leaving is still
// pending at the next arrival.
void GameMc9::startpuzz16(Clip& c) {
  c.stop();
  quietInRoom(c);
  if (puzzlesolved[31]) return c.jumpTo(c.totalFrames());
  for (const std::string& name : pairPieces()) {
    Clip& piece = c.at(name);
    piece.jumpTo(1);
    piece.setHandCursor(true);
    react(piece, ClipEvent::Click, [this, w = std::weak_ptr<Clip>(c.self())](Clip& self) {
      if (auto puzz16 = w.lock()) puzz16Clickfun(*puzz16, self);
    });
  }
}

void GameMc9::puzz16Clickfun(Clip& c, Clip& piece) {
  piece.jumpTo(2);
  strpuzz16 += piece.name();
  ++strcount;
  if (strcount == 2) {
    if (!isPair(strpuzz16)) allDark(c);
    strpuzz16.clear();
    strcount = 0;
    puzz16check(c);
  }
  if (strcount == 1 && !strpuzz16.starts_with("n")) {
    strpuzz16.clear();
    strcount = 0;
    allDark(c);
  }
}

// All eight lit once the four clue close-ups are seen: solved, and the clip opens 300 ms later,
// input free.
void GameMc9::puzz16check(Clip& c) {
  if (!puzzlesolved[37]) return;
  for (const std::string& name : pairPieces())
    if (c.at(name).frame() != 2) return;
  puzzlesolved[31] = true;
  for (const std::string& name : pairPieces()) {
    Clip& piece = c.at(name);
    goesDead(piece);
    unreact(piece, ClipEvent::Click);
  }
  opensLater(c, false);
}

void GameMc9::stoppuzz16(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, fw::reward("mc", Matchbox, matchbox));
}

// --- the dial: a click steps it on, round from its last picture to its first; the button
// enters the value it shows. A wrong value starts the sequence again from its first; the dial
// stays where it is.
void GameMc9::startpuzz21(Clip& c) {
  c.stop();
  quietInRoom(c);
  if (puzzlesolved[25]) return c.jumpTo(c.totalFrames());
  puzz21count = 1;
  Clip& dial = c.at("n1");
  dial.stop();
  dial.setHandCursor(true);
  react(dial, ClipEvent::Click,
        [](Clip& self) { self.jumpTo(self.frame() == self.totalFrames() ? 1 : self.frame() + 1); });
  react(c.at("ok"), ClipEvent::Click, [this, w = std::weak_ptr<Clip>(c.self())](Clip&) {
    if (auto puzz21 = w.lock()) puzz21checky(*puzz21);
  });
}

void GameMc9::puzz21checky(Clip& c) {
  const auto at = static_cast<std::size_t>(puzz21count - 1);
  if (at >= puzz21arr.size() || c.at("n1").frame() != puzz21arr[at]) {
    puzz21count = 1;
    return;
  }
  ++puzz21count;
  funchcky(c);
}

// All four entered: solved, input locked, and the clip opens 300 ms later on the pot.
void GameMc9::funchcky(Clip& c) {
  if (puzz21count <= static_cast<int>(puzz21arr.size())) return;
  Clip& dial = c.at("n1");
  goesDead(dial);
  unreact(dial, ClipEvent::Click);
  unreact(c.at("ok"), ClipEvent::Click);
  puzzlesolved[25] = true;
  enablefalse();
  opensLater(c, false);
}

void GameMc9::stoppuzz21(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, fw::reward("mc", PotWithLiquid, potwithwater));
}

// --- the press order: ten presses, anew at every arrival. The fifth right press lights the
// half-way lamp and a wrong one puts both out (it starts no new try). The tenth, once zoom30 has
// been seen, lights the other lamp and solves it; 300 ms later input locks and the clip opens,
// unless the player has moved on meanwhile (an inner view opened over it, say), in which case the
// next arrival shows it open and input stays free. With zoom30 not yet seen, the press after the
// tenth is wrong.
void GameMc9::startpuzz31(Clip& c) {
  c.stop();
  quietInRoom(c);
  puzz31presses_.restart();
  if (puzzlesolved[26]) return c.jumpTo(c.totalFrames());
  for (const char* lamp : {"l1", "l2"}) c.at(lamp).stop();
  pressOrder(c, {.order = &puzz31presses_,
                 .count = 4,
                 .buttons = "n",
                 .solved = puzzlesolved[26],
                 .when = puzzlesolved[10],
                 .opens = [this](Clip& panel) { opensLater(panel, true); },
                 .sound = "",
                 .locksOnSolve = false,
                 .hand = false,
                 .shows =
                     [](Clip& panel, std::size_t right, bool solved) {
                       if (right == 0)
                         for (const char* lamp : {"l1", "l2"}) panel.at(lamp).jumpTo(1);
                       if (right == kHalfWay) panel.at("l1").jumpTo(2);
                       if (solved) panel.at("l2").jumpTo(2);
                     }});
}

void GameMc9::stoppuzz31(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, fw::reward("mc", CluePaper2, cluepaper2));
}

}  // namespace qv::level09
