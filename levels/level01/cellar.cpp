// The cellar (main3) and its close-ups: the hearth whose two stone sockets take the two Stones
// and open the alcove behind the wall; in the alcove the tally carvings, the lever stand for the
// Stick, the amulet stand with its six buttons, the grille over a diamond, the loose Bow and
// skull, and the moon drawer.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::cellar() {
  // Until both Stones lie in the hearth the alcove is shut and only the hearth can be looked at.
  scene("main3", [this] {
    Clip& room = stopped("dRoom");
    if (obj_hit[2]) room.jumpTo(2);
  });
  // The alcove's links show once it is open; the last skull's hollow once the lever has shown it.
  for (const char* link : {"zoom26", "zoom5", "zoom20", "zoom28", "zoom25", "zoom6", "zoom41", "zoom14"})
    thing(fw::in("main3", {}, false), link, {.play = [this, link](Clip& c) {
            c.setVisible(obj_hit[2] && (std::string_view(link) != "zoom26" || obj_hit[18]));
          }});

  // The hearth: the first Stone dropped on its sockets fills one ("s2"), the second both ("s3"),
  // and the wall behind slides away. The cellar shows it until the alcove opens.
  closeUp("zoom4", fw::backTo("main3"));
  thing(fw::in("zoom4", {{"main3", "dRoom.FPlace"}}, false), "FPlace",
        {.play =
             [this](Clip& hearth) {
               // The first Stone's drop plays it from frame 2 to "s2", the second's from frame 6 to "s3".
               stages(hearth, {{"s1", obj_hit[1], {}, 1},
                               {"s2", obj_hit[2], {}, 0, 2},
                               {"s3", {}, [this](Clip&) { clip("bck").setVisible(false); }, 0, 6}});
             },
         .show =
             [this](Clip& hearth) {
               if (obj_hit[2]) return;
               hearth.jumpTo(1);
               if (obj_hit[1]) hearth.jumpTo("s2");
             }});
  thing(fw::in("zoom4", {}, false), "bck", {});  // the wall that the hearth's last stage slides away

  closeUp("zoom5", fw::backTo("main3"), [this] { Clue1_Saw = true; });  // sun and moon tallies
  closeUp("zoom6", fw::backTo("main3"), [this] { Clue2_Saw = true; });  // leaf and star tallies
  for (const char* plain :
       {"zoom44", "zoom45", "zoom47", "zoom48", "zoom26", "zoom28", "zoom14", "zoom25", "zoom41"})
    closeUp(plain, fw::backTo("main3"));
  item(fw::in("zoom26", {}, false), "psymbol2", Skull19, woodenstand_taken[19]);
  // The Bow lies in the alcove, seen from the hearth too.
  item(fw::in("zoom28", {{"main3", "dRoom.psymbol1"}, {"zoom4"}}, false), "psymbol1", Bow,
       woodenstand_taken[9]);

  // The grille: one tap lifts it, and only then can the diamond under it be taken.
  tapBox(fw::in("zoom14", {{"main3", "dRoom.box10"}}, false), "box10",
         {.opened = clickFin[10],
          .atEnd = [this](Clip&) { item("psymbol7", Diamond14, woodenstand_taken[14]); }});
  thing(fw::in("zoom14", {{"main3", "dRoom.psymbol7"}}, false), "psymbol7",
        {.show = [this](Clip& diamond) { hideWhen(diamond, woodenstand_taken[14].value()); }});

  // The lever stand: the Stick fitted to it pulls the lever, which shows the last skull's hollow.
  // The skull it shows can be taken here as well as in the hollow's own close-up (zoom26): a
  // player taps it where it is seen, and one flag keeps it from being taken twice.
  puzzle(fw::in("zoom25", {{"main3", "dRoom.stand7"}}, false), "stand7",
         {.solved = obj_hit[18],
          .rewards = {fw::reward("oc", Skull19, woodenstand_taken[19])},
          .freesInput = true});

  // The amulet stand: the Symbol laid in its hollow brings up six buttons; the first holds a
  // Diamond, the others only stay down once pressed. The cellar shows it as pressed so far.
  closeUp("zoom20", fw::backTo("main3"));
  thing(fw::in("zoom20", {{"main3", "dRoom.stand8.hit"}}, false), "stand8.hit",
        {.parts = amuletParts(),
         .shownParts = amuletParts(),
         .play = [this](Clip& stand) { amuletStand(stand, true); },
         .show = [this](Clip& stand) { amuletStand(stand, false); }});

  // The moon drawer: its code is on the well yard's notice board.
  lockedContainer(fw::in("zoom41", {{"main3", "dRoom.drawer2"}}, false), "drawer2",
                  {.dials = "m", .answer = {3, 5, 2, 4}, .solved = num2_Corrected, .needs = Clue5_Saw},
                  {fw::reward("oc", Scroll, woodenstand_taken[22])});
}

// The amulet stand's six buttons and the Diamond that the first holds.
std::vector<std::string> GameMc1::amuletParts() {
  auto parts = fw::numbered("b", 6);
  parts.push_back("b1.oc");
  return parts;
}

// The amulet stand: its buttons as pressed so far; in its close-up they take presses.
void GameMc1::amuletStand(Clip& stand, bool pressable) {
  onFrame(stand, 0, [this](Clip& s) {  // stand8Fun1
    s.stop();
    if (obj_hit[13]) showLast(s);
  });
  onFrame(stand, stand.totalFrames() - 1, [this, pressable](Clip& s) {  // stand8Fun2
    if (pressable) enabletrue();
    s.stop();
    for (int k = 1; k <= 6; ++k) {
      Clip& button = s.at("b" + std::to_string(k));
      if (!pressable) {
        button.jumpTo(symbol_taken[k] ? 2 : 1);
        continue;
      }
      onFrame(button, 0, [this, k](Clip& c) {
        c.stop();
        if (symbol_taken[k]) return c.jumpTo(2);
        c.setHandCursor(true);
        react(c, ClipEvent::Press, [this, k](Clip& pressed) {
          playsound(fw::sounds::kClick);
          symbol_taken[k] = true;
          unreact(pressed, ClipEvent::Press);
          pressed.setHandCursor(false);
          pressed.jumpTo(2);
        });
      });
      onFrame(button, button.totalFrames() - 1, [this, k](Clip& c) {
        c.stop();
        if (k == 1) offer(c, fw::reward("oc", Diamond7, woodenstand_taken[7]));
      });
    }
    if (!pressable && symbol_taken[1] && woodenstand_taken[7]) s.at("b1.oc").setVisible(false);
  });
}

}  // namespace qv::level01
