// Creating, binding and showing a level once its package is in, and showing it again later.
#include <exception>
#include <optional>

#include "shell/art_names.h"
#include "shell/shell.h"

namespace qv {

namespace {

// The packer makes the level clip the package's root; a package may also hold it as the root's
// child of that name.
Clip* levelClipIn(const Library& library, Clip& root) {
  return library.root == art::kLevelClip ? &root : root.child(art::kLevelClip);
}

}  // namespace

void Shell::initLevel(std::unique_ptr<Package> package) {
  const int level = entering_;
  FailedEntry attempt;  // everything of this entry, until the level is bound
  attempt.level.package = std::move(package);
  const Library& library = attempt.level.package->library();
  attempt.level.root = Clip::make(library, library.root, attempt.level.package.get());
  Clip* levelClip = levelClipIn(library, *attempt.level.root);
  // Every shipped level has both.
  if (!gameMcc_) return abandonEntry("the game has no code for it");
  if (!levelClip) return abandonEntry(std::string("its package has no level clip ") + art::kLevelClip);
  attempt.level.clip = levelClip->self();

  std::optional<std::string> why;
  try {
    attempt.object = gameMcc_(LevelDevices{devices_.stage, devices_.sound, devices_.storage});
    if (!attempt.object) return abandonEntry("its level object could not be made");
    shell_->addChild(attempt.object->display().self());
    attempt.object->init(*attempt.level.clip, *attempt.level.props, *this);
  } catch (const std::exception& e) {
    why = e.what();
  } catch (...) {
    why = "an unknown error";
  }
  if (why) {
    // A level that cannot be made or bound is not entered; the menu stays usable.
    if (attempt.object) shell_->removeChild(attempt.object->display());
    failed_.push_back(std::move(attempt));
    return abandonEntry("its level object failed to start: " + *why);
  }

  CachedLevel& cached = cache_[level] = std::move(attempt.level);
  shown_ = level;
  cached.props->classInstance = attempt.object.get();
  cached.props->appDomain = cached.package.get();
  objects_[level] = std::move(attempt.object);
  shell_->addChild(cached.clip);
  cached.clip->jumpTo("add");
  putPopupOnTop();
  part(art::kLoadingPicture).setVisible(false);
}

// The first screen a level shows is its start screen, as the level object's first step jumps
// there. A copy of the level clip, with no level object and never shown, tells its pictures.
void Shell::preloadStartScreen(const Package& package) {
  if (!devices_.display) return;
  const Library& library = package.library();
  const ClipPtr root = Clip::make(library, library.root, &package);
  Clip* level = levelClipIn(library, *root);
  if (!level) return;
  level->jumpTo(art::kStartLabel);
  devices_.display->preload(drawListOf(*level, *shell_));
}

void Shell::initCachedLevel() {
  CachedLevel& cached = cache_.at(shown_);
  shell_->addChild(cached.clip);
  cached.clip->jumpTo(art::kStartLabel);
  putPopupOnTop();
  part(art::kLoadingPicture).setVisible(false);
}

// Drops the entry in hand: the menu shows again, uncovered, with nothing of the level on it.
void Shell::abandonEntry(const std::string& why) {
  sayLoadFailed(why);
  Clip& panel = part(art::kLoadPanel);
  panel.setVisible(false);
  panel.at(art::kErrorText).setVisible(false);
  panel.at(art::kRetryButton).setVisible(false);
  part(art::kLoadingPicture).setVisible(false);
  part(art::kCover).setVisible(false);
  listeningToProgress_ = false;
  entering_ = 0;
  shown_ = 0;
}

void Shell::putPopupOnTop() {
  shell_->addChild(popup_);
  popup_->moveTo(kPopupPosition);
}

}  // namespace qv
