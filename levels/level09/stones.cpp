// The five stones: each goes first onto its own socket in zoom6, which marks it as tried, then
// into its own hole in zoom7; a click on a stone in its socket or hole takes it back into the
// bar. With all five in their holes, or all five tried in their sockets, the five dials of the
// holes' clip may open on the first clue paper.
#include "framework/inventory.h"
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

constexpr int kStones = 5;
// A stone taken back from sockets 2 to 5 leaves its socket empty this long after the click.
constexpr std::uint64_t kSocketEmptiesMs = 400;

std::string numberedName(const char* prefix, int k) {
  return prefix + std::to_string(k);
}

}  // namespace

// Sockets `prefix`1 to `prefix`<count> of `c`, each on frame 1 when empty: each shows its item
// while `filled` says so; its last frame stops it and gives input back, then `seated` offers what
// a filled socket offers. An item still flying into the bar keeps input locked until it lands:
// a close-up entered anew meanwhile (the fifth hole's) must not let the player leave before a
// stone taken back has left its hole.
void GameMc9::armSockets(Clip& c, const char* prefix, int count, std::function<bool(int k)> filled,
                         std::function<void(int k, Clip& socket)> seated) {
  for (int k = 1; k <= count; ++k) {
    Clip& socket = c.at(numberedName(prefix, k));
    socket.stop();
    onFrame(socket, socket.totalFrames() - 1, [this, k, seated](Clip& s) {
      s.stop();
      if (!inventory().flying()) enabletrue();
      if (seated) seated(k, s);
    });
    onFrame(socket, 0, [k, filled](Clip& s) {
      s.stop();
      if (filled(k)) s.jumpTo(s.totalFrames());
    });
  }
}

// The sockets: each shows its stone while it sits there, but for one on its way back into the bar
// (none is at an arrival).
void GameMc9::startpuzz6(Clip& c) {
  c.stop();
  quietInRoom(c);
  stoneFlying_.fill(false);
  armSockets(
      c, "c", kStones, [this](int k) { return cstone_hit[k] && !stoneFlying_[k]; },
      [this](int k, Clip& socket) { offerStoneBack(k, socket, false); });
}

// The holes and their lock. All five stones in place let the lock open; open, the clip stands
// at its end with the paper.
void GameMc9::startpuzz7(Clip& c) {
  c.stop();
  quietInRoom(c);
  if (checkvariables(kStones, hstone_hit) && !puzzlesolved[38]) puzzlesolved[36] = true;
  if (puzzlesolved[38]) return c.jumpTo(c.totalFrames());
  armSockets(
      c, "h", kStones, [this](int k) { return hstone_hit[k].value(); },
      [this](int k, Clip& hole) { offerStoneBack(k, hole, true); });
  armHolesLock(c);
}

// The hall's copy, on its second frame: the lock's state as the close-up would show it.
void GameMc9::midpuzz7(Clip& c) {
  if (checkvariables(kStones, hstone_hit)) puzzlesolved[36] = true;
  c.stop();
  enabletrue();
  if (puzzlesolved[38]) return c.jumpTo(c.totalFrames());
  armHolesLock(c);
}

void GameMc9::armHolesLock(Clip& c) {
  for (int k = 1; k <= kStones; ++k) c.at(numberedName("n", k)).stop();
  if (puzzlesolved[36]) openLock(c, lockOfPuzz7());
}

void GameMc9::stoppuzz7(Clip& c) {
  c.stop();
  enabletrue();
  offer(c, fw::reward("oc", CluePaper1, cluepaper1));
}

// A stone seated in its socket or hole is taken back by a click on it, silently: it flies into
// the bar under its take-back flag, and its socket or hole empties as it lands
// (onPickupFlagSet). Sockets 2 to 5 show empty already 400 ms after the click; their hit flags
// stay set until the landing, so that a save while the stone flies finds it in its socket, never
// nowhere.
void GameMc9::offerStoneBack(int k, Clip& socket, bool hole) {
  fw::Flag& back = hole ? hstone[k] : cstone[k];
  Clip& seated = socket.at("mc");
  if (back) return seated.setVisible(false);
  seated.setHandCursor(true);
  react(seated, ClipEvent::Click, [this, k, hole, &back, w = std::weak_ptr<Clip>(socket.self())](Clip& self) {
    self.setHandCursor(false);
    unreact(self, ClipEvent::Click);
    self.setVisible(false);
    if (!hole) stoneFlying_[k] = true;
    clickFunction(k, back);
    if (hole || k == 1) return;
    after(
        kSocketEmptiesMs,
        [w] {
          if (auto emptied = w.lock()) emptied->jumpTo(1);
        },
        fw::Hold::View);
  });
}

// The end of a stone's flight back into the bar, after its flag's field is set and before its
// record key: on zoom6 its socket empties, on zoom7 its hole, and the lock may no longer open.
// Elsewhere nothing changes (a stone taken from a room's copy).
void GameMc9::onPickupFlagSet(int kind, fw::Flag& flag) {
  if (kind < 1 || kind > kStones) return;
  const std::string here = levelClip().label();
  if (here == "zoom6" && &flag == &cstone[kind]) {
    cstone_hit[kind] = false;
    stoneFlying_[kind] = false;
    clip("puzz6.c" + std::to_string(kind)).jumpTo(1);
  } else if (here == "zoom7" && &flag == &hstone[kind]) {
    hstone_hit[kind] = false;
    puzzlesolved[36] = false;
    clip("puzz7.h" + std::to_string(kind)).jumpTo(1);
  }
}

}  // namespace qv::level09
