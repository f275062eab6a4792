// Level 11's settings, and the item flags by kind.
#include "level11/game_mc11.h"

#include "framework/sounds.h"

namespace qv::level11 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {
      .number = 11,
      .slots = 34,
      .itemNames = kItemNames,
      .scrollRange = 800,
      // Closing an inner view: the box's used-up rule first, then the arrow sound once,
      // whichever view was open.
      .closeSounds = 1,
      .closeSoundAfterUsedUp = true,
      .usedUpOnlyWhenViewed = false,
      .slotEntryOfFour = true,  // a saved slot is its four elements, nothing more
      .soundPanel = std::move(panel),
      // Every lock slides open and checks after every turn; none has a button. A dial
      // sounds once it has turned.
      .locks = {.sound = std::string(fw::sounds::kSlide), .stopButton = false, .dialSoundAfterTurn = true},
      .hud = "hud"};
}

}  // namespace

GameMc11::GameMc11(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  for (int kind = 2; kind <= kLastKind; ++kind) taken_[kind] = &obj_taken[kind];

  navigation();
  bigTop();
  wagonYard();
  backTent();
  locks();
  innerViews();
  ending();
  drops();
  saves();
}

GameMc11::~GameMc11() = default;

fw::Flag& GameMc11::taken(int kind) {
  fw::Flag* f = taken_.at(static_cast<std::size_t>(kind));
  if (!f) throw ScriptError("no item flag for kind " + std::to_string(kind));
  return *f;
}

fw::ClipBinding GameMc11::scripts(void (GameMc11::*start)(Clip&), void (GameMc11::*end)(Clip&)) {
  return fw::scripts(this, start, end);
}

// The back tent's still pictures of the knife's clip (whose last frame shows the way into the
// glass cabinet) and of the gate knight, and the big top's show-bill board.
std::vector<std::string> GameMc11::ownNeeds() const {
  return {"child main3 puz12", "child main3 puz12.zoom10", "child main3 puz12.obj10",
          "child main3 puz38", "child main1 panel",        "child main1 panel.btn"};
}

}  // namespace qv::level11
