// The symbol sockets of zoom25, which give the jug once the three symbols are in; the staged
// puzzle of zoom33, which takes in this order the two eggs, the four spiders, the fire bowl, the
// pot with liquid and the jug; and main3's own two animations, which play once the jug is in:
// the scene's puzz33, then the giant.
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

constexpr int kSymbols = 3;
constexpr int kSpiders = 4;

}  // namespace

// --- the symbol sockets: each shows its symbol once it is in; all three open the clip (a drop
// rule) on the jug.
void GameMc9::startpuzz25(Clip& c) {
  c.stop();
  quietInRoom(c);
  if (puzzlesolved[24]) return c.jumpTo(c.totalFrames());
  armSockets(c, "s", kSymbols, [this](int k) { return symbol_hit[k].value(); });
}

void GameMc9::stoppuzz25(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, fw::reward("mc", Jug, jag));
}

// --- the staged puzzle: each stage label stops it; an arrival runs on to the first stage still
// waiting, with the spiders placed shown in their sockets. The stages, their item and what each
// arms while it waits:
std::vector<fw::StageStep> GameMc9::altarStages() {
  return {
      {"a1", egg_hit[1]},
      {"a2", egg_hit[2]},
      {"a3", puzzlesolved[27],
       [this](Clip& c) { armSockets(c, "i", kSpiders, [this](int k) { return spider_hit[k].value(); }); }},
      {"a4", firebowl_hit},
      {"a5", potwithwater_hit},
      {"a6", jug_hit},
      {"a7", {}, [this](Clip&) { puzz33done(); }}};
}

void GameMc9::puzz33a(int stage, Clip& c) {
  atStage(c, altarStages(), static_cast<std::size_t>(stage - 1));
}

// Done: the second clue paper has served; the first time, the player is led back to main3.
void GameMc9::puzz33done() {
  visiblefalse(CluePaper2);
  if (puzzlesolved[28]) return;
  puzzlesolved[28] = true;
  goTo("main3");
}

// --- main3's own puzz33 and the giant: the jug in, they play one after the other, input locked,
// and stand at their ends on every later visit.
void GameMc9::startpuzz33(Clip& c) {
  c.stop();
  if (jug_hit && !puzzlesolved[32]) {
    enablefalse();
    return c.playFrom(2);
  }
  if (puzzlesolved[32]) c.jumpTo(c.totalFrames());
}

void GameMc9::stoppuzz33(Clip& c) {
  c.stop();
  enabletrue();
  puzzlesolved[32] = true;
  if (puzzlesolved[33]) return;
  enablefalse();
  clip("gaint").playFrom(2);
}

// The giant plays once the scene's puzz33 has played: also when a save was taken while it
// played, whichever of the two clips the arrival sets going first, so that Continue always
// brings it to its end and frees input.
void GameMc9::startgaint(Clip& c) {
  c.stop();
  if (puzzlesolved[33]) return c.jumpTo(c.totalFrames());
  if (!puzzlesolved[32]) return;
  enablefalse();
  c.playFrom(2);
}

void GameMc9::stopgaint(Clip& c) {
  c.stop();
  enabletrue();
  puzzlesolved[33] = true;
}

}  // namespace qv::level09
