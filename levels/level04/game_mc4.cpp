// Level 4's settings and the small steps its views share.
#include "level04/game_mc4.h"

namespace qv::level04 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 4,
          .slots = 47,
          .itemNames = kItemNames,
          .scrollRange = 450,
          .zoomRule = fw::ZoomRule::BeginsWith,  // a close-up's name begins with "zoom"
          .nameOnPress = false,                  // only a move over a slot shows its name
          .clearNameOnRelease = false,           // ... and only a release on a slot clears it
          .usedUpOnlyWhenViewed = true,          // closing a view tests the viewed item only
          .soundPanel = std::move(panel),
          .locks = {.sound = ""},  // each lock names its own sound
          .hud = "hud"};           // the kit's one placement of the display
}

}  // namespace

GameMc4::GameMc4(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  navigation();
  gallery();
  vestibule();
  cistern();
  stars();
  crypt();
  doorTiles();
  laterCloseUps();
  clickOrder();
  innerViews();
  ending();
  drops();
  saves();
}

GameMc4::~GameMc4() = default;

// Sockets `i1` upward each show their item once laid in; full, the target stands at its end, and
// what its opening means (`opened`) holds wherever it is seen open: in its view, and in a copy.
void GameMc4::socketTarget(fw::At at, std::string path, std::vector<fw::FlagRef> hits, fw::Flag& full,
                           fw::Rewards rewards, std::function<void(Clip&)> opened) {
  auto showSockets = [hits](Clip& c) {
    for (std::size_t k = 0; k < hits.size(); ++k)
      c.at("i" + std::to_string(k + 1)).setVisible(hits[k]->value());
  };
  std::vector<std::string> parts = fw::numbered("i", static_cast<int>(hits.size()));
  for (const fw::Reward& r : rewards)
    if (!r.child.empty()) parts.push_back(r.child);
  thing(std::move(at), std::move(path),
        {.parts = parts,
         .shownParts = parts,
         .play =
             [this, showSockets, &full, rewards, opened](Clip& c) {
               puzzle(c, {.solved = full, .arm = showSockets, .opened = opened, .rewards = rewards});
             },
         .show =
             [showSockets, &full, rewards, opened](Clip& c) {
               c.stop();
               if (!full) {
                 c.jumpTo(1);
                 return showSockets(c);
               }
               c.jumpTo(c.totalFrames());
               for (const fw::Reward& r : rewards)
                 if (r.taken && r.taken->value()) c.at(r.child).setVisible(false);
               if (opened) opened(c);
             }});
}

}  // namespace qv::level04
