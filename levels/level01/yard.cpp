// The archery yard (main2) and its close-ups: the popinjay on its pole that the Bow and an Arrow
// bring down, the skull stand with its four hollows, the sword stand, the acorn drawer, the loose
// stone, skull and stick, and the close view of the yard's right-hand side. The globe with the
// wheel box and the horn have their own files.
#include "framework/sounds.h"
#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

// Skull kind and hit flag number of each hollow of the skull stand, hollow 1 first.
constexpr int kSkullOf[] = {Skull15, Skull16, Skull19, Skull17};

}  // namespace

void GameMc1::yard() {
  scene("main2", [this] {
    handCursors({"zoom2", "zoom24", "zoom19", "zoom10", "zoom27", "zoom15", "zoom22", "zoom17"});
    stopped("msgMc");
    stopped("stand6");
    Clip& horn = stopped("horn");
    skullStandPicture();
    hideWhen(clip("psymbol3"), woodenstand_taken[18].value());
    hideWhen(stopped("psymbol5"), woodenstand_taken[16].value());
    globePicture(true);
    hideWhen(clip("psymbol10"), woodenstand_taken[2].value());
    horn.setVisible(Clue4_Saw && woodenstand_taken[21]);  // the clue seen and the Horn taken
    hornStages();
    Clip& sword = stopped("stand9.hit");
    if (obj_hit[12]) showLast(sword);
    birdStages();
    Clip& drawer3 = stopped("drawer3");
    if (num3_Corrected) {
      showLast(drawer3);
      hideWhen(drawer3.at("oc"), woodenstand_taken[13].value());
    } else {
      for (int k = 1; k <= 4; ++k) drawer3.at("k" + std::to_string(k)).jumpTo(1);
    }
    stopped("msgMc");
    messageScripts();
  });

  closeUp("zoom2", fw::backTo("main2"), [this] { item("psymbol10", Stone2, woodenstand_taken[2]); });
  closeUp("zoom11", fw::backTo("main2"));  // the carved wheel: the wheel box's clue
  closeUp("zoom18", fw::backTo("main2"));
  closeUp("zoom46", fw::backTo("main2"));
  closeUp("zoom22", fw::backTo("main2"), [this] {
    stopped("psymbol5");
    item("psymbol5", Skull16, woodenstand_taken[16]);
  });
  closeUp("zoom24", fw::backTo("main2"), [this] { item("psymbol3", Stick, woodenstand_taken[18]); });

  // The close view of the right-hand side: pictures of the skull stand and the globe, and the bird.
  closeUp("zoom15", fw::backTo("main2"), [this] {
    hideWhen(stopped("psymbol5"), woodenstand_taken[16].value());
    globePicture(false);
    stopped("stand6");
    skullStandPicture();
    birdStages();
  });

  // The sword stand: the Sword dropped into its slot plays its plate down.
  closeUp("zoom17", fw::backTo("main2"),
          [this] { puzzle("stand9.hit", {.solved = obj_hit[12], .freesInput = true}); });

  // The acorn drawer: its code shows on the sword stand's plate once the Sword is in.
  closeUp("zoom19", fw::backTo("main2"), [this] {
    lockedContainer("drawer3",
                    {.dials = "k",
                     .answer = {2, 3, 5, 4},
                     .solved = num3_Corrected,
                     .needs = obj_hit[12],
                     .sound = std::string(fw::sounds::kDrawer),
                     .stopButton = false},
                    fw::reward("oc", Amulet, woodenstand_taken[13]));
  });

  // The skull stand: each skull has its own hollow; when the fourth hollow has played, the stand
  // opens and offers an Arrow.
  closeUp("zoom27", fw::backTo("main2"), [this] {
    puzzle("stand6", {.solved = puzzlesolved4,
                      .arm =
                          [this](Clip&) {
                            for (int k = 1; k <= 4; ++k)
                              puzzle("stand6.hit" + std::to_string(k), {.solved = obj_hit[kSkullOf[k - 1]],
                                                                        .opened =
                                                                            [this](Clip&) {
                                                                              for (int skull : kSkullOf)
                                                                                if (!obj_hit[skull]) return;
                                                                              enablefalse();
                                                                              clip("stand6").playFrom(2);
                                                                            },
                                                                        .freesInput = true});
                          },
                      .reward = fw::reward("oc", Arrow10, woodenstand_taken[10]),
                      .freesInput = true,
                      .atEnd = [this](Clip& stand) { showSkullsIn(stand); }});
  });
}

// The hollows of a stand opened by its four skulls: each shows its skull, which stays there.
void GameMc1::showSkullsIn(Clip& stand) {
  for (int k = 1; k <= 4; ++k) showLast(stand.at("hit" + std::to_string(k)));
}

// The skull stand as the yard and its close view show it.
void GameMc1::skullStandPicture() {
  Clip& stand = clip("stand6");
  if (puzzlesolved4) {
    showLast(stand);
    showSkullsIn(stand);
    hideWhen(stand.at("oc"), woodenstand_taken[10].value());
    return;
  }
  for (int k = 1; k <= 4; ++k) {
    Clip& hollow = stand.at("hit" + std::to_string(k));
    hollow.jumpTo(1);
    if (obj_hit[kSkullOf[k - 1]]) showLast(hollow);
  }
}

// The globe as the yard and its close view show it; the yard also shows the wheel's stage.
void GameMc1::globePicture(bool showStage) {
  Clip& upper = stopped("clobe.clobe");
  Clip& lower = stopped("clobe.clobe1");
  if (!obj_hit[5]) return;
  showLast(upper);
  showLast(lower);
  Clip& box = lower.at("box");
  if (FinisFix) {
    showLast(box);
    hideWhen(box.at("oc"), woodenstand_taken[6].value());
    return;
  }
  box.stop();
  Clip& wheel = box.at("wheel");
  wheel.jumpTo(1);
  if (!showStage) return;
  for (int k = 1; k <= 3; ++k)
    if (OpenFix[k]) wheel.jumpTo(k + 1);
}

// The popinjay: the Bow laid on it brings it to "s2", an Arrow then to "s3", where the Bow flies
// back into the bar and the Clue paper it held can be taken.
void GameMc1::birdStages() {
  Clip& bird = clip("bird");
  atStage(bird, "s1", [this](Clip& b) {
    if (clickFinn[1]) b.jumpTo("s2");
  });
  atStage(bird, "s2", [this](Clip& b) {
    if (clickFinn[2]) b.jumpTo("s3");
  });
  atStage(bird, "s3", [this](Clip& b) {
    b.at("oc1").setVisible(false);
    if (!woodenstand_taken[99]) clickFunction(Bow, woodenstand_taken[99]);  // no tap, no sound
    Clip& paper = b.at("oc2");
    if (woodenstand_taken[11]) {
      paper.setVisible(false);
    } else {
      object_takenfun(paper, CluePaper, woodenstand_taken[11]);
    }
  });
}

}  // namespace qv::level01
