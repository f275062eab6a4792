// Level 9's settings, and the item flags by kind.
#include "level09/game_mc9.h"

#include "framework/sounds.h"

namespace qv::level09 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 9,
          .slots = 34,
          .itemNames = kItemNames,
          .scrollRange = 800,
          // Closing an inner view: the arrow sound, the viewed item's own used-up rule, the sound
          // again.
          .closeSounds = 2,
          .usedUpOnlyWhenViewed = true,
          .soundPanel = std::move(panel),
          // Every lock slides open and checks after every turn; none has a button.
          .locks = {.sound = std::string(fw::sounds::kSlide), .stopButton = false},
          .hud = "hud"};
}

}  // namespace

GameMc9::GameMc9(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  fw::Flag* const flags[] = {
      &stone[1],   &stone[2],       &stone[3], &stone[4],   &stone[5],   &cluepaper1,   &plate,
      &egg1,       &egg2,           &coal,     &matchbox,   &handfan,    &potwithwater, &turtelsymbol,
      &pawsymbol,  &elephantsymbol, &jag,      &pinkspider, &greyspider, &redspider,    &orangespider,
      &cluepaper2, &coin1,          &coin2,    &coin3,      &firestick,  &fullhandfan,  &firebowl};
  for (int kind = 1; kind <= kLastKind; ++kind) taken_[kind] = flags[kind - 1];

  navigation();
  firstHall();
  secondHall();
  thirdHall();
  innerViews();
  locks();
  ending();
  drops();
  saves();
}

GameMc9::~GameMc9() = default;

fw::Flag& GameMc9::taken(int kind) {
  return *taken_.at(static_cast<std::size_t>(kind));
}

std::vector<std::string> GameMc9::ownNeeds() const {
  return {"child main3 zoom38"};  // the way to the offering stone, shown once the jug is set
}

}  // namespace qv::level09
