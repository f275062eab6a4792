// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level04/game_mc4.h"

namespace qv::level04 {

// Where each item ends once taken: in the bar, or used once its target has it. A save that took
// an item and kept it nowhere could never be finished; one that used an item and still holds it
// loses it at the game entry. An item a save puts in the bar counts as taken. Items of one make
// that fill any socket of one target (the skulls, stars, sun discs, bones and moons) end together.
void GameMc4::saves() {
  struct Row {
    int kind;
    fw::Flag& taken;
    fw::When used;
  };
  const Row rows[] = {
      {Saw, saw_taken1, saw_hit1},
      {BronzeWheel, wheel_taken[1], wheel_hit[1]},
      {Box, box_taken1, {}},  // its used-up rule
      {Knife, knife_taken1, [this] { return knife_hit[1] && knife_hit[2]; }},
      {BronzeKey, key_taken[2], key_hit[2]},
      {Sack, bundle_taken1, {}},  // its used-up rule
      {SpringPiece, cluepiece_taken[1], cluepiece_hit[1]},
      {SummerPiece, cluepiece_taken[2], cluepiece_hit[2]},
      {AutumnPiece, cluepiece_taken[3], cluepiece_hit[3]},
      {Rod, steal_taken1, steal_hit1},
      {EagleMedal, symbol_taken[1], symbol_hit[1]},
      {CogWheel, wheel_taken[2], wheel_hit[2]},
      {OwlMedal, symbol_taken[2], symbol_hit[2]},
      {DolphinMedal, symbol_taken[3], symbol_hit[3]},
      {BullMedal, symbol_taken[4], symbol_hit[4]},
      {IronKey, key_taken[1], key_hit[1]},
      {WinterPiece, cluepiece_taken[4], cluepiece_hit[4]},
      {Chain, chain_taken1, chain_hit1},
      {Wood, wood_taken1, wood_hit1},
  };
  for (const Row& r : rows) {
    takenFlag(r.kind, r.taken);
    if (r.used)
      itemEnds(r.kind, r.taken, {r.used});
    else
      itemEnds(r.kind, r.taken);
  }

  // Items whose loss never stops the level, so a save that lost them goes on: the frieze shows
  // the clue paper's signs too, and the end asks only that the spear and the bowl were taken.
  const std::pair<int, fw::Flag*> spares[] = {
      {CluePaper, &cluepaper_taken1}, {Spear, &bottle_taken[1]}, {Bowl, &bottle_taken[2]}};
  for (const auto& [kind, taken] : spares) takenFlag(kind, *taken);

  struct Set {
    std::vector<int> kinds;
    std::vector<fw::FlagRef> taken;
    std::vector<fw::FlagRef> sockets;
  };
  const Set sets[] = {
      {{Skull1, Skull2}, fw::members(skull_taken), fw::members(skull_hit)},
      {{Star1, Star2, Star3, Star4, Star5}, fw::members(star_taken), fw::members(star_hit)},
      {{SunDisc1, SunDisc2}, fw::members(doorsymbol_taken), fw::members(doorsymbol_hit)},
      {{Bone1, Bone2, Bone3}, fw::members(bone_taken), fw::members(bone_hit)},
      {{Moon1, Moon2, Moon3}, fw::members(lever_taken), fw::members(lever_hit)},
  };
  for (const Set& s : sets) {
    for (std::size_t k = 0; k < s.kinds.size(); ++k) takenFlag(s.kinds[k], *s.taken[k]);
    itemsEnd(s.kinds, s.taken, s.sockets);
  }
}

}  // namespace qv::level04
