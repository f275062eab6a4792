// Level 2's settings and the small steps its views share.
#include "level02/game_mc2.h"

#include "framework/sounds.h"

namespace qv::level02 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 2,
          .slots = 34,
          .itemNames = kItemNames,
          .closeSounds = 1,
          .closeSoundAfterUsedUp = true,  // closing a view sounds once, after the used-up rules
          .firstViewDelayMs = 200,        // the player sees the game screen a moment first
          .instructionsDelayMs = 200,
          .soundPanel = std::move(panel),
          .locks = {.sound = std::string(fw::sounds::kDoorOpen)}};
}

}  // namespace

GameMc2::GameMc2(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  navigation();
  shore();
  rockfall();
  boathouseFront();
  boathouse();
  chainLocker();
  cave();
  vault();
  chest();
  ending();
  innerViews();
  drops();
  itemTable();
}

GameMc2::~GameMc2() = default;

// Each kind has one pickup, and one place where it is used: a drop (its flag), or the inner view
// that turns it into something else (its used-up rule). An item that a save puts in the bar counts
// as taken; a save that took an item and kept it nowhere could never be finished.
void GameMc2::itemTable() {
  struct Row {
    int kind;
    fw::Flag& taken;
    fw::Flag* used;  // none: only its used-up rule
  };
  const Row rows[] = {
      {Rope, rope_taken1, &rope_hit},
      {Anchor2, hook_taken1, nullptr},
      {RopeWithAnchor3, longrope_taken1, &water_hit},
      {WoodenBox, box_taken1, nullptr},
      {Hammer, hammer_taken1, &in2_hit},
      {Cutter, wheel_taken1, &zm7_hit},
      {Binocular7, light_taken1, nullptr},
      {Binocular8, binacular_taken1, &zm7_hit1},
      {Symbol9, symbol_taken1, &sym1_hit},
      {Chain, chain_taken1, nullptr},
      {Bomb, bom_taken1, &bomb_Hit},
      {Matchbox, match_taken1, nullptr},
      {MatchStick, matchstick_taken1, &firestick_Hit},
      {Symbol14, symbol_taken2, &sym2_hit},
      {Lever15, knob_taken1, &zm16_hit},
      {Anchor16, hook_taken2, &in3chain_Hit},
      {ChainWithAnchor, chainHook_taken1, &chai_hit},
      {CluePaper, clue_taken1, &puzzlesolved[20]},
      {Statue19, man_taken[1], &man_hit[1]},
      {Statue20, man_taken[2], &man_hit[2]},
      {Statue21, man_taken[3], &man_hit[3]},
      {Button22, button_taken1, &button_Hit1},
      {Oar, rod_taken1, &boat2_hit},
      {Button24, button_taken2, &button_Hit2},
      {Lever25, knob_taken3, &knob_Hit},
      {RopeWithAnchor26, vehook_taken1, &boat1_hit},
  };
  for (const Row& r : rows) {
    takenFlag(r.kind, r.taken);
    if (r.used)
      itemEnds(r.kind, r.taken, {*r.used});
    else
      itemEnds(r.kind, r.taken);
  }
}

Clip& GameMc2::stopped(std::string_view path) {
  Clip& c = clip(path);
  c.stop();
  return c;
}

void GameMc2::opensOnTap(fw::At at, std::string path, fw::Flag& opened, std::string sound,
                         fw::Rewards prizes) {
  puzzle(std::move(at), std::move(path),
         {.solved = opened,
          .arm = [this, &opened,
                  sound = std::move(sound)](Clip& c) { Click_Movefun(c, c, opened, "a1", sound); },
          .rewards = std::move(prizes)});
}

}  // namespace qv::level02
