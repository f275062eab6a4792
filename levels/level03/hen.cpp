// The hen of the kitchen's nest box (zoom19): a tap and she stands up and steps aside; the coin
// lies in the straw and is taken at its press, flying from where it was pressed; 600 ms later she
// settles back on her nest, while the coin is still on its way. Her copy in the kitchen shows
// where she stands.
#include "framework/sounds.h"
#include "level03/game_mc3.h"

namespace qv::level03 {
namespace {

constexpr std::uint64_t kSettlesMs = 600;

}  // namespace

void GameMc3::hen() {
  closeUp("zoom19", fw::backTo("main3"));
  thing(fw::in("zoom19"), "box",
        {.parts = {"coin6"},
         .shownParts = {"coin6"},
         .play = [this](Clip& hen) { henScripts(hen); },
         .show =
             [this](Clip& hen) {
               hen.stop();
               if (coin_taken[6])
                 hen.jumpTo("dwn");
               else if (box_click)
                 hen.jumpTo("up");
               else
                 hen.jumpTo(1);
             }});
}

void GameMc3::henScripts(Clip& hen) {
  onFrame(hen, 0, [this](Clip& h) {
    if (box_click) return h.jumpTo("up");
    h.stop();
    Click_Movefun(h, h, box_click, "s", "");
  });
  onLabel(hen, "up", [this](Clip& h) {
    enabletrue();
    h.stop();
    Clip& coin = h.at("coin6");
    if (coin_taken[6]) {
      coin.setVisible(false);
      return h.jumpTo("dwn");
    }
    coin.setVisible(true);
    coin.setHandCursor(true);
    react(coin, ClipEvent::Press, [this, weak = std::weak_ptr<Clip>(h.self())](Clip& pressed) {
      playsound(fw::sounds::kCollect);
      clickFunction(Coin6, coin_taken[6]);
      pressed.setVisible(false);
      unreact(pressed, ClipEvent::Press);
      after(
          kSettlesMs,
          [weak] {
            if (auto held = weak.lock()) held->jumpTo("dwn");
          },
          fw::Hold::View);
    });
  });
  onLabel(hen, "dwn", [this](Clip& h) {
    enabletrue();
    h.stop();
  });
}

}  // namespace qv::level03
