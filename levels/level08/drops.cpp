// Where level 8's items are used. Each rule names the view, the item, the flag that records the
// use, the clip the item must be released over and the frame it must stand on; the rules are
// tried in this order and the first that holds is the only one that acts. A set of sockets takes
// each item into its own socket, wherever on the clip it is dropped; the two short
// swords fill the cabinet's cradles in the order they come, one cradle for each.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {
namespace {

// A target that takes one item on its first frame and plays on from `from`, input held until its
// end (or, for the armour, until the chest it leads to stands open).
fw::Drop onto(std::string view, int item, fw::Flag& hit, std::string target, fw::From from = 2) {
  return {.view = std::move(view),
          .items = {item},
          .hit = hit,
          .onto = std::move(target),
          .accepts = 1,
          .from = std::move(from)};
}

// Sockets that each take their own item while the clip stands on its first frame; full, the clip
// opens 200 ms later, held back once its view is left.
fw::SocketDrop sockets(std::string view, std::string box, std::vector<int> items,
                       std::vector<fw::FlagRef> hits, fw::Flag& full) {
  std::vector<std::vector<int>> fits;
  for (int kind : items) fits.push_back({kind});
  return {.view = std::move(view),
          .box = std::move(box),
          .fits = std::move(fits),
          .items = std::move(items),
          .hits = std::move(hits),
          .accepts = 1,
          .full = full,
          .delayMs = 200};
}

}  // namespace

void GameMc8::drops() {
  const auto slide = [this] { playsound(fw::sounds::kSlide); };
  drop(onto("zoom4", Spear, i3_hit, "pub"));
  drop(onto("iner1", Rod, i5_hit, "hand"));
  fw::Drop ball = onto("zoom11", IronBall, i9_hit, "puz11");
  ball.then = slide;
  drop(ball);
  drop(onto("iner3", Rope, i15_hit, "hook"));
  drop(onto("zoom17", LongSword, i13_hit, "puz17"));
  fw::Drop rope = onto("zoom17", RopeWithHook, i17_hit, "puz17", "a2");
  rope.accepts = "a2";
  drop(rope);
  drop(onto("iner5", Handle, i20_hit, "box"));
  fw::Drop crane = onto("zoom30", CraneCrest, i29_hit, "puz30");
  crane.then = slide;
  drop(crane);
  drop(onto("zoom31", Wheel, i30_hit, "puz31"));

  fw::SocketDrop buttons = sockets("zoom29", "puz29", {PlumButton, SnowButton, MapleButton, IrisButton},
                                   fw::members(symbol_hit), puzzlesolved[1]);
  buttons.opensSound = std::string(fw::sounds::kSlide);
  drop(buttons);
  // Either sword into the first empty cradle.
  fw::SocketDrop swords =
      sockets("zoom24", "puz24", {ShortSword1, ShortSword2}, fw::members(circle_hit), puzzlesolved[15]);
  swords.fits = {};
  swords.opensSound = std::string(fw::sounds::kSlide);
  drop(swords);
  // The crests turn the table over onto its board, silently.
  drop(sockets("zoom23", "puz23",
               {WisteriaCrest, PaulowniaCrest, ChrysanthemumCrest, HollyhockCrest, PlumCrest, BambooCrest},
               fw::members(sy_hit), puzzlesolved[16]));
  // The four beasts in the shrine only set its flag: nothing opens, and input stays free.
  fw::SocketDrop beasts =
      sockets("zoom8", "puz8", {Tortoise, Dragon, Tiger, Bird}, fw::members(sym_hit), puzzlesolved[18]);
  beasts.opens = {};
  beasts.locksWhenFull = false;
  drop(beasts);
}

}  // namespace qv::level08
