// The shore (main1) and its close-ups: the washed-up letter, the steps up to the boathouse, the
// drifting boat that the rope and the oar bring alongside and the brass crank on the islet. The
// rockfall over the gate works, and the works themselves, have their own files.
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
      react(cross, ClipEvent::Press, [this](Clip& pressed) {
        unreact(pressed, ClipEvent::Press);
        clip("pop_up").moveTo(kLetterAway);
        puzzlesolved[50] = true;
      });
    }
    // Hauled in and tied up in its close-up, the boat lies alongside here too, the Button on it
    // drawn by its own frame until taken.
    const bool alongside = boat1_hit && !boat2_hit;
    hideWhen(clip("red_but"), button_taken2 || alongside);
    if (alongside) stopped("boat_mc").jumpTo(button_taken2 ? kRopeInPlace : kRopeInPlace - 1);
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
    rockfallPicture(stopped("zm34_mc"));
    expectFrames(clip("boat_mc"), kSailsFrom);
  });

  // The boat sails across to the islet once, on the first arrival after the oar is in it, from
  // where its close-up left it.
  opensOnArrival(fw::in("main1"), "boat_mc",
                 {.after = boat2_hit, .opened = puzzlesolved[24], .plays = kSailsFrom});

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
}

void GameMc2::boatStages(Clip& boat) {
  expectFrames(boat, kBoatFrames, kBoatFrames);  // the oar's drop shows frame 28 as its last
  auto alongside = [this](Clip& b) {
    if (button_taken2) b.at("oc").setVisible(false);
  };
  // The close-up ends on the shore once; the jump holds back when the player has gone on.
  auto oared = [this](Clip&) {
    if (puzzlesolved[67]) return;
    puzzlesolved[67] = true;
    after(
        200, [this] { goTo("main1"); }, fw::Hold::View);
  };
  stages(boat, {{"", boat1_hit, {}, 1},
                {"", [this] { return boat2_hit && button_taken2; }, alongside, kRopeInPlace, 2},
                {"", {}, oared, kBoatFrames}});
}

}  // namespace qv::level02
