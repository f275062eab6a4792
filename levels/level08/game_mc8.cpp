// Level 8's settings, and the item flags by kind.
#include "level08/game_mc8.h"

#include "framework/sounds.h"

namespace qv::level08 {
namespace {

fw::LevelSettings levelSettings(fw::SoundPanelFactory panel) {
  return {.number = 8,
          .slots = 34,
          .itemNames = kItemNames,
          .scrollRange = 450,
          .closeSoundAfterUsedUp = true,  // closing a view sounds once its used-up items are gone
          .soundPanel = std::move(panel),
          // Every lock slides open and turns its dials with a click; none has a button to stop.
          .locks = {.sound = std::string(fw::sounds::kSlide), .stopButton = false},
          .hud = "hud"};  // the kit's one placement of the display
}

}  // namespace

GameMc8::GameMc8(LevelDevices devices, fw::SoundPanelFactory panel)
    : Level(devices, levelSettings(std::move(panel))) {
  fw::Flag* const flags[] = {&obj1_taken,  &obj2_taken,  &obj3_taken,  &obj4_taken,  &obj5_taken,
                             &obj6_taken,  &obj7_taken,  &obj8_taken,  &obj9_taken,  &obj10_taken,
                             &obj11_taken, &obj12_taken, &obj13_taken, &obj14_taken, &obj15_taken,
                             &obj16_taken, &obj17_taken, &obj18_taken, &obj19_taken, &obj20_taken,
                             &obj21_taken, &obj22_taken, &obj23_taken, &obj24_taken, &obj25_taken,
                             &obj26_taken, &obj27_taken, &obj28_taken, &obj29_taken, &obj30_taken};
  for (int kind = 1; kind <= kLastKind; ++kind) taken_[kind] = flags[kind - 1];

  navigation();
  hall();
  courtyard();
  storehouse();
  locks();
  innerViews();
  moveBoard();
  ending();
  drops();
  saves();
}

GameMc8::~GameMc8() = default;

fw::Flag& GameMc8::taken(int kind) {
  return *taken_.at(static_cast<std::size_t>(kind));
}

// Nothing beyond the declarations: the sound panel's loop is in the panel's own table.
std::vector<std::string> GameMc8::ownNeeds() const {
  return {};
}

}  // namespace qv::level08

namespace qv::level08 {
namespace {

void showSockets(Clip& c, const std::vector<fw::FlagRef>& hits) {
  for (std::size_t k = 0; k < hits.size(); ++k) {
    Clip& socket = c.at("i" + std::to_string(k + 1));
    socket.stop();
    socket.jumpTo(hits[k]->value() ? socket.totalFrames() : 1);
  }
}

}  // namespace

void GameMc8::socketClip(fw::At at, std::string path, std::vector<fw::FlagRef> hits, fw::FlagRef full,
                         fw::Rewards prizes, std::function<void(Clip&, bool)> opened,
                         std::vector<std::string> moreParts) {
  std::vector<std::string> parts = fw::numbered("i", static_cast<int>(hits.size()));
  for (const fw::Reward& r : prizes) parts.push_back(r.child);
  parts.insert(parts.end(), moreParts.begin(), moreParts.end());
  auto armSockets = [this, hits](Clip& c) {
    showSockets(c, hits);
    for (std::size_t k = 0; k < hits.size(); ++k) {
      Clip& socket = c.at("i" + std::to_string(k + 1));
      onFrame(socket, socket.totalFrames() - 1, [this](Clip& s) {
        s.stop();
        enabletrue();
      });
    }
  };
  thing(std::move(at), std::move(path),
        {.parts = parts,
         .shownParts = parts,
         .play =
             [this, armSockets, full, prizes, opened](Clip& c) {
               c.stop();
               if (c.totalFrames() < 2) return armSockets(c);  // a clip that never opens
               puzzle(c, {.solved = full,
                          .arm = armSockets,
                          .opened =
                              [opened](Clip& open) {
                                if (opened) opened(open, true);
                              },
                          .rewards = prizes});
             },
         .show =
             [hits, full, prizes, opened](Clip& c) {
               c.stop();
               if (!full || !full->value()) {
                 c.jumpTo(1);
                 return showSockets(c, hits);
               }
               c.jumpTo(c.totalFrames());
               for (const fw::Reward& r : prizes)
                 if (r.taken->value()) c.at(r.child).setVisible(false);
               if (opened) opened(c, false);
             }});
}

void GameMc8::leadOnFromCopy(std::string label) {
  after(
      0, [this, label = std::move(label)] { goTo(label); }, fw::Hold::View);
}

}  // namespace qv::level08
