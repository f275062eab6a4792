// Level 10's settings, and the item flags by kind.
#include "level10/game_mc10.h"

#include "framework/sounds.h"

namespace qv::level10 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 10,
          .slots = 47,
          .itemNames = kItemNames,
          .scrollRange = 450,
          .zoomRule = fw::ZoomRule::BeginsWith,  // a close-up's name begins with "zoom"
          .deadEndsSilent = true,                // a name with no view behind it does nothing
          .nameOnPress = false,                  // only a move over a slot shows its name
          .clearNameOnRelease = false,           // ... and only a release on a slot clears it
          .usedUpOnlyWhenViewed = true,          // closing a view tries only the viewed item's rule
          .slotEntryOfFour = true,               // a saved slot is its four elements, nothing more
          .soundPanel = std::move(panel),
          // Every lock slides open; a dial clicks before it turns, and a lock's button is left
          // running by the lock (its own start script stops it).
          .locks = {.sound = std::string(fw::sounds::kSlide), .stopButton = false},
          .hud = "hud"};  // the kit's one placement of the display
}

}  // namespace

GameMc10::GameMc10(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  fw::Flag* const flags[] = {
      &firetorch_taken,  &trophy_taken,      &greendiamond1_taken, &greendiamond2_taken, &greendiamond3_taken,
      &cluepaper1_taken, &cluepaper2_taken,  &cluepaper3_taken,    &map_taken,           &pot_taken,
      &symbol1_taken,    &symbol2_taken,     &symbol3_taken,       &hammer_taken,        &key_taken,
      &sward_taken,      &reddiamond1_taken, &reddiamond2_taken,   &reddiamond3_taken,   &reddiamond4_taken,
      nullptr,           &lever1_taken,      &yellowcoin_taken,    &greencoin_taken,     &redcoin_taken,
      &bluecoin_taken,   &lever2_taken,      &leverhead_taken};
  for (int kind = 1; kind <= kLastKind; ++kind) taken_[kind] = flags[kind - 1];

  navigation();
  hall();
  yard();
  boathouse();
  locks();
  innerViews();
  tokenBoard();
  rotaryKnob();
  ending();
  drops();
  saves();
}

GameMc10::~GameMc10() = default;

fw::Flag& GameMc10::taken(int kind) {
  fw::Flag* f = taken_.at(static_cast<std::size_t>(kind));
  if (!f) throw ScriptError("no item flag for kind " + std::to_string(kind));
  return *f;
}

// The tiles that the tiles' view shows or hides by the tiles taken, and the knob's signs and studs.
std::vector<std::string> GameMc10::ownNeeds() const {
  std::vector<std::string> out = {"child iner3 iner3mc.a1", "child iner3 iner3mc.a2",
                                  "child iner3 iner3mc.a3"};
  for (std::string& line : knobNeeds()) out.push_back(std::move(line));
  // The coin panel's dials, which stand on its second frame only (its lock is armed there).
  for (std::size_t k = 1; k <= m1zm30arrz1.size(); ++k)
    out.push_back("child zoom30 m1zm30.n" + std::to_string(k));
  return out;
}

}  // namespace qv::level10
