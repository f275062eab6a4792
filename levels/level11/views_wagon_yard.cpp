// The wagon yard (main2) and its close-ups: a wheel, the shovel, the rolled poster and a bone to
// pick up; the water tub opened by one tap; the pony cart that takes the four wheels; the steam
// organ that the lever starts and its carousel; the strongman's door and the high striker. The
// props chest and the clown wagon's locker are with the locks.
#include "framework/sounds.h"
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::wagonYard() {
  scene("main2");

  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom2", "obj2", Wheel2},
      {"zoom8", "obj7", Showel},
      {"zoom27", "obj20", Scroll},
      {"zoom35", "obj26", Bone26},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, taken(kind));
  }

  // The tub: one tap lifts its lid on a wheel.
  closeUp("zoom3", fw::backTo("main2"));
  puzzle(
      fw::in("zoom3"), "puz3",
      {.solved = puzzlesolved[1],
       .arm =
           [this](Clip& c) { Click_Movefun(c, c, puzzlesolved[1], "a1", std::string(fw::sounds::kSlide)); },
       .rewards = {fw::reward("obj3", Wheel3, obj_taken[3])}});

  closeUp("zoom5", fw::backTo("main2"));
  socketClip("zoom5", "puz5", sy_hit, puzzlesolved[2], fw::reward("obj5", Lever, obj_taken[5]));

  // The organ waits for its lever, then for its knob, and then sets the carousel turning.
  closeUp("zoom6", fw::backTo("main2"));
  fw::ClipBinding organ = scripts(&GameMc11::startz6, &GameMc11::stopz6);
  organ.frames = {{11, [this](Clip& c) { midz6(c); }}};
  live("zoom6", "puz6", organ, {"k1"});
  closeUp("zoom7", fw::backTo("main2"));
  live("zoom7", "puz7", scripts(&GameMc11::startz7, &GameMc11::stopz7), {"obj6"});

  closeUp("zoom13", fw::backTo("main2"));
  singleTarget("zoom13", "puz13", i_hit[10], {fw::reward("obj11", Hammer, obj_taken[11])});
  closeUp("zoom14", fw::backTo("main2"));
  singleTarget("zoom14", "puz14", i_hit[11], {fw::reward("obj12", Star12, obj_taken[12])});

  // Nothing links these; each carries only its label and its way back.
  closeUp("zoom19", fw::backTo("main2"));
  closeUp("zoom25", fw::backTo("main2"));
}

}  // namespace qv::level11
