// How the player moves through level 3: the names that lead to a scene, the items that open an
// inner view when pressed, and when the items opened that way are used up.
#include "level03/game_mc3.h"
#include "level03/tile_panel.h"

namespace qv::level03 {

void GameMc3::navigation() {
  // Each with the arrow sound before the jump. Only the two back doors are drawn; a name whose
  // label the package lacks sounds and leaves the view as it is. The level has no "main5" to
  // "main7", "main11" or "main12".
  for (const char* name : {"main", "main1", "main2", "main3", "main4", "main8", "main9", "main10", "main1A",
                           "main2A", "main3A", "main1B"})
    route(name, name);
  route("bmain1", "main1");

  // Pressing these items opens their inner view instead of dragging them.
  viewItem(TornCorner, "iner1");
  viewItem(CarvedBox, "iner2");
  viewItem(Lemon, "iner3");
  viewItem(CluePaper, "iner4");
  // The emptied box and the cut lemon leave the bar when their view closes, and at the game
  // entry. The torn corner goes with the trap box's opening, the clue paper with the tile panel.
  usedUp(CarvedBox, [this] { return star_taken.value(); });
  usedUp(Lemon, [this] { return symbol_taken[4].value(); });
}

// What the level's own scripts reach beyond its declarations, in the requires form.
std::vector<std::string> GameMc3::ownNeeds() const {
  std::vector<std::string> out{"child main1 man", "child zoom32 coinbox.hit"};
  // The puzzle box's dials and peg, which its stages reach; its copy shows the dials too.
  for (const char* view : {"zoom11", "main3"})
    for (const std::string& dial : fw::numbered("puzzlebox.N", 4))
      out.push_back("child " + std::string(view) + " " + dial);
  out.push_back("child zoom11 puzzlebox.estick");
  // The tile panel's tiles and their rings, which its board lays out.
  for (const std::string& part : tilePanelParts()) out.push_back("child zoom31 swappuzzle." + part);
  return out;
}

}  // namespace qv::level03
