// How the player moves through level 4: the five rooms by name, a close-up by a name that begins
// with "zoom", the items that open an inner view when pressed, and when those are used up.
#include "framework/sounds.h"
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::navigation() {
  // Each with the arrow sound before the jump; "main" and "main6" upward lead nowhere.
  for (const char* name : {"main1", "main2", "main3", "main4", "main5"}) route(name, name);

  // Pressing these items opens their inner view instead of dragging them.
  viewItem(Box, "iner1");
  viewItem(Sack, "iner2");
  viewItem(CluePaper, "iner3");
  // The emptied casket leaves the bar, and so does the sack once emptied and its tag read off
  // on the lock box; both when their view closes and at the game entry. The clue paper goes
  // with the six buttons' opening.
  usedUp(Box, [this] { return doorsymbol_taken[2].value(); });
  usedUp(Sack, [this] { return cluepiece_taken[4] && num2_Corrected; });
  // The drawer, the oak sprig's box and the nine dials open with it.
  sound(std::string(fw::sounds::kDrawer));
}

// What the level's own scripts reach beyond its declarations, in the requires form: the lock
// box's dials, which its stages arm and its copy shows on the answer.
std::vector<std::string> GameMc4::ownNeeds() const {
  std::vector<std::string> out;
  for (const char* view : {"zoom13", "main5"})
    for (const std::string& dial : fw::numbered("box4.N", 5))
      out.push_back("child " + std::string(view) + " " + dial);
  return out;
}

// The spear and the bowl both held: input is held and the guardian takes them (zoom42). After
// every pickup's pop-in, and at a game entry that continues a game saved with both taken.
void GameMc4::endJump() {
  if (!bottle_taken[1] || !bottle_taken[2]) return;
  enablefalse();
  goTo("zoom42");
}

void GameMc4::onPopInEnd() {
  endJump();
}

void GameMc4::afterGameEntry() {
  endJump();
}

}  // namespace qv::level04
