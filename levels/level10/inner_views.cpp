// The inner views of the things carried, each on a white fur over dark planks: the cup, whose
// stem takes the three green gems and then the bowl; the three birch-bark letters, each unrolled
// by one tap; the three ivory tiles laid side by side; the sea chart; the bare rod, onto which
// the wheel is fitted. The bare rod leaves the bar once the crank has been taken, when its own
// view closes and at every game entry; the other things are used up by the locks and the knob.
#include "framework/sounds.h"
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::innerViews() {
  viewItem(Trophy, "iner1");
  viewItem(CluePaper2, "iner2");
  for (int kind : {Symbol1, Symbol2, Symbol3}) viewItem(kind, "iner3");
  viewItem(Map, "iner4");
  viewItem(CluePaper3, "iner5");
  viewItem(Lever1, "iner6");
  viewItem(CluePaper1, "iner7");
  usedUp(Lever1, [this] { return lever2_taken.value(); });

  innerView("iner1");
  cup();

  const std::tuple<const char*, const char*, fw::Flag&> letters[] = {
      {"iner2", "iner2mc", paper1_click},
      {"iner5", "iner5mc", paper2_click},
      {"iner7", "iner7mc", paper3_click},
  };
  for (const auto& [view, path, read] : letters) {
    innerView(view);
    tapBox(fw::in(view, {}, false), path,
           {.opened = read, .tap = "", .sound = std::string(fw::sounds::kClick), .from = "p1"});
  }

  // The tiles: those taken lie in their hollows; all three together are the cupboard's clue.
  innerView("iner3", [this] {
    const bool all = symbol1_taken && symbol2_taken && symbol3_taken;
    if (all) clue_saw[6] = true;
    Clip& tiles = clip("iner3mc");
    tiles.at("a1").setVisible(symbol1_taken.value());
    tiles.at("a2").setVisible(symbol2_taken.value());
    tiles.at("a3").setVisible(symbol3_taken.value());
  });
  innerView("iner4", [this] { clue_saw[5] = true; });

  innerView("iner6");
  opens(fw::in("iner6", {}, false), "iner6mc", i_hit[28], {fw::reward("mc", Lever2, lever2_taken)});
}

// The cup: each claw setting holds its gem once filled (the gems fill them in turn); full and with
// the bowl on its stem, the cup stands whole.
void GameMc10::cup() {
  thing(fw::in("iner1", {}, false), "iner1mc", {.parts = {"a1", "a2", "a3"}, .play = [this](Clip& c) {
                                                  c.stop();
                                                  onFrame(c, 0, [this](Clip& p) {
                                                    p.stop();
                                                    if (i_hit[3] && i_hit[4] && i_hit[5] && i_hit[10])
                                                      return p.jumpTo(p.totalFrames());
                                                    for (int k = 1; k <= 3; ++k) {
                                                      fw::Flag& filled = i_hit[2 + k];
                                                      Clip& setting = p.at("a" + std::to_string(k));
                                                      setting.stop();
                                                      setting.jumpTo(filled ? setting.totalFrames() : 1);
                                                      onFrame(setting, setting.totalFrames() - 1,
                                                              [this](Clip& s) {
                                                                s.stop();
                                                                enabletrue();
                                                              });
                                                    }
                                                  });
                                                  onFrame(c, c.totalFrames() - 1, [this](Clip& p) {
                                                    p.stop();
                                                    enabletrue();
                                                  });
                                                }});
}

}  // namespace qv::level10
