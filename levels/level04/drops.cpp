// Where level 4's items are used. Each rule names the view, the items, the flag that records the
// use, the clip the item must be released over and what then plays; every target takes its items
// only while it stands at "s1". The rules are tried in this order and the first that holds is the
// only one that acts; no two groups of rules share an item.
#include "level04/game_mc4.h"

namespace qv::level04 {

namespace {

// A target that takes one item and plays from "s11", input held until its end.
fw::Drop onto(std::string view, int item, fw::Flag& hit, std::string target) {
  return {.view = std::move(view),
          .items = {item},
          .hit = hit,
          .onto = std::move(target),
          .accepts = "s1",
          .from = "s11"};
}

}  // namespace

void GameMc4::drops() {
  drop(onto("main1", Saw, saw_hit1, "wood1"));
  drop(onto("main2", Wood, wood_hit1, "wood2"));
  drop(onto("main3", BronzeWheel, wheel_hit[1], "pipe1"));
  drop(onto("zoom12", BronzeKey, key_hit[2], "door1"));
  drop(onto("zoom21", Rod, steal_hit1, "wall1"));
  drop(onto("zoom24", Chain, chain_hit1, "chain2"));
  drop(onto("zoom31", CogWheel, wheel_hit[2], "weelbox1"));
  // The knife cuts the doll's cord and the sack's: it stays in its slot, hidden, while the cut
  // plays, and the target's end shows it again or, once both are cut, takes it.
  fw::Drop doll = onto("zoom36", Knife, knife_hit[1], "doll1");
  doll.keepsItem = true;
  drop(doll);
  fw::Drop sack = onto("iner2", Knife, knife_hit[2], "bundle1");
  sack.keepsItem = true;
  drop(sack);
  drop(onto("zoom37", IronKey, key_hit[1], "box8"));

  // Targets of several items: each item shows in its socket at once, input left free; the one
  // that fills the target holds input (but for the fresco frame and the medallion box) and 300 ms
  // later the target opens, unless the player has left its view by then.
  auto sockets = [](std::string view, std::string box, std::vector<int> items, std::vector<fw::FlagRef> hits,
                    fw::Flag& full) {
    return fw::SocketDrop{.view = std::move(view),
                          .box = std::move(box),
                          .items = std::move(items),
                          .hits = std::move(hits),
                          .accepts = "s1",
                          .full = full,
                          .delayMs = 300,
                          .opens = "s11",
                          .stillSockets = true,
                          .locksEach = false};
  };
  // Any star in the next free hollow of the star box's face.
  drop(sockets("main4", "starbox1", {Star1, Star2, Star3, Star4, Star5}, fw::members(star_hit), star_solved));
  drop(sockets("zoom3", "box1", {Skull1, Skull2}, fw::members(skull_hit), skull_solved));
  // Each fragment in its own gap; whole, the fresco stands on "s11", input free.
  fw::SocketDrop fresco = sockets("zoom9", "box3", {SpringPiece, SummerPiece, AutumnPiece, WinterPiece},
                                  fw::members(cluepiece_hit), cluepiece_solved);
  fresco.fits = {{SpringPiece}, {SummerPiece}, {AutumnPiece}, {WinterPiece}};
  fresco.locksWhenFull = false;
  fresco.opening = fw::DropAction::JumpAndStop;
  drop(fresco);
  drop(sockets("zoom26", "doorfirst", {SunDisc1, SunDisc2}, fw::members(doorsymbol_hit), doorsymbol_solved));
  drop(sockets("zoom30", "box6", {Bone1, Bone2, Bone3}, fw::members(bone_hit), bone_solved));
  // Each medallion in its own hollow; full, the plate slides away onto the dials ("s2").
  fw::SocketDrop medallions = sockets("zoom35", "box7", {EagleMedal, OwlMedal, DolphinMedal, BullMedal},
                                      fw::members(symbol_hit), symbol_solved);
  medallions.fits = {{EagleMedal}, {OwlMedal}, {DolphinMedal}, {BullMedal}};
  medallions.locksWhenFull = false;
  medallions.opening = fw::DropAction::JumpAndStop;
  medallions.opens = "s2";
  drop(medallions);
  // The altar's three crescent hollows, reached once the plank bridges the trench.
  fw::SocketDrop altar =
      sockets("main2", "finalbox", {Moon2, Moon3, Moon1}, fw::members(lever_hit), lever_solved);
  altar.when = [this] { return wood_hit1.value(); };
  drop(altar);
}

}  // namespace qv::level04
