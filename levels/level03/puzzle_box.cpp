// The puzzle box on the dresser (zoom11): sealed in clay with a crack at its front. The chisel
// set in the crack, then three hammer blows, bare four pip dials set by the harvest slate; the
// lid rises on a peg wedged across a false floor, and the peg pulled out drops the floor: the wood
// opener. Its copy in the kitchen stands on the stage it has reached.
#include "level03/game_mc3.h"

namespace qv::level03 {
namespace {

// The dials under the gourd, the apple, the carrot and the beetroot, by the slate's tallies.
fw::Lock boxLock(fw::Flag& solved) {
  return {.dials = "N", .answer = {1, 6, 3, 5}, .solved = solved, .plays = "s"};
}

}  // namespace

void GameMc3::puzzleBox() {
  closeUp("zoom11", fw::backTo("main3"));
  const fw::Lock lock = boxLock(puzzlesolved[1]);
  const fw::Reward opener = fw::reward("knob", WoodOpener, knob_taken);
  // Past the lock the dials stand on the answer, here and in the kitchen; before it, on their
  // first faces.
  auto dials = [lock](Clip& box, const std::string& stage) {
    fw::stillDials(box, lock, stage == "t" || stage == "d");
  };
  stages(fw::in("zoom11"), "puzzlebox", stageTable(), {.prizes = {opener}, .shows = dials});
}

// Each stage stops the box with input free; an arrival runs on to the first still waiting. The
// chisel plays it from frame 2 into "b", the hammer from 11 into "c", the lock from "s" into "t",
// the peg from 37 into "d".
std::vector<fw::StageStep> GameMc3::stageTable() {
  const fw::Lock lock = boxLock(puzzlesolved[1]);
  auto armLock = [this, lock](Clip& box) { openLock(box, lock); };
  auto peg = [this, lock](Clip& box) {
    fw::stillDials(box, lock, true);
    Clip& stick = box.at("estick");
    Click_Movefun(stick, box, estick_click, 37, "", false, false);
  };
  auto opener = [this, lock](Clip& box) {
    fw::stillDials(box, lock, true);
    offer(box, fw::reward("knob", WoodOpener, knob_taken));
  };
  return {{"a", chisel_Hit, {}, 1},
          {"b", hammer_Hit, {}, 0, 2},
          {"c", puzzlesolved[1], armLock, 0, 11},
          {"t", estick_click, peg, 0, "s"},
          {"d", {}, opener, 0, 37}};
}

}  // namespace qv::level03
