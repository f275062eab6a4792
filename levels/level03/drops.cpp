// Where level 3's items are used: each rule names the view, the items, the flag that records the
// use, the state the target must be in, the clip the item must be released over and what then
// plays. No two rules share an item, so at most one holds in a release. No rule plays a sound or
// starts a timer; each locks input once its target plays (the level's setting), and the
// target's own scripts lift it.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::drops() {
  // The vegetable tray: each vegetable into its own hollow, anywhere on the tray; the fourth
  // springs the drawer open at once, within the release.
  drop(fw::SocketDrop{.view = "zoom5",
                      .box = "vegbox",
                      .socket = "m",
                      .fits = {{Gourd}, {Carrot}, {Apple}, {Beetroot}},
                      .items = {Gourd, Carrot, Apple, Beetroot},
                      .hits = fw::members(veg_Hit),
                      .accepts = 1,
                      .delayMs = 0,
                      .opens = "y"});
  // The torn paper: the strip and the small corner laid in their gaps on the big corner; the last
  // one's own end joins the drawing.
  drop(fw::SocketDrop{.view = "iner1",
                      .box = "arwpaper",
                      .onto = "arwpaper.t",
                      .socket = "e",
                      .firstSocket = 2,
                      .fits = {{TornStrip}, {SmallCorner}},
                      .items = {TornStrip, SmallCorner},
                      .hits = {bp_Hit[2], bp_Hit[3]},
                      .accepts = 1,
                      .opens = {}});

  // One tool for each target.
  drop({.view = "zoom7",
        .items = {Stick},
        .hit = stick_Hit,
        .onto = "wheel.w",
        .target = "wheel",
        .accepts = 1});
  drop({.view = "iner3",
        .items = {Knife},
        .hit = knife_Hit,
        .onto = "iorange.o",
        .target = "iorange",
        .accepts = 1});
  drop({.view = "zoom8", .items = {Key}, .hit = key_Hit1, .onto = "locker", .accepts = 1});
  // The puzzle box: the chisel into the crack first, then the hammer on the chisel.
  drop({.view = "zoom11", .items = {Chisel}, .hit = chisel_Hit, .onto = "puzzlebox", .accepts = "a"});
  drop({.view = "zoom11",
        .items = {Hammer},
        .hit = hammer_Hit,
        .onto = "puzzlebox",
        .accepts = "b",
        .from = 11});
  drop({.view = "zoom12", .items = {WoodOpener}, .hit = knob_Hit, .onto = "circlebox", .accepts = 1});
  drop({.view = "zoom21", .items = {CrowBar}, .hit = rod_Hit, .onto = "barrel", .accepts = 1});
  drop({.view = "zoom22", .items = {WoodStar}, .hit = star_Hit, .onto = "starstone", .accepts = 1});
  drop({.view = "zoom29", .items = {WoodKnob}, .hit = screw_Hit, .onto = "bell", .accepts = 1});

  // The niche box: each medallion into its own hollow, dropped on the panel of hollows; the
  // fourth's own end opens the box.
  drop(fw::SocketDrop{.view = "zoom30",
                      .box = "symbolbox",
                      .onto = "symbolbox.r",
                      .socket = "s",
                      .fits = {{WheatMedal}, {HorseshoeMedal}, {BeeMedal}, {SunMedal}},
                      .items = {WheatMedal, HorseshoeMedal, BeeMedal, SunMedal},
                      .hits = fw::members(symbol_Hit),
                      .accepts = "i",
                      .opens = {}});
  // The front door's tithe lock: each coin into the slot of its number, anywhere on the plate;
  // the tenth's own end lifts the cover on the ring.
  const std::vector<int> coins = {Coin1, Coin2, Coin3, Coin4, Coin5, Coin6, Coin7, Coin8, Coin9, Coin10};
  std::vector<std::vector<int>> slots;
  for (int coin : coins) slots.push_back({coin});
  drop(fw::SocketDrop{.view = "zoom32",
                      .box = "coinbox",
                      .socket = "c",
                      .fits = slots,
                      .items = coins,
                      .hits = fw::members(coin_Hit),
                      .accepts = 1,
                      .opens = {}});
}

}  // namespace qv::level03
