// Where level 2's items are used: each rule names the view, the items, the flag that records the
// use, the state the target must be in, the clip the item must be released over and what then
// plays. No two rules share an item and a view, so at most one holds in a release.
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::drops() {
  // The inner views' combinations.
  drop({.view = "iner1", .items = {Rope}, .hit = rope_hit, .onto = "puz1in1", .accepts = 1});
  drop({.view = "iner2", .items = {Hammer}, .hit = in2_hit, .onto = "in2_mc", .accepts = 1});
  drop({.view = "iner5", .items = {Anchor16}, .hit = in3chain_Hit, .onto = "in5_mc", .accepts = 1});

  // The boathouse: the tank, the net over the loft window, then the spyglass in its cradle.
  drop({.view = "zoom3", .items = {RopeWithAnchor3}, .hit = water_hit, .onto = "box_water", .accepts = 1});
  drop({.view = "zoom7",
        .items = {Cutter},
        .hit = zm7_hit,
        .onto = "zm7_mc.hit",
        .target = "zm7_mc",
        .accepts = 1});
  drop({.view = "zoom7",
        .items = {Binocular8},
        .hit = zm7_hit1,
        .onto = "zm7_mc.hit1",
        .target = "zm7_mc",
        .accepts = "a2",
        .from = 20});
  // The two medallions, dropped anywhere over the panel's hollows: the shell fills the left one,
  // the star the right; the panel opens 200 ms after the second, input coming back as it starts.
  drop(fw::SocketDrop{.view = "zoom13",
                      .box = "zm13_mc",
                      .onto = "zm13_mc.hit",
                      .socket = "n",
                      .fits = {{Symbol14}, {Symbol9}},
                      .items = {Symbol9, Symbol14},
                      .hits = {sym2_hit, sym1_hit},
                      .accepts = 1,
                      .full = puzzlesolved[5],
                      .delayMs = 200,
                      .freesInputWhenOpening = true});
  // The winch: the bar in its socket, then the chain with its anchor on the gate's ring.
  drop({.view = "zoom16",
        .items = {Lever15},
        .hit = zm16_hit,
        .onto = "zm16_mc.hit",
        .target = "zm16_mc",
        .accepts = 1});
  drop({.view = "zoom16",
        .items = {ChainWithAnchor},
        .hit = chai_hit,
        .onto = "zm16_mc.ch_hit",
        .target = "zm16_mc",
        .accepts = 14,
        .from = 15});

  // The saints, each into its own hollow wherever it is let go over the plinth; the third takes
  // the chart with it, whose code has done its part, and the plinth opens 200 ms later.
  drop(fw::SocketDrop{.view = "zoom27",
                      .box = "zm27_mc",
                      .socket = "n",
                      .fits = {{Statue19}, {Statue20}, {Statue21}},
                      .items = {Statue19, Statue20, Statue21},
                      .hits = fw::members(man_hit),
                      .accepts = 1,
                      .full = puzzlesolved[20],
                      .delayMs = 200,
                      .usesUp = {CluePaper}});

  // The boat: the wet grapnel thrown from the jetty, then the Oar once the Button is out of the
  // rowlock; the oar shows the boat's last frame at once.
  drop({.view = "zoom30", .items = {RopeWithAnchor26}, .hit = boat1_hit, .onto = "boat_mc", .accepts = 1});
  drop({.view = "zoom30",
        .items = {Oar},
        .hit = boat2_hit,
        .when = [this] { return button_taken2.value(); },
        .onto = "boat_mc",
        .accepts = 27,
        .from = 28,
        .action = fw::DropAction::JumpAndStop});
  // The rowlock's own close-up shows where the oar goes once the Button is out: the oar is taken
  // there too, and the view steps back to the boat, which shows it in place and ends as above.
  drop({.view = "zoom32",
        .items = {Oar},
        .hit = boat2_hit,
        .when = [this] { return button_taken2.value(); },
        .onto = "zm32_boat",
        .action = fw::DropAction::None,
        .locks = false,
        .then = [this] { goTo("zoom30"); }});

  // The rockfall: the Bomb in its hollow, then the MatchStick anywhere on it.
  drop({.view = "zoom34",
        .items = {Bomb},
        .hit = bomb_Hit,
        .onto = "zm34_mc.hit",
        .target = "zm34_mc",
        .accepts = 1});
  drop({.view = "zoom34",
        .items = {MatchStick},
        .hit = firestick_Hit,
        .onto = "zm34_mc",
        .accepts = 13,
        .from = 14});
  // The works' panel: the blue Button into the wave socket, the red into the sun socket. The
  // bared face shows the panel's sockets too, so a Button let go over it is seated from there as
  // well, and shows in its socket at once; with both in, the view steps up to the panel, where
  // they are pressed.
  for (const auto& [kind, hit, socket] :
       {std::tuple{Button22, &button_Hit1, "zm35_mc.b1"}, std::tuple{Button24, &button_Hit2, "zm35_mc.b2"}}) {
    drop({.view = "zoom35",
          .items = {kind},
          .hit = *hit,
          .onto = "zm35_mc.hit",
          .target = "zm35_mc",
          .accepts = 1,
          .plays = socket});
    drop({.view = "zoom34",
          .items = {kind},
          .hit = *hit,
          .when = [this] { return firestick_Hit.value(); },
          .onto = "zm34_mc",
          .action = fw::DropAction::None,
          .locks = false,
          .then =
              [this] {
                showPlacedButtons(clip("zm34_mc"));
                if (button_Hit1 && button_Hit2) goTo("zoom35");
              }});
  }
  // The gearbox: the crank pushed into its socket, input left free, so that it can be turned at
  // once.
  drop({.view = "zoom37",
        .items = {Lever25},
        .hit = knob_Hit,
        .onto = "zm37_mc",
        .accepts = 1,
        .locks = false});
}

}  // namespace qv::level02
