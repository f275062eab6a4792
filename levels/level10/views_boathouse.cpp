// The boathouse (main3) and its close-ups: a green gem on the lamp shelf, an ivory tile in the
// net, the blue coin and a garnet piece in the bilge to pick up; the long sword chest that the
// key opens on the sword; the rope whose cut opens the two rowing chests on their garnet pieces;
// the garnet disc in the stem post, which gives the wheel once its four pieces are in; the winch,
// whose crank lifts the great sea chest's lid on the last letter. The locks, the game board, the
// knob and the sea doors are in their own files.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::boathouse() {
  scene("main3", [this] {
    // The great chest's letter is offered on the room's copy whatever the winch has done; the
    // copy's link covers it, so it is won in the close-up.
    Clip& letter = clip("m3zm33.mc");
    if (cluepaper1_taken)
      letter.setVisible(false);
    else
      object_takenfun(letter, CluePaper1, cluepaper1_taken);
  });
  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom8", "m3zm8", Diamond3},
      {"zoom14", "m3zm14", Symbol3},
      {"zoom29", "m3zm29", BlueCoin},
      {"zoom29", "m3zm29a", DiamondPiece4},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, taken(kind));
  }

  closeUp("zoom20", fw::backTo("main3"));
  opens(fw::in("zoom20"), "m3zm20", i_hit[15], {fw::reward("mc", Sword, sward_taken)});
  closeUp("zoom21", fw::backTo("main3"));
  opens(fw::in("zoom21"), "m3zm21", i_hit[16]);
  closeUp("zoom22", fw::backTo("main3"));
  opens(fw::in("zoom22"), "m3zm22", i_hit[16], {fw::reward("mc", DiamondPiece1, reddiamond1_taken)});
  closeUp("zoom23", fw::backTo("main3"));
  opens(fw::in("zoom23"), "m3zm23", i_hit[16], {fw::reward("mc", DiamondPiece2, reddiamond2_taken)});

  // The garnet disc: each filled hollow shows its piece, and the fourth piece (the hollows fill
  // in turn, so its flag is the last) opens it on the wheel.
  closeUp("zoom31", fw::backTo("main3"));
  sockets(fw::in("zoom31"), "m3zm31", {i_hit[17], i_hit[18], i_hit[19], i_hit[20]}, i_hit[20],
          {fw::reward("mc", LeverHead, leverhead_taken)});

  // The winch: the crank turns it and the view goes on to the great chest, which stands open.
  closeUp("zoom32", fw::backTo("main3"));
  opens(fw::in("zoom32"), "m3zm32", i_hit[27], {}, [this](Clip&) { goTo("zoom33"); });
  closeUp("zoom33", fw::backTo("main3"));
  opens(fw::in("zoom33"), "m3zm33", i_hit[27], {fw::reward("mc", CluePaper1, cluepaper1_taken)});

  closeUp("zoom25", fw::backTo("main3"));
  closeUp("zoom34", fw::backTo("main3"));
}

}  // namespace qv::level10
