// Leaving a level from its Home buttons: the level goes back to its start screen and off the
// display; it stays cached, and nothing is written.
#include "shell/art_names.h"
#include "shell/shell.h"

namespace qv {

Shell::CachedLevel* Shell::shown() {
  auto it = cache_.find(shown_);
  return shown_ == 0 || it == cache_.end() ? nullptr : &it->second;
}

void Shell::rootcallfunction() {
  part(art::kCover).setVisible(false);
  CachedLevel* level = shown();
  if (!level) return;
  if (level->clip->label() == "cong") levelComplete();
  if (level->props->removegame) {
    level->props->removegame = false;
    removeLevel();
  }
}

void Shell::levelComplete() {
  part(art::kStatusText).setText("levelComplete");
  part(art::kCover).setVisible(false);
}

void Shell::removeLevel() {
  CachedLevel& level = *shown();
  LevelObject* object = level.props->classInstance;
  devices_.stage.stopInterval(object->id());
  level.clip->jumpTo("start");
  devices_.sound.stopAll();
  object->setPausevar(false);
  level.props->sount = false;
  level.clip->setTakesInput(true);
  level.clip->setPassesInput(true);
  shell_->removeChild(*level.clip);
  shown_ = 0;
  entering_ = 0;
  popup_->setVisible(false);
  shell_->removeChild(*popup_);
  part(art::kLoadingPicture).setVisible(false);
}

}  // namespace qv
