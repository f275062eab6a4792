// How the player moves through level 1: the passages between rooms, the links whose target
// depends on what has been done, the items that open an inner view when pressed, and when a
// carried container or clue is used up.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::navigation() {
  // Passages, each with the arrow sound before the jump. No other "main" name leads anywhere.
  const std::pair<const char*, const char*> passages[] = {
      {"shit1", "main2"}, {"shit2", "main1"},  {"shit3", "main3"}, {"shit4", "main1"},
      {"shit5", "main6"}, {"shit6", "main1"},  {"shit7", "main1"}, {"shit8", "main4"},
      {"shit9", "main4"}, {"shit10", "main5"}, {"main5", "main5"}};
  for (const auto& [name, label] : passages) route(name, label);

  // Links that lead elsewhere once their close-up has done its part; silent.
  route("zoom10", [this] { return obj_hit[5] ? "zoom12" : "zoom10"; });  // the Handle sits in the globe
  route("zoom29", [this] { return woodenstand_taken[999] ? "main4" : "zoom29"; });  // the house is open
  route("zoom3", [this] { return clickFin[1] ? "main3" : "zoom3"; });               // the trapdoor is open

  // Pressing these items opens their inner view instead of dragging them.
  const std::pair<int, const char*> views[] = {{Box, "iner1"},   {RuneStone, "iner2"}, {WoodenBox, "iner3"},
                                               {Bag6, "iner4"},  {CluePaper, "iner5"}, {Scroll, "iner6"},
                                               {Bag24, "iner7"}, {Bag25, "iner8"}};
  for (const auto& [kind, label] : views) viewItem(kind, label);

  // Used-up items, in the order the game entry tests them. Closing an inner view tests only its
  // own item; the clues and the rune stone go when their lock or puzzle opens, and again here at
  // every game entry.
  usedUp(Bag24, [this] { return woodenstand_taken[27].value(); });
  usedUp(Bag25, [this] { return woodenstand_taken[28].value(); });
  usedUp(Scroll, [this] { return num1_Corrected.value(); });
  usedUp(CluePaper, [this] { return num4_Corrected.value(); });
  usedUp(Bag6, [this] { return woodenstand_taken[26].value(); });
  usedUp(Box, [this] { return woodenstand_taken[30] && woodenstand_taken[31]; });
  usedUp(RuneStone, [this] { return puzzlesolved6.value(); });
  usedUp(WoodenBox, [this] { return woodenstand_taken[5].value(); });
}

}  // namespace qv::level01
