// The inner views of the things carried, each on a crimson velvet cloth: the opera glasses and
// the brass token, whose clues count as seen as soon as they are looked at; the rolled poster,
// opened by one tap; the magician's box, opened in three stages. The box leaves the bar once its
// ball has been taken, at the closing of any inner view and at every game entry.
#include "framework/sounds.h"
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::innerViews() {
  viewItem(Binocular, "iner1");
  viewItem(Scroll, "iner2");
  viewItem(Token, "iner3");
  viewItem(Box, "iner4");
  usedUp(Box, [this] { return obj_taken[16].value(); });

  innerView("iner1", [this] { puzzlesolved[18] = true; });
  innerView("iner3", [this] { puzzlesolved[20] = true; });

  innerView("iner2");
  puzzle(fw::in("iner2", {}, false), "clueiner2", {.solved = puzzlesolved[19], .arm = [this](Clip& c) {
                                                     Click_Movefun(c, c, puzzlesolved[19], "a1",
                                                                   std::string(fw::sounds::kSlide));
                                                   }});

  innerView("iner4");
  fw::ClipBinding box = scripts(&GameMc11::startiner4, &GameMc11::stopiner4);
  box.frames = {{2, [this](Clip& c) { midiner4(c); }}, {3, [this](Clip& c) { enmidiner4(c); }}};
  std::vector<std::string> parts = fw::numbered("q", 20);
  for (std::string& tile : fw::numbered("i", 20)) parts.push_back(std::move(tile));
  parts.push_back("obj16");
  bound(fw::in("iner4", {}, false), "clueiner4", box, std::nullopt, parts);
}

}  // namespace qv::level11
