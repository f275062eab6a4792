// Where level 9's items are used: the stones in their holes (zoom7) and sockets (zoom6), the
// symbols in their sockets (zoom25), the eggs, spiders, fire bowl, pot and jug on the stages of
// the staged puzzle (zoom33), the coal, fire stick and full hand fan in the bowl (iner4) and the
// coins in their sockets (zoom38). The rules are tried in this order and the first that holds is
// the only one that acts; the target is always the whole clip, never one socket.
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

constexpr std::uint64_t kHolesFullMs = 500;  // the holes' close-up is entered anew this late
constexpr std::uint64_t kOpensMs = 300;      // a full set of sockets plays on this late

// One item onto a staged clip standing on `stage`, which plays on from there.
fw::Drop staged(std::string view, std::vector<int> items, fw::Flag& hit, std::string clip, fw::From stage,
                fw::Condition when = {}) {
  fw::From from = stage;
  return {.view = std::move(view),
          .items = std::move(items),
          .hit = hit,
          .when = std::move(when),
          .onto = std::move(clip),
          .accepts = std::move(stage),
          .from = std::move(from)};
}

// Sockets that each take their own item, wherever it falls on the clip standing on `stage`.
fw::SocketDrop ownSockets(std::string view, std::string box, std::string socket, std::vector<int> items,
                          std::vector<fw::FlagRef> hits, fw::Flag& full, fw::From stage, fw::From opens) {
  std::vector<std::vector<int>> fits;
  for (int kind : items) fits.push_back({kind});
  return {.view = std::move(view),
          .box = std::move(box),
          .socket = std::move(socket),
          .fits = std::move(fits),
          .items = std::move(items),
          .hits = std::move(hits),
          .accepts = std::move(stage),
          .full = full,
          .delayMs = kOpensMs,
          .opens = std::move(opens)};
}

}  // namespace

void GameMc9::drops() {
  // Stone K into its hole, once it has sat in its socket. The fifth locks input and enters the
  // close-up anew 500 ms later, which arms the holes' lock; an inner view opened meanwhile holds
  // the jump back, and closing it enters the close-up anew all the same. A drop rule sets only
  // flags true before its clip plays, so the stone's taken-back flag is cleared in the rule's own
  // steps: within the same release, before any save or frame script can read it.
  for (int k = 1; k <= 5; ++k) {
    const std::string hole = "puzz7.h" + std::to_string(k);
    drop({.view = "zoom7",
          .items = {k},
          .hit = hstone_hit[k],
          .when = [this, k] { return puzzlesolved[16 + k].value(); },
          .onto = "puzz7",
          .target = hole,
          .accepts = 1,
          .plays = hole,
          .then =
              [this, k] {
                hstone[k] = false;
                if (!checkvariables(5, hstone_hit)) return;
                puzzlesolved[16] = true;
                enablefalse();
                after(
                    kHolesFullMs, [this] { goTo("zoom40"); }, fw::Hold::View);
              }});
  }
  // Stone K into its socket: it has sat there once, for good. Its taken-back flag is cleared as
  // the hole's is.
  for (int k = 1; k <= 5; ++k) {
    const std::string socket = "puzz6.c" + std::to_string(k);
    drop({.view = "zoom6",
          .items = {k},
          .hit = cstone_hit[k],
          .onto = "puzz6",
          .target = socket,
          .accepts = 1,
          .plays = socket,
          .sets = puzzlesolved[16 + k],
          .then = [this, k] {
            cstone[k] = false;
            if (checkvariables(5, cstone_hit)) puzzlesolved[22] = true;
          }});
  }

  drop(ownSockets("zoom25", "puzz25", "s", {TurtleSymbol, ElephantSymbol, PawSymbol}, fw::members(symbol_hit),
                  puzzlesolved[24], 1, 2));

  // The staged puzzle: the eggs once the second clue paper has been read, either egg first; then
  // the four spiders, each into its own socket; then the fire bowl, the pot and the jug.
  const fw::Condition read = [this] { return puzzlesolved[15].value(); };
  fw::Drop firstEgg = staged("zoom33", {Egg1, Egg2}, egg_hit[1], "puzz33", 1, read);
  firstEgg.from = 2;
  drop(firstEgg);
  drop(staged("zoom33", {Egg1, Egg2}, egg_hit[2], "puzz33", "a2", read));
  drop(ownSockets("zoom33", "puzz33", "i", {PinkSpider, GreySpider, RedSpider, OrangeSpider},
                  fw::members(spider_hit), puzzlesolved[27], "a3", "a3"));
  drop(staged("zoom33", {FireBowl}, firebowl_hit, "puzz33", "a4"));
  drop(staged("zoom33", {PotWithLiquid}, potwithwater_hit, "puzz33", "a5"));
  drop(staged("zoom33", {Jug}, jug_hit, "puzz33", "a6"));

  drop(staged("iner4", {Coal}, coal_hit, "puzin4", "a1"));
  drop(staged("iner4", {FireStick}, firestick_hit, "puzin4", "a2"));
  drop(staged("iner4", {FullHandFan}, fullhandfan_hit, "puzin4", "a3"));

  // Any coin into the first empty socket.
  fw::SocketDrop coins = ownSockets("zoom38", "puzz38", "c", {Coin1, Coin2, Coin3}, fw::members(coin_hit),
                                    puzzlesolved[35], 1, 2);
  coins.fits = {};
  drop(coins);
}

}  // namespace qv::level09
