// The way into a level, as a player takes it: the title screen's button, the menu's icon and
// preview, then Play and the instructions, or Continue; and the ways back into play after the
// app was sent to the background, killed, or disturbed.
#include <string>

#include "tools/playtest/player.h"
#include "tools/playtest/screen_names.h"

namespace qv::playtest {
namespace {

constexpr std::uint64_t kStartUpMs = 60'000;  // the longest the intro, the menu or loading may take
constexpr int kMostPages = 20;                // next-page taps in the menu
constexpr int kRecoverTries = 12;             // overlays to take away before play goes on
constexpr int kButtonTries = 8;               // taps on a start screen button that does not yet lead on
constexpr std::uint64_t kButtonWaitMs = 250;  // between two of them

[[noreturn]] void miss(int line, const std::string& why) {
  throw Failure(Failure::Kind::Miss, line, why);
}

}  // namespace

// A button that takes a press only once it has played in is tapped again, as a player would,
// until the screen moves on.
void Player::tapUntil(const char* path, const std::function<bool()>& moved, int line) {
  for (int tries = 0; tries < kButtonTries; ++tries) {
    Clip* button = shown(path);
    if (!button || !button->visible()) break;
    tap(*button, line);
    if (waitFor(moved, kButtonWaitMs)) return;
  }
  if (!moved()) miss(line, std::string("'") + path + "' did not lead on");
}

void Player::enterLevel(Entry how, int line) {
  Game& g = *game_;
  auto levelAt = [&g](const char* label) { return g.levelClip() && g.levelClip()->label() == label; };
  if (!levelAt(names::kStartLabel)) {
    leaveMenuForLevel(line);
    if (!waitFor([&] { return levelAt(names::kStartLabel); }, kStartUpMs))
      miss(line, "level " + std::to_string(level_) + " did not reach its start screen");
  }
  settle(line);
  Clip* cont = shown(names::kContinue);
  const bool offered = cont && cont->visible();
  if (how == Entry::Continue && !offered)
    miss(line, "the start screen offers no Continue: nothing was saved");
  auto inView = [&] {
    Clip* l = g.levelClip();
    if (!l) return false;
    const std::string label = l->label();
    return label != names::kStartLabel && label != names::kInstLabel && label != names::kGameLabel;
  };
  if (how != Entry::Play && offered) {
    tapUntil(names::kContinue, inView, line);
  } else {
    tapUntil(
        names::kPlay, [&] { return !levelAt(names::kStartLabel); }, line);
    if (!levelAt(names::kInstLabel)) miss(line, "Play did not lead to the instructions");
    tapUntil(names::kInstBack, inView, line);
  }
  settle(line);
}

// From the title screen or the menu: the level's icon (turning the menu's pages until it shows),
// then the preview, which enters it.
void Player::leaveMenuForLevel(int line) {
  auto ready = [this](std::string_view path) {
    Clip* c = shown(path);
    return c && tappable(*game_, *c);
  };
  // The strip holds the icons: what counts is that it is up, not that its gaps take a tap.
  auto menu = [this] {
    Clip* c = shown(names::kIconStrip);
    return c && std::holds_alternative<Aim>(aimAt(*game_, *c, Check::Place));
  };
  if (!waitFor([&] { return ready(names::kTitleContinue) || menu(); }, kStartUpMs))
    miss(line, "neither the title screen nor the level menu showed");
  if (ready(names::kTitleContinue)) tap(*shown(names::kTitleContinue), line);
  if (!waitFor(menu, kInputBackMs)) miss(line, "the level menu did not show");
  // The icon's page: back to the first, then forward until it shows.
  const std::string icon = std::string(names::kIconStrip) + ".a" + std::to_string(level_);
  for (int turns = 0; !ready(icon) && ready(names::kPrevPage) && turns < kMostPages; ++turns)
    tap(*shown(names::kPrevPage), line);
  for (int turns = 0; !ready(icon) && ready(names::kNextPage) && turns < kMostPages; ++turns)
    tap(*shown(names::kNextPage), line);
  Clip* found = shown(icon);
  if (!found || !found->visible()) miss(line, "the level menu has no level " + std::to_string(level_));
  tap(*found, line);
  if (!waitFor([&] { return ready(names::kPreview); }, kInputBackMs))
    miss(line, "the menu's preview did not show");
  tap(*shown(names::kPreview), line);
}

void Player::restart(int line) {
  kill();
  start();
  ++restarts_;
  enterLevel(Entry::Continue, line);
}

void Player::interrupt(int line) {
  game_->feed({DeviceEvent::Kind::Deactivate, {}});
  checkRules(line);
  restart(line);
}

// The app goes to the background and comes back; the pause popup it leaves is taken away, as a
// player would.
void Player::background(int line) {
  game_->feed({DeviceEvent::Kind::Deactivate, {}});
  advanceBy(kTapMs);
  game_->feed({DeviceEvent::Kind::Activate, {}});
  settle(line);
  Clip* cont = shown(names::kPopupContinue);
  if (cont && tappable(*game_, *cont)) tap(*cont, line);  // no popup comes up on every screen
}

// Takes away whatever covers the view: the pause popup, the rating prompt, the level's pause screen.
void Player::dismissOverlays(int line) {
  for (const char* name : {names::kPopupContinue, names::kPromptLater, names::kSoundPanelClose}) {
    Clip* c = shown(name);
    if (c && tappable(*game_, *c)) tap(*c, line);
  }
  Clip* pause = shown(names::kPauseScreen);
  if (pause && pause->visible() && pause->frame() != 1) {
    Clip* resume = pause->child(names::kPauseResume);
    if (resume && tappable(*game_, *resume)) tap(*resume, line);
  }
}

bool Player::inPlay() {
  Clip* level = game_->levelClip();
  if (!level || inputLocked(*game_) || game_->quitting()) return false;
  const std::string label = level->label();
  if (label == names::kStartLabel || label == names::kInstLabel || label == names::kGameLabel) return false;
  for (const char* overlay : {names::kPopupContinue, names::kPromptLater, names::kSoundPanelClose}) {
    Clip* c = shown(overlay);
    if (c && tappable(*game_, *c)) return false;
  }
  Clip* pause = shown(names::kPauseScreen);
  return !(pause && pause->visible() && pause->frame() != 1);
}

// What keeps the level from play, for the message.
std::string Player::whatCovers() {
  Clip* level = game_->levelClip();
  if (!level) return "no level is on the screen";
  std::string out = "the level shows '" + level->label() + "'";
  if (inputLocked(*game_)) out += ", under the input lock";
  for (const char* overlay : {names::kPopupContinue, names::kPromptLater, names::kSoundPanelClose}) {
    Clip* c = shown(overlay);
    if (c && tappable(*game_, *c))
      out += ", '" + describe(*game_, *c) + "' is up and a tap on it changes nothing";
  }
  return out;
}

void Player::recover(int line) {
  for (int tries = 0; tries < kRecoverTries; ++tries) {
    if (game_->quitting()) {
      kill();
      start();
      ++restarts_;
      enterLevel(Entry::Either, line);
      continue;
    }
    settle(line);
    if (inPlay()) return;
    dismissOverlays(line);
    Clip* level = game_->levelClip();
    const std::string label = level ? level->label() : "";
    if (!level || label == names::kStartLabel) {
      enterLevel(Entry::Either, line);
    } else if (label == names::kInstLabel) {
      if (Clip* back = shown(names::kInstBack); back && tappable(*game_, *back)) tap(*back, line);
    }
  }
  if (!inPlay()) miss(line, "could not get back into play: " + whatCovers());
}

}  // namespace qv::playtest
