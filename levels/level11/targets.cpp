// The drop targets' scripts: the single targets, which stand open once their item is in; the
// socket clips, whose sockets fill one by one and which open once full; and the three chains,
// each a clip whose end moves the player on to the next: the organ's lever and knob to the
// carousel, the knife on the rope to the glass cabinet, the wand on the top hat to the vanishing
// cabinet in the back tent.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::singleTarget(const std::string& view, const std::string& path, fw::Flag& hit,
                            fw::Rewards prizes) {
  puzzle(fw::in(view), path, {.solved = hit, .rewards = std::move(prizes)});
}

void GameMc11::socketClip(const std::string& view, const std::string& path, fw::FlagFamily& hits,
                          fw::Flag& solved, fw::Reward prize) {
  fw::ClipBinding b;
  b.start = [this, &hits, &solved](Clip& c) {
    c.stop();
    if (solved) return c.jumpTo(c.totalFrames());
    armSockets(c, "i", hits);
  };
  b.end = [this, prize](Clip& c) {
    enabletrue();
    c.stop();
    offer(c, prize);
  };
  std::vector<std::string> parts = fw::numbered("i", hits.size());
  parts.push_back(prize.child);
  live(view, path, b, std::move(parts));
}

void GameMc11::armSockets(Clip& c, const std::string& prefix, fw::FlagFamily& hits, bool freesAtStart) {
  for (int k = 1; k <= hits.size(); ++k) {
    Clip& socket = c.at(prefix + std::to_string(k));
    socket.stop();
    onFrame(socket, 0, [this, &filled = hits[k], freesAtStart](Clip& s) {
      if (freesAtStart) enabletrue();
      s.stop();
      if (filled) s.jumpTo(s.totalFrames());
    });
    onFrame(socket, socket.totalFrames() - 1, [this](Clip& s) {
      enabletrue();
      s.stop();
    });
  }
}

// A clip whose copy in the close-up's room runs the same scripts, so that the room shows it as it
// stands and goes on where it stopped; the copy lies under the room's link and takes no tap.
void GameMc11::live(const std::string& view, const std::string& path, fw::ClipBinding play,
                    std::vector<std::string> parts) {
  fw::ClipBinding copy = play;
  copy.start = [start = play.start](Clip& c) {
    c.setTakesInput(false);
    c.setPassesInput(false);
    if (start) start(c);
  };
  bound(fw::in(view), path, std::move(play), std::move(copy), std::move(parts));
}

// --- chain 1: the lever set in the organ, its knob pressed, the carousel turning

void GameMc11::startz6(Clip& c) {
  c.stop();
  expectLabelAt(c, "a2", 11);  // the knob's script is bound to frame 11
  if (i_hit[5]) c.jumpTo("a2");
}

void GameMc11::midz6(Clip& c) {
  enabletrue();
  c.stop();
  if (puzzlesolved[3]) return c.jumpTo(c.totalFrames());
  Clip& knob = c.at("k1");
  knob.setHandCursor(true);
  react(knob, ClipEvent::Click, [this, organ = std::weak_ptr<Clip>(c.self())](Clip&) {
    if (auto held = organ.lock()) cfn(*held);
  });
}

// The organ plays on by itself: input stays free.
void GameMc11::cfn(Clip& c) {
  puzzlesolved[3] = true;
  if (Clip* knob = c.child("k1")) unreact(*knob, ClipEvent::Click);
  c.playFrom("a2");
}

void GameMc11::stopz6(Clip& c) {
  enabletrue();
  c.stop();
  if (!puzzlesolved[4]) goTo("zoom7");
}

void GameMc11::startz7(Clip& c) {
  c.stop();
  if (puzzlesolved[3] && !puzzlesolved[4]) {
    c.playFrom(2);
    enablefalse();
  } else if (puzzlesolved[4]) {
    c.jumpTo(c.totalFrames());
  }
}

void GameMc11::stopz7(Clip& c) {
  enabletrue();
  c.stop();
  puzzlesolved[4] = true;
  offer(c, fw::reward("obj6", Star6, obj_taken[6]));
}

// --- chain 2: the knife cuts the tarpaulin loose, the glass cabinet stands bare

void GameMc11::startz12(Clip& c) {
  c.stop();
  if (i_hit[9]) c.jumpTo(c.totalFrames());
}

// Only the close-up's own clip leads on, and only until the cabinet has been seen open.
void GameMc11::stopz12(Clip& c) {
  enabletrue();
  c.stop();
  if (levelClip().label() == "zoom12" && !puzzlesolved[17]) goTo("zoom10");
}

void GameMc11::startz10(Clip& c) {
  c.stop();
  if (i_hit[9]) c.jumpTo(c.totalFrames());
}

void GameMc11::stopz10(Clip& c) {
  c.stop();
  puzzlesolved[17] = true;
  offer(c, fw::reward("obj10", Diamond, obj_taken[10]));
}

// --- chain 3: the wand on the top hat, then the vanishing cabinet opening in the back tent

void GameMc11::startz23(Clip& c) {
  c.stop();
  if (i_hit[18]) c.jumpTo(c.totalFrames());
}

// Only the close-up's own clip leads to the back tent: the tent's copy, open at every arrival
// there, would otherwise send the tent back to itself again and again.
void GameMc11::stopz23(Clip& c) {
  enabletrue();
  c.stop();
  if (levelClip().label() == "zoom23" && !puzzlesolved[10]) goTo("main3");
}

void GameMc11::startz24(Clip& c) {
  c.stop();
  if (i_hit[18] && !puzzlesolved[10]) {
    enablefalse();
    c.playFrom(2);
  } else if (puzzlesolved[10]) {
    c.jumpTo(c.totalFrames());
  }
}

void GameMc11::stopz24(Clip& c) {
  enabletrue();
  c.stop();
  puzzlesolved[10] = true;
}

}  // namespace qv::level11
