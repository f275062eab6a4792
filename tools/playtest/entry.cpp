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

[[noreturn]] void miss(int line, const std::string& why) {
  throw Failure(Failure::Kind::Miss, line, why);
}

}  // namespace

void Player::enterLevel(Entry how, int line) {
  Game& g = *game_;
  auto shownAndTappable = [this](std::string_view path) {
    Clip* c = shown(path);
    return c && tappable(*game_, *c);
  };
  auto levelAt = [&g](const char* label) { return g.levelClip() && g.levelClip()->label() == label; };
  if (!levelAt(names::kStartLabel)) {
    leaveMenuForLevel(line);
    if (!waitFor([&] { return levelAt(names::kStartLabel) && shownAndTappable(names::kPlay); }, kStartUpMs))
      miss(line, "level " + std::to_string(level_) + " did not reach its start screen");
  }
  settle(line);
  Clip* cont = shown(names::kContinue);
  const bool offered = cont && cont->visible();
  if (how == Entry::Continue && !offered)
    miss(line, "the start screen offers no Continue: nothing was saved");
  if (how != Entry::Play && offered) {
    tap(*cont, line);
  } else {
    tap(*shown(names::kPlay), line);
    if (!waitFor([&] { return levelAt(names::kInstLabel) && shownAndTappable(names::kInstBack); },
                 kInputBackMs))
      miss(line, "Play did not lead to the instructions");
    tap(*shown(names::kInstBack), line);
  }
  auto inPlay = [&] {
    Clip* l = g.levelClip();
    if (!l) return false;
    const std::string label = l->label();
    return label != names::kStartLabel && label != names::kInstLabel && label != names::kGameLabel;
  };
  if (!waitFor(inPlay, kInputBackMs)) miss(line, "the game screen did not lead to a view");
  settle(line);
}

// From the title screen or the menu: the level's icon (turning the menu's pages until it shows),
// then the preview, which enters it.
void Player::leaveMenuForLevel(int line) {
  auto ready = [this](std::string_view path) {
    Clip* c = shown(path);
    return c && tappable(*game_, *c);
  };
  if (!waitFor([&] { return ready(names::kTitleContinue) || ready(names::kIconStrip); }, kStartUpMs))
    miss(line, "neither the title screen nor the level menu showed");
  if (ready(names::kTitleContinue)) tap(*shown(names::kTitleContinue), line);
  if (!waitFor([&] { return ready(names::kIconStrip); }, kInputBackMs))
    miss(line, "the level menu did not show");
  const std::string icon = std::string(names::kIconStrip) + ".a" + std::to_string(level_);
  if (!shown(icon)) miss(line, "the level menu has no level " + std::to_string(level_));
  for (int turns = 0; !ready(icon) && turns < kMostPages; ++turns) {
    if (!ready(names::kNextPage)) break;
    tap(*shown(names::kNextPage), line);
  }
  Clip* found = shown(icon);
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
  if (cont && cont->visible()) tap(*cont, line);
}

// Takes away whatever covers the view: the pause popup, the rating prompt, the level's pause screen.
void Player::dismissOverlays(int line) {
  for (const char* name : {names::kPopupContinue, names::kPromptLater}) {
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
  for (const char* overlay : {names::kPopupContinue, names::kPromptLater}) {
    Clip* c = shown(overlay);
    if (c && tappable(*game_, *c)) return false;
  }
  Clip* pause = shown(names::kPauseScreen);
  return !(pause && pause->visible() && pause->frame() != 1);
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
  if (!inPlay()) miss(line, "could not get back into play");
}

}  // namespace qv::playtest
