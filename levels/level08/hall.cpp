// The great hall (main1) and its close-ups: the spear on its rack and the hook on its peg, the
// armour that takes the spear and springs its chest, the household shrine with its four niches
// and the alcove's scroll (the knife case's numbers). The wall cabinet and the lacquer box on its
// stand are with the locks, the game table in a file of its own.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::hall() {
  scene("main1");

  closeUp("zoom3", fw::backTo("main1"));
  item(fw::in("zoom3"), "obj3", Spear, obj3_taken);
  closeUp("zoom15", fw::backTo("main1"));
  item(fw::in("zoom15"), "obj14", Hook, obj14_taken);

  // The armour's empty gauntlet: the spear set in, the arm lowers it, and the view goes by itself
  // to the chest beside it, input held until the chest stands open. Seen again, it holds the
  // spear and stays where it is.
  closeUp("zoom4", fw::backTo("main1"));
  thing(fw::in("zoom4"), "pub",
        {.play =
             [this](Clip& pub) {
               pub.stop();
               onFrame(pub, 0, [this](Clip& p) {
                 p.stop();
                 if (i3_hit) p.jumpTo(p.totalFrames());
               });
               onFrame(pub, pub.totalFrames() - 1, [this](Clip& p) {
                 p.stop();
                 if (!puzzlesolved[17]) goTo("zoom5");
               });
             },
         .show =
             [this](Clip& pub) {
               pub.stop();
               pub.jumpTo(i3_hit ? pub.totalFrames() : 1);
             }});

  // The armour chest: shut until the spear is in, then open on the tortoise. Its end lifts the
  // input lock that the armour left on.
  closeUp("zoom5", fw::backTo("main1"));
  puzzle(fw::in("zoom5"), "puz5",
         {.solved = i3_hit, .rewards = {fw::reward("obj4", Tortoise, obj4_taken)}, .atEnd = [this](Clip&) {
            puzzlesolved[17] = true;
          }});

  // The shrine: each beast settles in its own niche and its plinth's window lights; the four in
  // only set the flag that the shrine lock box waits for. Nothing on the shrine moves then.
  closeUp("zoom8", fw::backTo("main1"));
  socketClip(fw::in("zoom8"), "puz8", fw::members(sym_hit), {});

  // The hanging scroll: stepping up to it is reading it.
  closeUp("zoom12", fw::backTo("main1"), [this] { puzzlesolved[3] = true; });
}

}  // namespace qv::level08
