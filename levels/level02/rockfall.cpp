// The rockfall at the cliff foot (zoom34) and the gate works it hides: the Bomb set in its
// hollow and lit by the MatchStick clears the works' panel (zoom35), whose sockets take the blue
// and the red Button; both buttons pressed in one visit open the works' hatch (zoom36).
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

constexpr int kBombInPlace = 13;

}  // namespace

void GameMc2::rockfall() {
  // Once the two buttons are pressed the rockfall is no more to be seen: the shore shows.
  closeUp("zoom34", fw::backTo("main1"), [this] {
    rockfallStages(clip("zm34_mc"));
    if (button_click1 && button_click2) goTo("main1");
  });
  closeUp("zoom35", fw::backTo("zoom34"), [this] { worksPanel(clip("zm35_mc")); });

  // The hatch: open once both buttons are pressed, and it leads on inside. The rockfall beside it
  // shows as the shore shows it.
  closeUp("zoom36", fw::backTo("main1"), [this] {
    rockfallPicture(stopped("zm34_mc"));
    if (!(button_click1 && button_click2)) return;
    clip("zm36_mc").jumpTo(2);
    after(
        300, [this] { goTo("zoom38"); }, fw::Hold::View);
  });
}

// The rockfall as the shore shows it: the hollow, the bomb in it, or the cleared panel with the
// buttons placed so far.
void GameMc2::rockfallPicture(Clip& rock) {
  if (!bomb_Hit) return;
  rock.jumpTo(kBombInPlace);
  if (!firestick_Hit) return;
  showLast(rock);
  showPlacedButtons(rock);
}

void GameMc2::showPlacedButtons(Clip& rock) {
  rock.at("n1").setVisible(button_Hit1.value());
  rock.at("n2").setVisible(button_Hit2.value());
}

// The rockfall's stages: the hollow (frame 1), the bomb with its fuse (13), the cleared panel
// (its last), which leads on to the panel, silently.
void GameMc2::rockfallStages(Clip& rock) {
  auto bared = [this](Clip& r) {
    showPlacedButtons(r);
    r.setHandCursor(true);
    leadOn(r, "zoom35");
  };
  stages(rock, {{"", bomb_Hit, {}, 1},
                {"", firestick_Hit, {}, kBombInPlace, 2},
                {"", {}, bared, rock.totalFrames(), 14}});
}

// The works' panel: its sockets at "i" (frame 1), its two buttons at "j" (frame 2). A socket that
// takes its Button plays on to its frame 1 again, where it settles; with both in, the buttons.
void GameMc2::worksPanel(Clip& panel) {
  expectLabelAt(panel, "i", 1);
  expectLabelAt(panel, "j", 2);
  auto bothPlaced = [this] { return button_Hit1 && button_Hit2; };
  onLabel(panel, "i", [bothPlaced](Clip& p) {
    if (bothPlaced()) return p.jumpTo("j");
    p.stop();
  });
  onLabel(panel, "j", [this](Clip& p) {
    p.stop();
    enabletrue();
    pressSet(p,
             {.pressed = {button_click1, button_click2}, .completed = puzzlesolved[30], .leadsTo = "zoom36"});
  });
  const std::weak_ptr<Clip> weak = panel.self();
  for (const char* name : {"b1", "b2"}) {
    Clip& socket = panel.at(name);
    if (socket.frame() != 1) continue;
    onFrame(socket, 0, [this, weak, bothPlaced] {
      auto p = weak.lock();
      if (!p) return;
      p->stop();
      if (bothPlaced()) return p->jumpTo("j");
      for (const auto& [other, placed] :
           {std::pair{"b1", button_Hit1.value()}, std::pair{"b2", button_Hit2.value()}}) {
        Clip& s = p->at(other);
        s.stop();
        if (!placed) continue;
        enabletrue();
        showLast(s);
      }
    });
  }
}

}  // namespace qv::level02
