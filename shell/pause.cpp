// The pause popup: when the player has been idle for the threshold, or the app goes to the
// background, while a level's game screen is up, the game falls silent, the level's save file
// is written and its clock pauses under the popup.
#include "shell/art_names.h"
#include "shell/shell.h"

namespace qv {

void Shell::userIdele() {
  CachedLevel* level = shown();
  if (!level || !level->props->sount) return;
  devices_.sound.stopAll();
  popup_->setVisible(true);
  LevelObject* object = level->props->classInstance;
  object->saveData();
  object->setPausevar(true);
}

void Shell::deActivate() {
  userIdele();
}

void Shell::continueFun() {
  popup_->setVisible(false);
  soundreset();
}

void Shell::soundreset() {
  CachedLevel* level = shown();
  if (!level || !level->props->sount) return;
  LevelObject* object = level->props->classInstance;
  Clip* pause = level->clip->child(art::kLevelPause);
  if (pause && pause->frame() != 1) {
    object->setPausevar(true);  // the level's own pause screen is up: it stays paused and silent
    return;
  }
  object->setPausevar(false);
  if (SoundPanelApi* panel = object->soundmc()) panel->Soundinit();
}

void Shell::quitFun() {
  devices_.system.quit();
}

}  // namespace qv
