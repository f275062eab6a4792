// The tunnel's end (main5) and its close-ups: the vault door with its gull and fish dials, the
// boy-with-gull saint in his niche, the plinth of the three saints with the blue Button behind its
// front, and the Oar against the wall.
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::vault() {
  scene("main5", [this] {
    if (!puzzlesolved[20]) showStatues(clip("zm27_mc"));
  });
  for (int k : {21, 28}) closeUp("zoom" + std::to_string(k), fw::backTo("main5"));
  for (int k = 52; k <= 60; ++k) closeUp("zoom" + std::to_string(k), fw::backTo("main5"));

  // The door: the gull's and the fish's numbers, once both carvings have been seen; open, it
  // leads into the vault.
  closeUp("zoom22", fw::backTo("main5"));
  lockedContainer(
      fw::in("zoom22"), "zm22_mc",
      {.dials = "n", .answer = {5, 3}, .solved = puzzlesolved[9], .needs = puzzlesolved[21], .plays = "s"},
      {}, [this](Clip& door) {
        if (!puzzlesolved[22]) puzzlesolved[22] = true;
        door.setHandCursor(true);
        leadOn(door, "main6");
      });

  closeUp("zoom26", fw::backTo("main5"));
  item(fw::in("zoom26"), "zm26_mc", Statue21, man_taken[3]);
  closeUp("zoom29", fw::backTo("main5"));
  item(fw::in("zoom29"), "zm29_mc", Oar, rod_taken1);

  // The plinth: each saint has its own hollow (the drop rules fill them, in any order); when the
  // third is set its front slides down on the blue Button.
  closeUp("zoom27", fw::backTo("main5"));
  puzzle(fw::in("zoom27"), "zm27_mc",
         {.solved = puzzlesolved[20],
          .arm = [this](Clip& p) { plinth(p); },
          .rewards = {fw::reward("oc", Button22, button_taken1)}});
}

// Each hollow shows its saint once placed.
void GameMc2::showStatues(Clip& p) {
  for (int k = 1; k <= 3; ++k) {
    Clip& hollow = p.at("n" + std::to_string(k));
    hollow.stop();
    if (man_hit[k]) showLast(hollow);
  }
}

void GameMc2::plinth(Clip& p) {
  showStatues(p);
  const std::weak_ptr<Clip> weak = p.self();
  for (int k = 1; k <= 3; ++k) {
    Clip& hollow = p.at("n" + std::to_string(k));
    onFrame(hollow, 0, [this, weak] {
      auto held = weak.lock();
      if (!held) return;
      if (puzzlesolved[20]) return showLast(*held);
      showStatues(*held);
    });
    // A saint standing: input comes back; the plinth waits for the others or for its opening.
    onFrame(hollow, hollow.totalFrames() - 1, [this, weak] {
      enabletrue();
      auto held = weak.lock();
      if (!held || held->frame() != 1) return;
      if (puzzlesolved[20]) return showLast(*held);
      for (int i = 1; i <= 3; ++i) {
        Clip& h = held->at("n" + std::to_string(i));
        if (h.frame() == h.totalFrames()) h.stop();
      }
    });
  }
}

}  // namespace qv::level02
