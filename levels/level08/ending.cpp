// The winch, the gate and the open gate: the level's end. The wheel set on the winch's hub waits
// there ("a2") for one tap; it turns, the rope winds, and the view goes by itself to the gate
// (zoom32), which rises, and on to the open gate (zoom33), where the level is done and the end
// screen follows two seconds later. The courtyard shows the winch and the gate as they stand, and
// a visit there in the middle of the chain carries it on.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {
namespace {

constexpr std::uint64_t kEndScreenMs = 2000;  // from the open gate to the end screen

}  // namespace

void GameMc8::ending() {
  closeUp("zoom31", fw::backTo("main2"), [this] { expectLabelAt(clip("puz31"), "a2", 20); });
  thing(fw::in("zoom31"), "puz31",
        {.play =
             [this](Clip& winch) {
               winch.stop();
               onFrame(winch, 0, [this](Clip& w) {
                 w.stop();
                 if (i30_hit) w.jumpTo("a2");
               });
               onLabel(winch, "a2", [this](Clip& w) {
                 enabletrue();
                 w.stop();
                 if (puzzlesolved[13]) return w.jumpTo(w.totalFrames());
                 Click_Movefun(w, w, puzzlesolved[13], "a2", std::string(fw::sounds::kSlide));
               });
               onFrame(winch, winch.totalFrames() - 1, [this](Clip& w) {
                 enabletrue();
                 w.stop();
                 if (!puzzlesolved[14]) goTo("zoom32");
               });
             },
         .show =
             [this](Clip& winch) {
               winch.stop();
               if (puzzlesolved[13])
                 winch.jumpTo(winch.totalFrames());
               else if (i30_hit)
                 winch.jumpTo("a2");
               else
                 winch.jumpTo(1);
               if (puzzlesolved[13] && !puzzlesolved[14]) leadOnFromCopy("zoom32");
             }});

  // The gate rises once the wheel has turned, input held while it does; risen, it leads on.
  closeUp("zoom32", fw::backTo("zoom30"));
  thing(fw::in("zoom32", {{"main2"}}, false), "puz32",
        {.play =
             [this](Clip& gate) {
               gate.stop();
               onFrame(gate, 0, [this](Clip& g) {
                 g.stop();
                 if (puzzlesolved[14]) {
                   enabletrue();
                   return g.jumpTo(g.totalFrames());
                 }
                 if (!puzzlesolved[13]) return;
                 enablefalse();
                 g.playFrom(2);
                 playsound(fw::sounds::kSlide);
               });
               onFrame(gate, gate.totalFrames() - 1, [this](Clip& g) {
                 enabletrue();
                 g.stop();
                 puzzlesolved[14] = true;
                 if (!puzzlesolved[20]) goTo("zoom33");
               });
             },
         .show =
             [this](Clip& gate) {
               gate.stop();
               gate.jumpTo(puzzlesolved[14] ? gate.totalFrames() : 1);
               if (puzzlesolved[14] && !puzzlesolved[20]) leadOnFromCopy("zoom33");
             }});

  // The open gate on the mountain path: no way back from here. Sounds and the clock stop, the
  // record is cleared (the file keeps the last game saved), and the end screen follows.
  closeUp("zoom33", [this] {
    puzzlesolved[20] = true;
    completeLevel(kEndScreenMs);
  });
  leadsOn("zoom33", "cong");
}

}  // namespace qv::level08
