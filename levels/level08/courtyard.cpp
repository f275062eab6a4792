// The courtyard (main2) and its close-ups: the tiger under the maple, the mace on the weapon
// stand, the iron ball by the stone lantern, the long sword on the bench and the handle in the
// gravel lie loose; the well bound with cords; the gate box with its crane hollow. The two lock
// boxes and the veranda's small box are with the locks, the winch and the gate with the ending.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::courtyard() {
  scene("main2");

  const std::tuple<const char*, const char*, int> loose[] = {
      {"zoom2", "obj2", Tiger},       {"zoom7", "obj6", Mace},     {"zoom10", "obj9", IronBall},
      {"zoom14", "obj13", LongSword}, {"zoom21", "obj20", Handle},
  };
  for (const auto& [view, path, kind] : loose) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, taken(kind));
  }

  // The well: the long sword cuts its cords and the lid slides off ("a2"), where it waits for the
  // rope with hook, which brings the chrysanthemum crest up onto the rim.
  closeUp("zoom17", fw::backTo("main2"), [this] { expectLabelAt(clip("puz17"), "a2", 27); });
  thing(fw::in("zoom17"), "puz17",
        {.parts = {"obj17"},
         .shownParts = {"obj17"},
         .play =
             [this](Clip& well) {
               well.stop();
               onFrame(well, 0, [this](Clip& w) {
                 w.stop();
                 if (i13_hit) w.jumpTo("a2");
               });
               onLabel(well, "a2", [this](Clip& w) {
                 enabletrue();
                 if (i17_hit) return w.jumpTo(w.totalFrames());
                 w.stop();
               });
               onFrame(well, well.totalFrames() - 1, [this](Clip& w) {
                 w.stop();
                 enabletrue();
                 offer(w, fw::reward("obj17", ChrysanthemumCrest, obj17_taken));
               });
             },
         .show =
             [this](Clip& well) {
               well.stop();
               if (i17_hit) {
                 well.jumpTo(well.totalFrames());
                 if (obj17_taken) well.at("obj17").setVisible(false);
               } else if (i13_hit) {
                 well.jumpTo("a2");
               } else {
                 well.jumpTo(1);
               }
             }});

  // The gate box: the crane crest turns in its hollow and the box opens on the winch wheel.
  closeUp("zoom30", fw::backTo("main2"));
  puzzle(fw::in("zoom30"), "puz30",
         {.solved = i29_hit, .rewards = {fw::reward("obj30", Wheel, obj30_taken)}});
}

}  // namespace qv::level08
