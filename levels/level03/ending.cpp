// The front door (zoom32): once its tithe lock holds the ten coins, one pull on the ring swings
// the door open on the wheat fields, and the level is done. From the pull to the end screen input
// stays held, so that nothing takes a press meanwhile.
#include "level03/game_mc3.h"

namespace qv::level03 {
namespace {

constexpr std::uint64_t kEndScreenMs = 200;  // after the door stands open

}  // namespace

void GameMc3::ending() {
  closeUp("zoom32", fw::backTo("main3"), [this] {
    Clip& lock = clip("coinbox");
    expectLabelAt(lock, "r", 1);
    expectRunTo(lock, fw::From("s1"), "k");
  });
}

// The lock's open stage: the ring takes one pull, and the door swings open from "s1" to "k". A
// game saved after the pull goes on to the open door at once. At "k" the clock stops (the score
// leaves out the last moment) and the end screen follows; the record and the input lock are left
// to it, so a save meanwhile keeps the whole game and Home takes no press.
void GameMc3::doorRing(Clip& lock) {
  onLabel(lock, "k", [this](Clip& l) {
    l.stop();
    completeLevel(kEndScreenMs, fw::Ending::KeepsRecord);
  });
  if (drinageclick) return lock.jumpTo("k");
  Click_Movefun(lock.at("hit"), lock, drinageclick, "s1", "");
}

}  // namespace qv::level03
