// The inner views of the things carried: the two clue papers, the matchbox, the hand fan and the
// bowl. The matchbox, the hand fan and the bowl leave the bar once what their view gives has been
// taken: at every game entry, and when their own view closes.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::innerViews() {
  viewItem(CluePaper1, "iner1");
  viewItem(Matchbox, "iner2");
  viewItem(HandFan, "iner3");
  viewItem(Bowl, "iner4");
  viewItem(CluePaper2, "iner5");
  usedUp(HandFan, [this] { return fullhandfan.value(); });
  usedUp(Bowl, [this] { return firebowl.value(); });
  usedUp(Matchbox, [this] { return firestick.value(); });

  // The clue papers, the matchbox and the hand fan: one clip each, opened by a tap.
  for (int view : {1, 2, 3, 5}) {
    const std::string label = "iner" + std::to_string(view);
    innerView(label);
    bound(fw::in(label, {}, false), "puzin" + std::to_string(view),
          {.start = [this, view](Clip& c) { startpuzin(view, c); },
           .end = [this, view](Clip& c) { stoppuzin(view, c); }},
          std::nullopt, view == 2 || view == 3 ? std::vector<std::string>{"mc"} : std::vector<std::string>{});
  }

  // The bowl fills in stages, found by their names.
  innerView("iner4");
  fw::ClipBinding bowl;
  for (int k = 1; k <= 4; ++k)
    bowl.stages.emplace_back("a" + std::to_string(k), [this, k](Clip& c) { puzin4a(k, c); });
  bound(fw::in("iner4", {}, false), "puzin4", bowl, std::nullopt, {"mc"});

  // Bound when the package has them; nothing is in them.
  for (int view = 6; view <= 11; ++view) innerView("iner" + std::to_string(view), fw::unreached);
}

}  // namespace qv::level09
