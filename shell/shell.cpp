#include "shell/shell.h"

#include "shell/art_names.h"
#include "shell/build_settings.h"
#include "shell/update_notice.h"

namespace qv {
namespace {

inline constexpr int kIntroLastFrame = 113;

// Every clip below `clip` (itself included) made from `symbol`.
void forEachOf(Clip& clip, const char* symbol, const std::function<void(Clip&)>& visit) {
  if (clip.symbol() && clip.symbol()->name == symbol) visit(clip);
  for (int i = 0; i < clip.numChildren(); ++i) forEachOf(*clip.childAt(i), symbol, visit);
}

}  // namespace

Shell::Shell(ShellDevices devices, ShellSettings settings, LevelClasses classes, const Package& shellPackage)
    : devices_(devices),
      settings_(std::move(settings)),
      classes_(std::move(classes)),
      package_(shellPackage),
      push_(devices.stage) {
  shell_ = Clip::make(package_.library(), art::kShellSymbol, &package_);
  shell_->setName("ShellMc");
  shell_->setFrameScript(0, life_.guard([this] { startUp(); }));
  shell_->setFrameScript(1, life_.guard([this] { titleScreen(); }));
  shell_->setFrameScript(2, life_.guard([this] { levelsSetup(); }));
  shell_->setFrameScript(3, life_.guard([this] { shell_->stop(); }));
}

// Everything a level package made goes before the package: level objects and their clips
// first, then the level clips, then the packages.
Shell::~Shell() {
  devices_.stage.off(StageEvent::UserIdle, "userIdele");
  devices_.stage.off(StageEvent::Deactivate, "deActivate");
  if (Clip* parent = shell_->parent()) parent->removeChild(*shell_);
  for (auto& [level, object] : objects_) shell_->removeChild(object->display());
  for (auto& [level, cached] : cache_) shell_->removeChild(*cached.clip);
  objects_.clear();
  for (auto& failed : failed_) failed.object.reset();
  cache_.clear();
  failed_.clear();
}

void Shell::start() {
  devices_.stage.root().addChild(shell_);
}

Clip& Shell::part(const char* name) const {
  return shell_->at(name);
}

bool Shell::levelAvailable(int level) const {
  return classes_.count(levelClassName(level)) > 0;
}

LevelObject* Shell::levelObject(int level) const {
  auto it = objects_.find(level);
  return it == objects_.end() ? nullptr : it->second.get();
}

Clip* Shell::levelClip(int level) const {
  auto it = cache_.find(level);
  return it == cache_.end() ? nullptr : it->second.clip.get();
}

// Frame 1: the data every other screen uses, then the intro plays while the shell waits here.
void Shell::startUp() {
  walk_url_ = walkthroughTable(settings_.walkthroughHost);
  shell_->stop();
  urlStr_ = storePageUrl(settings_.storeHost, kAppId);
  registerPush();
  if (RatingService::isSupported()) {
    // The service never prompts by itself: the shell asks for the prompt when it wants one.
    rating_ =
        std::make_unique<RatingService>(devices_.storage, devices_.system, urlStr_, settings_.appVersion, "",
                                        "Rate This App", "If you like this app, Please rate it 5 stars!");
    rating_->setPromptView(
        [this](const std::string& title, const std::string& message) { showRatePrompt(title, message); });
  }
  // The display always stretches the stage to the whole window, so there is nothing to set.
  wireArtClips();
  Clip& intro = part(art::kIntro);
  intro.setFrameScript(kIntroLastFrame - 1, life_.guard([this, weak = std::weak_ptr<Clip>(intro.self())] {
    if (auto clip = weak.lock()) clip->stop();
    shell_->jumpTo(art::kTitleLabel);
  }));
}

void Shell::registerPush() {
  if (!PushClient::isSupported() || !PushClient::notificationsAvailable()) return;
  push_.init(ONESIGNAL_APP_ID, GCM_PROJECT_NUMBER, true);
  // Nothing is shown, stored or sent for any of them.
  auto drop = [](const std::string&) {};
  push_.on(PushEvent::AlertDismissed, drop);
  push_.on(PushEvent::NotificationForeground, drop);
  push_.on(PushEvent::NotificationResumed, drop);
  push_.on(PushEvent::TokenRegistered, drop);
  push_.on(PushEvent::TokenFailed, drop);
}

void Shell::titleScreen() {
  shell_->stop();
  wireArtClips();
  Clip& button = part(art::kTitleContinue);
  button.setHandCursor(true);
  button.on(ClipEvent::Click, "Titlecontinuefun",
            life_.guard([this](const Event&) { shell_->jumpTo(art::kLevelsLabel); }));
}

void Shell::levelsSetup() {
  devices_.stage.setIdleThreshold(kIdleThresholdMs);
  devices_.stage.on(StageEvent::UserIdle, "userIdele", life_.guard([this] { userIdele(); }));
  if (!popup_) {
    popup_ = Clip::make(package_.library(), art::kPopupSymbol, &package_);
    popup_->setName("popupmc");
    popup_->setVisible(false);
    devices_.stage.on(StageEvent::Deactivate, "deActivate", life_.guard([this] { deActivate(); }));
    popup_->at(art::kContinue).on(ClipEvent::Press, "continueFun", life_.guard([this](const Event&) {
      continueFun();
    }));
    popup_->at(art::kQuit).on(ClipEvent::Press, "quitFun", life_.guard([this](const Event&) { quitFun(); }));
  }
  shell_->stop();
  wireArtClips();
  part(art::kLoadingPicture).setVisible(false);
  shown_ = 0;
  setUpLoadPanel();
  numTotalLevels = kLevelCount;
  buildMenu();
}

// The clips of the shell's art that carry behaviour of their own, wherever the art puts them.
// Each is wired once: a reaction is known by its key, and a notice by its clip.
void Shell::wireArtClips() {
  forEachOf(*shell_, art::kRateButtonSymbol, [this](Clip& button) {
    button.setHandCursor(true);
    button.on(ClipEvent::Click, "rateusfunction", life_.guard([this](const Event&) { rateusfunction(); }));
  });
  forEachOf(*shell_, art::kStoreButtonSymbol, [this](Clip& button) {
    button.setHandCursor(true);
    button.on(ClipEvent::Click, "storePage",
              life_.guard([this](const Event&) { devices_.system.openUrl(urlStr_); }));
  });
  forEachOf(*shell_, art::kDecorSymbol, [](Clip& decor) {
    decor.setTakesInput(false);
    decor.stop();
  });
  std::erase_if(notices_, [](const auto& notice) { return notice->gone(); });
  forEachOf(*shell_, art::kNoticeSymbol, [this](Clip& clip) {
    for (const auto& notice : notices_) {
      if (notice->isFor(clip)) return;
    }
    notices_.push_back(std::make_unique<UpdateNotice>(clip, devices_, settings_, urlStr_));
  });
}

}  // namespace qv
