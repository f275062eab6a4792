// The big top (main1) and its close-ups: a wheel, two bones and a toy clown to pick up; the
// sawdust heap that the shovel digs, the ringmaster's podium with its two star hollows, the
// rigging hoist that the chain works, the picture board and the clockwork theatre; the show-bill
// board by the entrance. The strongbox and the card table are with the locks, the theatre with
// the ending.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::bigTop() {
  scene("main1", [this] {
    Clip& panel = clip("panel");
    panel.stop();
    if (panel_viewed) return panel.jumpTo(2);
    panel.setHandCursor(true);
    react(panel.at("btn"), ClipEvent::Click, [this, w = std::weak_ptr<Clip>(panel.self())](Clip&) {
      if (auto p = w.lock()) panelclk(*p);
    });
  });

  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom1", "obj30", Wheel30},
      {"zoom30", "obj21", Toy21},
      {"zoom32", "obj23", Bone23},
      {"zoom33", "obj24", Bone24},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main1"));
    item(fw::in(view), path, kind, taken(kind));
  }

  closeUp("zoom9", fw::backTo("main1"));
  singleTarget("zoom9", "puz9", i_hit[7], {fw::reward("obj8", Token, obj_taken[8])});
  closeUp("zoom17", fw::backTo("main1"));
  singleTarget("zoom17", "puz17", i_hit[14], {fw::reward("obj15", Box, obj_taken[15])});
  closeUp("zoom15", fw::backTo("main1"));
  socketClip("zoom15", "puz15", piece_hit, puzzlesolved[14], fw::reward("obj13", Key, obj_taken[13]));

  closeUp("zoom28", fw::backTo("main1"));
  live("zoom28", "puz28", scripts(&GameMc11::startz28, &GameMc11::stopz28), [] {
    std::vector<std::string> parts = fw::numbered("i", 9);
    for (std::string& n : fw::numbered("n", 4)) parts.push_back(std::move(n));
    parts.push_back("obj29");
    return parts;
  }());
}

// The flap folds down once and stays down; nothing else reads it.
void GameMc11::panelclk(Clip& panel) {
  panel_viewed = true;
  if (Clip* btn = panel.child("btn")) unreact(*btn, ClipEvent::Click);
  panel.setHandCursor(false);
  panel.jumpTo(2);
}

}  // namespace qv::level11
