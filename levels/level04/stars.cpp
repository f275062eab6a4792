// The star chamber (main4) and its close-ups: the star box's face with five hollows, in the open,
// and the shutter box. The urn, the stone lid, the bone box and the medallion box have files of
// their own.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::stars() {
  scene("main4");
  // The star box's face: a star in each hollow, any order; full, the plate swings open on a
  // fragment, which can also be taken from the vestibule's side.
  socketTarget(fw::in("main4", {}, false), "starbox1", fw::members(star_hit), star_solved,
               {fw::reward("oc", AutumnPiece, cluepiece_taken[3])});

  // The shutter box: four shutters over a marble strip, each opened and shut by a tap. Opening
  // all four in one visit shows the second panel's numerals; every visit finds them shut again.
  closeUp("zoom16", fw::backTo("main4"));
  const std::vector<std::string> shutters = fw::numbered("N", 4);
  auto shut = [shutters](Clip& box) {
    box.stop();
    for (const std::string& s : shutters) box.at(s).jumpTo(1);
  };
  thing(fw::in("zoom16"), "cluebox1",
        {.parts = shutters,
         .shownParts = shutters,
         .play =
             [this, shutters, shut](Clip& box) {
               shut(box);
               cluebox1_Arr.clear();
               for (const std::string& s : shutters)
                 react(box.at(s), ClipEvent::Click, [this](Clip& shutter) { turnShutter(shutter); });
             },
         .show = shut});
}

// A shutter opens on its window, or shuts again; once each has been turned in this visit, its
// numerals have been read. Silent, input left free, and still live afterwards.
void GameMc4::turnShutter(Clip& shutter) {
  const int next = shutter.frame() + 1;
  shutter.jumpTo(next >= shutter.totalFrames() ? 1 : next);
  cluebox1_Arr.insert(shutter.name().substr(1));
  if (cluebox1_Arr.size() == 4) Clue5_Saw = true;
}

}  // namespace qv::level04
