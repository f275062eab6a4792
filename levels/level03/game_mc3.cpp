// Level 3's settings and the small steps its views share.
#include "level03/game_mc3.h"

#include "framework/sounds.h"

namespace qv::level03 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 3,
          .slots = 37,
          .itemNames = kItemNames,
          .nameOnPress = false,          // only a move over a slot shows its name
          .clearNameOnRelease = false,   // ... and only a release on a slot clears it
          .usedUpOnlyWhenViewed = true,  // closing a view tests the viewed item only
          .dropLocksLast = true,         // a drop locks input once its target plays
          .soundPanel = std::move(panel),
          .locks = {.sound = std::string(fw::sounds::kSlide)},
          .hud = "hud"};  // the kit's one placement of the display
}

}  // namespace

GameMc3::GameMc3(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  navigation();
  intro();
  garden();
  kitchen();
  hen();
  puzzleBox();
  socketBoxes();
  tilePanel();
  innerViews();
  ending();
  drops();
  saves();
}

GameMc3::~GameMc3() = default;

}  // namespace qv::level03
