// The cellar (main3) and its close-ups: the hearth whose two stone sockets take the two Stones
// and open the alcove behind the wall; in the alcove the tally carvings, the lever stand for the
// Stick, the amulet stand with its six buttons, the grille over a diamond, the loose Bow and
// skull, and the moon drawer.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::cellar() {
  scene("main3", [this] {
    handCursors({"zoom4", "zoom5", "zoom20", "zoom28", "zoom25", "zoom6", "zoom41", "zoom14", "zoom26"});
    // Until both Stones lie in the hearth the alcove is shut and only the hearth can be looked at.
    for (const char* link : {"zoom26", "zoom5", "zoom20", "zoom28", "zoom25", "zoom6", "zoom41", "zoom14"}) {
      Clip& c = clip(link);
      c.setVisible(obj_hit[2] && std::string_view(link) != "zoom26");
    }
    Clip& room = stopped("dRoom");
    if (!obj_hit[2]) {
      Clip& hearth = room.at("FPlace");
      hearth.jumpTo(1);
      if (obj_hit[1]) hearth.jumpTo("s2");
      return;
    }
    room.jumpTo(2);
    Clip& drawer2 = stopped("dRoom.drawer2");
    if (num2_Corrected) {
      showLast(drawer2);
      hideWhen(drawer2.at("oc"), woodenstand_taken[22].value());
    } else {
      for (int k = 1; k <= 4; ++k) drawer2.at("m" + std::to_string(k)).jumpTo(1);
    }
    hideWhen(clip("dRoom.psymbol1"), woodenstand_taken[9].value());
    Clip& lever = stopped("dRoom.stand7");
    if (obj_hit[18]) {
      clip("zoom26").setVisible(true);
      showLast(lever);
      hideWhen(lever.at("oc"), woodenstand_taken[19].value());
    }
    hideWhen(clip("dRoom.psymbol7"), woodenstand_taken[14].value());
    Clip& grille = stopped("dRoom.box10");
    if (clickFin[10]) showLast(grille);
    Clip& amulet = clip("dRoom.stand8.hit");
    onFrame(amulet, 0, [this](Clip& a) {  // FFRun2
      a.stop();
      if (obj_hit[13]) showLast(a);
    });
    onFrame(amulet, amulet.totalFrames() - 1, [this](Clip& a) {  // FFRun21: the buttons pressed in zoom20
      a.stop();
      for (int k = 1; k <= 6; ++k) a.at("b" + std::to_string(k)).jumpTo(1);
      for (int k = 1; k <= 6; ++k)
        if (symbol_taken[k]) a.at("b" + std::to_string(k)).jumpTo(2);
      if (symbol_taken[1] && woodenstand_taken[7]) a.at("b1.oc").setVisible(false);
    });
  });

  // The hearth: the first Stone dropped on its sockets fills one ("s2"), the second both ("s3"),
  // and the wall behind slides away.
  closeUp("zoom4", fw::backTo("main3"), [this] {
    hideWhen(clip("psymbol1"), woodenstand_taken[9].value());  // the Bow lies in the alcove beyond
    Clip& hearth = clip("FPlace");
    atStage(hearth, "s1", [this](Clip& h) {
      if (obj_hit[1]) h.jumpTo("s2");
    });
    atStage(hearth, "s2", [this](Clip& h) {
      if (obj_hit[2]) h.jumpTo("s3");
    });
    atStage(hearth, "s3", [this](Clip&) { clip("bck").setVisible(false); });
  });

  closeUp("zoom5", fw::backTo("main3"), [this] { Clue1_Saw = true; });  // sun and moon tallies
  closeUp("zoom6", fw::backTo("main3"), [this] { Clue2_Saw = true; });  // leaf and star tallies
  for (const char* plain : {"zoom44", "zoom45", "zoom47", "zoom48"}) closeUp(plain, fw::backTo("main3"));
  closeUp("zoom26", fw::backTo("main3"), [this] { item("psymbol2", Skull19, woodenstand_taken[19]); });
  closeUp("zoom28", fw::backTo("main3"), [this] { item("psymbol1", Bow, woodenstand_taken[9]); });

  // The grille: one tap lifts it, and only then can the diamond under it be taken.
  closeUp("zoom14", fw::backTo("main3"), [this] {
    tapBox("box10", clickFin[10], {}, [this](Clip&) {
      Clip& diamond = clip("psymbol7");
      if (woodenstand_taken[14]) return diamond.setVisible(false);
      if (clickFin[10]) object_takenfun(diamond, Diamond14, woodenstand_taken[14]);
    });
  });

  // The lever stand: the Stick fitted to it pulls the lever, which shows the last skull's hollow.
  // The skull it shows can be taken here as well as in the hollow's own close-up (zoom26): a
  // player taps it where it is seen, and one flag keeps it from being taken twice.
  closeUp("zoom25", fw::backTo("main3"), [this] {
    puzzle("stand7", {.solved = obj_hit[18],
                      .reward = fw::reward("oc", Skull19, woodenstand_taken[19]),
                      .freesInput = true});
  });

  // The amulet stand: the Symbol laid in its hollow brings up six buttons; the first holds a
  // Diamond, the others only stay down once pressed.
  closeUp("zoom20", fw::backTo("main3"), [this] {
    Clip& stand = clip("stand8.hit");
    onFrame(stand, 0, [this](Clip& s) {  // stand8Fun1
      s.stop();
      if (obj_hit[13]) showLast(s);
    });
    onFrame(stand, stand.totalFrames() - 1, [this](Clip& s) {  // stand8Fun2
      enabletrue();
      s.stop();
      for (int k = 1; k <= 6; ++k) {
        Clip& button = s.at("b" + std::to_string(k));
        const std::weak_ptr<Clip> b = button.self();
        onFrame(button, 0, [this, b, k](Clip& c) {
          c.stop();
          if (symbol_taken[k]) return c.jumpTo(2);
          c.setHandCursor(true);
          c.on(ClipEvent::Press, "level01.button", reaction([this, b, k](const Event&) {
                 auto pressed = b.lock();
                 if (!pressed) return;
                 playsound(fw::sounds::kClick);
                 symbol_taken[k] = true;
                 pressed->off(ClipEvent::Press, "level01.button");
                 pressed->setHandCursor(false);
                 pressed->jumpTo(2);
               }));
        });
        onFrame(button, button.totalFrames() - 1, [this, k](Clip& c) {
          c.stop();
          if (k == 1) offerChild(c, "oc", Diamond7, woodenstand_taken[7]);
        });
      }
    });
  });

  // The moon drawer: its code is on the well yard's notice board.
  closeUp("zoom41", fw::backTo("main3"), [this] {
    lockedContainer("drawer2",
                    {.dials = "m",
                     .answer = {3, 5, 2, 4},
                     .solved = num2_Corrected,
                     .needs = Clue5_Saw,
                     .sound = std::string(fw::sounds::kDrawer),
                     .stopButton = false},
                    fw::reward("oc", Scroll, woodenstand_taken[22]));
  });
}

}  // namespace qv::level01
