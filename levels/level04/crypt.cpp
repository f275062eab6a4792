// The crypt (main5) and its close-ups: the little bronze door in a loculus and the lock box on
// the sarcophagus, with its two panels. The rod, the six buttons and the box of numerals have
// files of their own.
#include "level04/game_mc4.h"

namespace qv::level04 {

namespace {

// The lock box's two panels: pips under a votive eye, hand, foot and ear (the sack's tag), then
// numerals (the shutters). Both silent.
fw::Lock firstPanel(fw::Flag& solved, fw::Flag& needs) {
  return {
      .dials = "N", .answer = {2, 3, 5, 4}, .solved = solved, .needs = needs, .plays = "s11", .sound = ""};
}
fw::Lock secondPanel(fw::Flag& solved, fw::Flag& needs) {
  return {
      .dials = "N", .answer = {3, 2, 7, 4, 6}, .solved = solved, .needs = needs, .plays = "s22", .sound = ""};
}

}  // namespace

void GameMc4::crypt() {
  scene("main5");

  // The little door: the bronze key turns in it, and it opens on the sack.
  closeUp("zoom12", fw::backTo("main5"));
  puzzle(fw::in("zoom12"), "door1",
         {.solved = key_hit[2], .rewards = {fw::reward("oc", Sack, bundle_taken1)}});

  // The lock box: the first panel slides down onto the second (frame 23, "s2"), whose opening
  // lifts the lid on the spring fragment (its last frame). Each panel opens only once its clue
  // has been read. The sack, cut and emptied, leaves the bar once the first panel is open.
  closeUp("zoom13", fw::backTo("main5"), [this] {
    Clip& box = clip("box4");
    expectFrames(box, kLockBoxFrames, kLockBoxFrames);
    expectLabelAt(box, "s2", 23);
  });
  const fw::Lock first = firstPanel(num2_Corrected, Clue4_Saw);
  const fw::Lock second = secondPanel(num3_Corrected, Clue5_Saw);
  const fw::Reward piece = fw::reward("oc", SpringPiece, cluepiece_taken[1]);
  stages(fw::in("zoom13"), "box4",
         {{"s1", num2_Corrected, [this, first](Clip& box) { openLock(box, first); }, 1},
          {"s2", num3_Corrected,
           [this, second](Clip& box) {
             if (cluepiece_taken[4] && num2_Corrected) visiblefalse(Sack);
             openLock(box, second);
           },
           23, "s11"},
          {"",
           {},
           [this, second, piece](Clip& box) {
             fw::stillDials(box, second, true);
             offer(box, piece);
           },
           kLockBoxFrames}},
         {.prizes = {piece}, .shows = [second](Clip& box, const std::string& stage) {
            if (stage.empty()) fw::stillDials(box, second, true);
          }});
}

}  // namespace qv::level04
