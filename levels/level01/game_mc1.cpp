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
          .soundPanel = std::move(panel)};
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
  for (const char* s : {"quor_slide", "quor_drawer"}) sound(s);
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

void GameMc1::handCursors(std::initializer_list<const char*> paths) {
  for (const char* p : paths) clip(p).setHandCursor(true);
}

void GameMc1::atStage(Clip& c, std::string_view label, std::function<void(Clip&)> then) {
  onLabel(c, label, [this, then = std::move(then)](Clip& staged) {
    staged.stop();
    enabletrue();
    then(staged);
  });
}

void GameMc1::offerChild(Clip& holder, std::string_view child, int kind, fw::Flag& taken) {
  Clip& c = holder.at(child);
  if (taken) return c.setVisible(false);
  object_takenfun(c, kind, taken);
}

Clip& GameMc1::tapBox(std::string_view path, fw::Flag& opened, std::vector<Prize> prizes,
                      std::function<void(Clip&)> atEnd) {
  return puzzle(path, {.solved = opened,
                       .arm =
                           [this, &opened](Clip& box) {
                             Click_Movefun(box.at("hit"), box, opened, "s1", std::string(fw::sounds::kClick));
                           },
                       .opened =
                           [this, prizes = std::move(prizes), atEnd = std::move(atEnd)](Clip& box) {
                             // The lid's tap area has done its part; what lay under it can be taken.
                             if (Clip* lid = box.child("hit")) lid->setTakesInput(false);
                             for (const Prize& p : prizes) offerChild(box, p.child, p.kind, *p.taken);
                             if (atEnd) atEnd(box);
                           },
                       .freesInput = true});
}

}  // namespace qv::level01
