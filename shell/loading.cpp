// Entering a level: the first time in a run its package is fetched (levels 1 and 2 from the
// packages beside the app behind the loading animation, the others from the asset store with
// the progress bar), its level object is made and bound to the level clip; every later time the
// cached clip is shown again.
#include <cstdio>

#include "shell/art_names.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace qv {
namespace {

inline constexpr int kLocalBarCallFrame = 35;
// The package opens one frame into the animation: the turn of the press, which shows the panel,
// costs enough already.
inline constexpr int kLocalBarOpenFrame = 3;
inline constexpr int kRemoteBarLastFrame = 100;

}  // namespace

void Shell::setUpLoadPanel() {
  Clip& panel = part(art::kLoadPanel);
  Clip& local = panel.at(art::kLocalBar);
  local.setFrameScript(0, [weak = std::weak_ptr<Clip>(local.self())] {
    if (auto bar = weak.lock()) bar->stop();
  });
  local.setFrameScript(kLocalBarOpenFrame - 1, life_.guard([this] { openAhead(); }));
  local.setFrameScript(kLocalBarCallFrame - 1, life_.guard([this, weak = std::weak_ptr<Clip>(local.self())] {
    if (auto bar = weak.lock()) bar->stop();
    callLoad();
  }));
  Clip& remote = panel.at(art::kRemoteBar);
  remote.setFrameScript(0, [weak = std::weak_ptr<Clip>(remote.self())] {
    if (auto bar = weak.lock()) bar->stop();
  });
  remote.setFrameScript(kRemoteBarLastFrame - 1, [weak = std::weak_ptr<Clip>(remote.self())] {
    if (auto bar = weak.lock()) {
      bar->stop();
      bar->setVisible(false);
    }
  });
  panel.setVisible(false);
  panel.at(art::kRetryButton).setVisible(false);
  panel.at(art::kErrorText).setVisible(false);
}

void Shell::loadHandler() {
  part(art::kLoadingPicture).setVisible(true);
  DynamicCall();  // first: a package on this machine may be in before loadGraphics returns
  loadGraphics(entering_);
}

void Shell::loadGraphics(int level) {
  if (cache_.count(level)) {
    shown_ = level;
    initCachedLevel();
    return;
  }
  PackageFetch::Handlers handlers;
  handlers.progress = [this](std::uint64_t loaded, std::uint64_t total) { loaderOnProgress(loaded, total); };
  handlers.done = [this](std::unique_ptr<Package> package) { graphicsLoaded(std::move(package)); };
  handlers.failed = [this](const std::string& reason) { ErrorOnLoading(reason); };
  loader_ = std::make_unique<PackageFetch>(
      devices_.http, packageUrl(level, settings_.packagesUrl, settings_.assetHost), std::move(handlers));
  listeningToProgress_ = true;
  Clip& panel = part(art::kLoadPanel);
  panel.setVisible(true);
  Clip& local = panel.at(art::kLocalBar);
  Clip& remote = panel.at(art::kRemoteBar);
  if (travelsWithApp(level)) {
    local.setVisible(true);
    remote.setVisible(false);
    local.playFrom(2);  // the request goes out when the animation reaches its call frame
  } else {
    local.setVisible(false);
    remote.setVisible(true);
    loader_->start();
  }
}

void Shell::DynamicCall() {
  if (cache_.count(entering_)) return;
  auto it = classes_.find(levelClassName(entering_));
  gameMcc_ = it == classes_.end() ? LevelFactory{} : it->second;
}

// Meanwhile the package is opened, and its start screen made ready to show.
void Shell::openAhead() {
  if (!loader_ || loader_->running() || loader_->attempts() != 0) return;
  if (const Package* package = loader_->openAhead()) preloadStartScreen(*package);
}

void Shell::callLoad() {
  if (loader_ && !loader_->running() && loader_->attempts() == 0) loader_->start();
}

void Shell::loaderOnProgress(std::uint64_t loaded, std::uint64_t total) {
  if (!listeningToProgress_) return;
  auto percent = percentLoaded(loaded, total);
  if (!percent) return;  // an unknown size leaves the bar where it stands until the end
  Clip& panel = part(art::kLoadPanel);
  Clip& remote = panel.at(art::kRemoteBar);
  remote.jumpTo(*percent);
  if (*percent == 100) {
    listeningToProgress_ = false;
    remote.jumpTo(1);
    panel.setVisible(false);
  }
}

void Shell::sayLoadFailed(const std::string& why) const {
  std::fprintf(stderr, "quorvels: level %d could not be loaded: %s\n", entering_, why.c_str());
}

void Shell::ErrorOnLoading(const std::string& reason) {
  sayLoadFailed(reason);
  Clip& panel = part(art::kLoadPanel);
  // A failure after the bar reached 100 (a package that does not open) must still be seen.
  panel.setVisible(true);
  Clip& message = panel.at(art::kErrorText);
  // A package beside the app never crosses a network: when it fails, its file is at fault.
  message.jumpTo(travelsWithApp(entering_) ? art::kErrorDamaged : art::kErrorUnreachable);
  message.setVisible(true);
  Clip& retry = panel.at(art::kRetryButton);
  retry.setVisible(true);
  retry.setHandCursor(true);
  retry.on(ClipEvent::Click, "refFun", life_.guard([this](const Event&) { refFun(); }));
}

void Shell::refFun() {
  Clip& panel = part(art::kLoadPanel);
  panel.at(art::kErrorText).setVisible(false);
  Clip& retry = panel.at(art::kRetryButton);
  retry.setVisible(false);
  retry.off(ClipEvent::Click, "refFun");
  listeningToProgress_ = true;
  if (loader_) loader_->start();
}

void Shell::graphicsLoaded(std::unique_ptr<Package> package) {
  if (listeningToProgress_) loaderOnProgress(1, 1);  // the end, whatever the size reported
  initLevel(std::move(package));
}

}  // namespace qv
