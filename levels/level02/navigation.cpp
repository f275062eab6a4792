// How the player moves through level 2: the passages that are not named after their view, the
// items that open an inner view when pressed, and when the items they were made from are used up.
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::navigation() {
  // "main" and "main1" to "main12", then the doors not named after their room; each with the
  // arrow sound before the jump. The cave door's link leads to its close-up.
  standardScenes();
  route("bmain1", "main1");
  route("bmain3", "main3");
  route("zoom21A", "zoom22");

  // Pressing these items opens their inner view instead of dragging them.
  const std::pair<int, const char*> views[] = {{Anchor2, "iner1"},    {WoodenBox, "iner2"},
                                               {Binocular7, "iner3"}, {Matchbox, "iner4"},
                                               {Chain, "iner5"},      {CluePaper, "iner6"}};
  for (const auto& [kind, label] : views) viewItem(kind, label);

  // What an inner view made is what its items became: once the new item is taken they leave the
  // bar, at every game entry and whenever an inner view closes. The Clue paper goes with the third
  // saint (drops.cpp).
  usedUp(Rope, [this] { return longrope_taken1.value(); });
  usedUp(Anchor2, [this] { return longrope_taken1.value(); });
  usedUp(WoodenBox, [this] { return light_taken1.value(); });
  usedUp(Binocular7, [this] { return binacular_taken1.value(); });
  usedUp(Chain, [this] { return chainHook_taken1.value(); });
  usedUp(Matchbox, [this] { return matchstick_taken1.value(); });

  // Views that nothing leads to: bound, but the package need not draw them.
  for (int k = 7; k <= 12; ++k) scene("main" + std::to_string(k), fw::unreached);
  for (int k = 7; k <= 11; ++k) innerView("iner" + std::to_string(k), fw::unreached);
}

}  // namespace qv::level02
