// The level menu: a strip of level icons in pages, two arrows, and the preview that enters the
// previewed level. Every control reacts on press. A level whose class the app lacks shows a
// dimmed icon that takes no press.
#include "shell/art_names.h"
#include "shell/shell.h"

namespace qv {
namespace {

inline constexpr double kDimmedAlpha = 0.35;

}  // namespace

void Shell::buildMenu() {
  part(art::kIconStrip).jumpTo(1);
  Clip& preview = part(art::kPreview);
  preview.jumpTo(1);
  if (Clip* child = preview.child(art::kPreviewChild)) child->stop();

  Clip& prev = part(art::kPrevArrow);
  Clip& next = part(art::kNextArrow);
  prev.on(ClipEvent::Press, "funNavigate", life_.guard([this](const Event&) { funNavigate(false); }));
  next.on(ClipEvent::Press, "funNavigate", life_.guard([this](const Event&) { funNavigate(true); }));
  prev.setHandCursor(true);
  next.setHandCursor(true);
  prev.setVisible(false);

  preview.setHandCursor(true);
  preview.on(ClipEvent::Press, "checkGameEntryStatus",
             life_.guard([this](const Event&) { checkGameEntryStatus(); }));
  part(art::kCover).setVisible(false);
  selectGame();
}

// Wires the icons of the page now shown; each page holds instances of its own.
void Shell::selectGame() {
  Clip& strip = part(art::kIconStrip);
  for (int n = 1; n <= numTotalLevels; ++n) {
    Clip* icon = strip.child("a" + std::to_string(n));
    if (!icon) continue;
    icon->stop();
    if (!levelAvailable(n)) {
      icon->setAlpha(kDimmedAlpha);
      icon->setTakesInput(false);
      icon->setPassesInput(false);
      continue;
    }
    icon->setHandCursor(true);
    icon->on(ClipEvent::Press, "gameSelected", life_.guard([this, n](const Event&) { gameSelected(n); }));
  }
}

void Shell::gameSelected(int level) {
  Clip& preview = part(art::kPreview);
  preview.jumpTo(level);
  if (Clip* child = preview.child(art::kPreviewChild)) child->stop();
}

void Shell::funNavigate(bool forward) {
  Clip& strip = part(art::kIconStrip);
  Clip& prev = part(art::kPrevArrow);
  Clip& next = part(art::kNextArrow);
  if (forward) {
    strip.stepForward();
    if (strip.frame() == strip.totalFrames()) next.setVisible(false);
    prev.setVisible(true);
  } else {
    strip.stepBackward();
    if (strip.frame() == 1) prev.setVisible(false);
    next.setVisible(true);
  }
  selectGame();
}

void Shell::checkGameEntryStatus() {
  // The cover keeps the menu from the pointer while a level is up; this holds for code too.
  if (entering_ != 0 || !levelAvailable(part(art::kPreview).frame())) return;
  part(art::kStatusText).setText("load game");
  loadGame();
}

void Shell::loadGame() {
  part(art::kCover).setVisible(true);
  entering_ = part(art::kPreview).frame();
  loadHandler();
}

}  // namespace qv
