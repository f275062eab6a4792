// The shore (main1) and its close-ups: the washed-up letter, the steps up to the boathouse, the
// drifting boat that the rope and the oar bring alongside, the brass crank on the islet, the
// rockfall over the gate works and the works' hatch. The rockfall's buttons and the end of the
// level have their own files.
#include "framework/sounds.h"
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

// Where the rules put what must be out of reach: left of the stage, or below it.
constexpr Point kAway{-144, 277};
constexpr Point kLetterAway{456, 958};
// The boat's link once the door of the boathouse is open.
constexpr Point kBoatLink{182, 290};

// The boat of the close-up: the rope is in place on frame 27, the oar on frame 28, its last.
constexpr int kRopeInPlace = 27;
constexpr int kBoatFrames = 28;
// The boat of the shore sails from the frame where the close-up left it.
constexpr int kSailsFrom = 28;

// A link out of reach, left of the stage: no hand shows over it there.
void putAway(Clip& link) {
  link.moveTo(kAway);
  link.setHandCursor(false);
}

}  // namespace

void GameMc2::shore() {
  scene("main1", [this] {
    // The letter: read once, its cross puts it away for the rest of the game.
    Clip& letter = clip("pop_up");
    if (puzzlesolved[50]) {
      letter.moveTo(kLetterAway);
    } else {
      Clip& cross = letter.at("talmoClose");
      cross.setHandCursor(true);
      react(cross, ClipEvent::Press, [this](Clip& cross) {
        unreact(cross, ClipEvent::Press);
        clip("pop_up").moveTo(kLetterAway);
        puzzlesolved[50] = true;
      });
    }
    hideWhen(clip("red_but"), button_taken2.value());
    // The steps lead to the boathouse's door until it is open, then straight in; the boat is
    // reached only once the door is open.
    if (puzzlesolved[1]) {
      putAway(clip("main2"));
      clip("zoom30").moveTo(kBoatLink);
    } else {
      putAway(clip("bmain3"));
      putAway(clip("zoom30"));
    }
    stopped("zm36_mc").jumpTo(button_click1 && button_click2 ? 2 : 1);
    Clip& rock = stopped("zm34_mc");
    if (bomb_Hit) rock.jumpTo(13);
    if (bomb_Hit && firestick_Hit) {
      showLast(rock);
      rock.at("n1").setVisible(button_Hit1.value());
      rock.at("n2").setVisible(button_Hit2.value());
    }
    // The boat sails across to the islet once, on the first arrival after the oar is in it.
    Clip& boat = stopped("boat_mc");
    if (boat.totalFrames() < kSailsFrom) throw ScriptError("the shore's boat_mc has fewer than 28 frames");
    onFrame(boat, boat.totalFrames() - 1, [this](Clip& b) {
      b.stop();
      enabletrue();
    });
    if (puzzlesolved[24]) return showLast(boat);
    if (!boat2_hit) return;
    puzzlesolved[24] = true;
    boat.playFrom(kSailsFrom);
  });

  // The boat: the rope with its grapnel thrown from the jetty pulls it alongside; the red Button
  // lies across its rowlock, and once that is taken the oar goes in. Its close-up then ends once,
  // back on the shore, where the boat sails on.
  closeUp("zoom30", fw::backTo("main1"), [this] { boatStages(clip("boat_mc")); });
  closeUp("zoom31", fw::backTo("main1"));
  closeUp("zoom32", fw::backTo("zoom30"));
  item(fw::in("zoom32", {}, false), "zm32_mc", Button24, button_taken2);
  // The crank on the islet, reached over the sailed boat's bow.
  closeUp("zoom33", fw::backTo("main1"));
  item(fw::in("zoom33"), "zm33_mc", Lever25, knob_taken3);

  // The rockfall: the Bomb set in its hollow, then lit by the MatchStick, clears the works' panel;
  // once its two buttons are pressed the rockfall is no more to be seen, and the shore shows.
  closeUp("zoom34", fw::backTo("main1"), [this] {
    rockfall(clip("zm34_mc"));
    if (button_click1 && button_click2) goTo("main1");
  });

  // The hatch of the works: open once both buttons are pressed, and it leads on inside.
  closeUp("zoom36", fw::backTo("main1"), [this] {
    if (!(button_click1 && button_click2)) return;
    clip("zm36_mc").jumpTo(2);
    after(
        300, [this] { goTo("zoom38"); }, fw::Hold::View);
  });
}

void GameMc2::boatStages(Clip& boat) {
  if (boat.totalFrames() != kBoatFrames) throw ScriptError("the boat of zoom30 needs exactly 28 frames");
  onFrame(boat, 0, [this](Clip& b) {
    b.stop();
    if (boat1_hit) b.jumpTo(kRopeInPlace);
  });
  onFrame(boat, kRopeInPlace - 1, [this](Clip& b) {
    b.stop();
    enabletrue();
    if (button_taken2) b.at("oc").setVisible(false);
    if (boat2_hit && button_taken2) showLast(b);
  });
  onFrame(boat, kBoatFrames - 1, [this](Clip& b) {
    b.stop();
    enabletrue();
    if (puzzlesolved[67]) return;
    puzzlesolved[67] = true;
    after(
        200, [this] { goTo("main1"); }, fw::Hold::View);
  });
}

// The rockfall's stages: the hollow (frame 1), the bomb with its fuse (13), the cleared panel
// (its last), which shows the buttons placed and leads on to the panel.
void GameMc2::rockfall(Clip& rock) {
  onFrame(rock, 0, [this](Clip& r) {
    r.stop();
    if (bomb_Hit) r.jumpTo(13);
  });
  onFrame(rock, 12, [this](Clip& r) {
    r.stop();
    enabletrue();
    if (firestick_Hit) showLast(r);
  });
  onFrame(rock, rock.totalFrames() - 1, [this](Clip& r) {
    r.stop();
    enabletrue();
    r.at("n1").setVisible(button_Hit1.value());
    r.at("n2").setVisible(button_Hit2.value());
    r.setHandCursor(true);
    leadOn(r, "zoom35");
  });
}

}  // namespace qv::level02
