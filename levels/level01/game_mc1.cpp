// Level 1's settings, its consumption hooks and the small steps its views share.
#include "level01/game_mc1.h"

#include "framework/inventory.h"
#include "framework/sounds.h"

namespace qv::level01 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 1,
          .slots = 47,
          .itemNames = kItemNames,
          .scrollRange = 450,
          .zoomRule = fw::ZoomRule::BeginsWith,
          .nameOnPress = false,         // the name shows while the pointer moves over a slot
          .clearNameOnRelease = false,  // ... and a release over the slot clears it
          .closeSounds = 1,
          .usedUpOnlyWhenViewed = true,  // closing a view tests the viewed container only
          .soundPanel = std::move(panel),
          .locks = {.sound = std::string(fw::sounds::kDrawer), .stopButton = false}};
}

}  // namespace

GameMc1::GameMc1(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))),
      order_({1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}) {  // corr
  navigation();
  hall();
  pressOrder();
  house();
  yard();
  wheelBox();
  cellar();
  tower();
  wellYard();
  cave();
  innerViews();
  drops();
  sound(std::string(fw::sounds::kSlide));
  // Each kind's first pickup sets the flag of its number (the Bow's returns have their own).
  for (int kind = 1; kind <= kLastKind; ++kind)
    if (kind != Arrow29) takenFlag(kind, woodenstand_taken[kind]);
}

GameMc1::~GameMc1() = default;

// The clues are used up once the drawer they open is open: tested after every lock that opens.
void GameMc1::onLockOpened() {
  if (num4_Corrected) visiblefalse(CluePaper);
  if (num1_Corrected) visiblefalse(Scroll);
}

// A press order half entered starts again once an inner view has been looked at.
void GameMc1::onInnerViewClosed(const std::string&) {
  order_.restart();
}

// Kinds that play never hands out stay out of the bar, whatever a save file says.
void GameMc1::onInventoryRestored() {
  for (int kind = Arrow29; kind < static_cast<int>(kItemNames.size()); ++kind)
    if (kind == Arrow29 || kind > kLastKind)
      while (holds(kind)) visiblefalse(kind);
}

Clip& GameMc1::stopped(std::string_view path) {
  Clip& c = clip(path);
  c.stop();
  return c;
}

}  // namespace qv::level01
