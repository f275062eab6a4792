// The sign stand of the hall (zoom8): four buttons pressed in the order the rune stone tells
// (sun four times, moon six, star three, leaf five) open the stand beside it, which holds the
// Wooden box. The presses so far live in memory only: leaving the close-up keeps them, a wrong
// press and the closing of any inner view start the order again.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

constexpr const char* kPressKey = "level01.press";
constexpr std::uint64_t kButtonDownMs = 50;

}  // namespace

void GameMc1::pressOrder() {
  closeUp("zoom8", fw::backTo("main1"), [this] {
    Clip& stand10 = stopped("stand10");
    stopped("stand11");
    onFrame(stand10, 0, [this, weak = std::weak_ptr<Clip>(stand10.self())] {
      auto stand = weak.lock();
      if (!stand) return;
      stand->stop();
      for (int k = 1; k <= 4; ++k) {
        Clip& b = stand->at("b" + std::to_string(k));
        b.jumpTo(1);
        if (puzzlesolved6) continue;
        b.setHandCursor(true);
        // onmmw: the button goes down, input waits 50 ms, and then the press is counted.
        b.on(ClipEvent::Press, kPressKey,
             reaction([this, k, weak, b = std::weak_ptr<Clip>(b.self())](const Event&) {
               auto button = b.lock();
               if (!button) return;
               playsound(fw::sounds::kClick);
               button->jumpTo(2);
               enablefalse();
               after(kButtonDownMs, [this, k, weak, b] {
                 if (auto up = b.lock()) up->jumpTo(1);
                 enabletrue();
                 // checkee
                 if (order_.press(k) != puzzles::PressOrder::Result::Complete || !Clue3_Saw) return;
                 puzzlesolved6 = true;
                 enablefalse();
                 visiblefalse(RuneStone);
                 clip("stand11").playFrom(2);
                 if (auto stand = weak.lock())
                   for (int i = 1; i <= 4; ++i) {
                     Clip& bi = stand->at("b" + std::to_string(i));
                     bi.setHandCursor(false);
                     bi.off(ClipEvent::Press, kPressKey);
                   }
               });
             }));
      }
    });
    puzzle("stand11", {.solved = puzzlesolved6, .reward = fw::reward("oc", WoodenBox, woodenstand_taken[4])});
  });
}

}  // namespace qv::level01
