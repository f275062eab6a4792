// The back tent (main3) and its close-ups: a wheel, a toy clown and a bone to pick up; the poster
// of the clowns' act (the strongbox's clue); the trunk that the key opens on the chain and a
// ball; the tarpaulin's rope that the knife cuts, and the glass cabinet under it; the top hat
// that the wand taps and the vanishing cabinet that then opens; the dogs that take the bones.
// The gate knight is with the ending.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::backTent() {
  // The knife's clip and the gate knight stand here as still pictures; the cut rope shows the
  // way into the glass cabinet.
  scene("main3", [this] {
    // The hat's end frees input before the cabinet's start takes it: the hat must lie below.
    if (levelClip().indexOf(&clip("puz23")) > levelClip().indexOf(&clip("puz24")))
      throw ScriptError("main3 needs puz23 below puz24");
    clip("puz38").stop();
    Clip& rope = clip("puz12");
    rope.stop();
    if (!i_hit[9]) return;
    rope.jumpTo(rope.totalFrames());
    rope.at("zoom10").setHandCursor(true);
    if (obj_taken[10]) rope.at("obj10").setVisible(false);
  });

  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom4", "obj4", Wheel4},
      {"zoom31", "obj22", Toy22},
      {"zoom34", "obj25", Bone25},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, taken(kind));
  }

  closeUp("zoom16", fw::backTo("main3"));
  singleTarget("zoom16", "puz16", i_hit[13],
               {fw::reward("obj14", Chain, obj_taken[14]), fw::reward("obj28", StarBall, obj_taken[28])});
  closeUp("zoom36", fw::backTo("main3"));
  socketClip("zoom36", "puz36", symbl_hit, puzzlesolved[12], fw::reward("obj27", Toy27, obj_taken[27]));

  closeUp("zoom12", fw::backTo("main3"));
  bound(fw::in("zoom12", {}, false), "puz12", scripts(&GameMc11::startz12, &GameMc11::stopz12));
  closeUp("zoom10", fw::backTo("main3"));
  bound(fw::in("zoom10", {}, false), "puz10", scripts(&GameMc11::startz10, &GameMc11::stopz10), std::nullopt,
        {"obj10"});

  // The hat lies below the cabinet in the tent: its end frees input before the cabinet's start
  // takes it for the opening.
  closeUp("zoom23", fw::backTo("main3"));
  live("zoom23", "puz23", scripts(&GameMc11::startz23, &GameMc11::stopz23));
  closeUp("zoom24", fw::backTo("main3"));
  live("zoom24", "puz24", scripts(&GameMc11::startz24, &GameMc11::stopz24));
  closeUp("zoom29", fw::backTo("zoom24"));

  closeUp("zoom20", fw::backTo("main3"), [this] { puzzlesolved[7] = true; });
  closeUp("zoom18", fw::backTo("main3"));
}

}  // namespace qv::level11
