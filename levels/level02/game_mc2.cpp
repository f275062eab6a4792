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
  boathouseFront();
  boathouse();
  cave();
  vault();
  chest();
  ending();
  innerViews();
  drops();
  // Each kind has one pickup; an item that a save puts in the bar counts as taken.
  fw::Flag* const taken[] = {nullptr,           &rope_taken1,       &hook_taken1,   &longrope_taken1,
                             &box_taken1,       &hammer_taken1,     &wheel_taken1,  &light_taken1,
                             &binacular_taken1, &symbol_taken1,     &chain_taken1,  &bom_taken1,
                             &match_taken1,     &matchstick_taken1, &symbol_taken2, &knob_taken1,
                             &hook_taken2,      &chainHook_taken1,  &clue_taken1,   &man_taken[1],
                             &man_taken[2],     &man_taken[3],      &button_taken1, &rod_taken1,
                             &button_taken2,    &knob_taken3,       &vehook_taken1};
  for (int kind = 1; kind <= kLastKind; ++kind) takenFlag(kind, *taken[kind]);
}

GameMc2::~GameMc2() = default;

Clip& GameMc2::stopped(std::string_view path) {
  Clip& c = clip(path);
  c.stop();
  return c;
}

void GameMc2::oneShot(fw::At at, std::string path, fw::Flag& opened, std::string sound, fw::Rewards prizes) {
  puzzle(std::move(at), std::move(path),
         {.solved = opened,
          .arm = [this, &opened,
                  sound = std::move(sound)](Clip& c) { Click_Movefun(c, c, opened, "a1", sound); },
          .rewards = std::move(prizes)});
}

}  // namespace qv::level02
