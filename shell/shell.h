// The application shell: the app's outermost clip. It plays the intro, shows the title screen
// and the paged level menu, loads and caches the level packages, creates one level object per
// level opened, shows the pause popup on idle or deactivation (the only moment a level save
// file is written), and serves the levels' calls for rating, walkthrough and leaving.
//
// The app builds it once with its devices and calls start(); from then on everything happens
// inside the stage's clock and the Http device's pump, on the one thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/game/level_api.h"
#include "platform/package/package.h"
#include "platform/runtime/stage.h"
#include "shell/guard.h"
#include "shell/links.h"
#include "shell/package_fetch.h"
#include "shell/push.h"
#include "shell/rating.h"
#include "shell/settings.h"

namespace qv {

class UpdateNotice;

struct ShellDevices {
  Stage& stage;
  Sound& sound;
  Storage& storage;
  Http& http;
  System& system;
  Display* display = nullptr;  // where the shell's screens show: it may decode them ahead
};

inline constexpr std::uint64_t kIdleThresholdMs = 40000;
inline constexpr Point kPopupPosition{395.35, 246.85};

class Shell final : public ShellServices {
 public:
  // `shellPackage` (shell.pack) outlives the shell; so do the devices.
  Shell(ShellDevices devices, ShellSettings settings, LevelClasses classes, const Package& shellPackage);
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Puts the shell's clip on the stage: the start-up frame runs and the intro plays.
  void start();

  // --- what level code calls on its display parent
  void rootcallfunction() override;
  void rateusfunction() override;
  void checkRFun() override;
  void walk_url_Array(int level) override;
  void timerFun(int minutes, int seconds) override;

  // --- what the app, its tools and the tests may look at
  Clip& clip() { return *shell_; }
  // Whether the app has the class of `level`; a level without one is dimmed in the menu.
  bool levelAvailable(int level) const;
  int enteringLevel() const { return entering_; }  // the level being entered or played, or 0
  int shownLevel() const { return shown_; }        // the level whose clip is on screen, or 0
  LevelObject* levelObject(int level) const;
  Clip* levelClip(int level) const;
  Clip* popup() const { return popup_.get(); }
  Clip* ratePrompt() const { return ratePrompt_.get(); }
  const WalkthroughTable& walkthroughPages() const { return walk_url_; }
  const std::string& storePage() const { return urlStr_; }
  const PushClient& push() const { return push_; }

 private:
  // One opened level: its package, the package's root clip (never shown), its level clip and
  // the props the level object holds a reference to (so they keep their address).
  struct CachedLevel {
    std::unique_ptr<Package> package;
    ClipPtr root;
    ClipPtr clip;
    std::unique_ptr<LevelClipProps> props = std::make_unique<LevelClipProps>();
  };

  // The timeline (shell.cpp).
  void startUp();
  void registerPush();
  void titleScreen();
  void levelsSetup();  // arrival at the menu frame: the idle and pause wiring, then the menu
  void wireArtClips();
  Clip& part(const char* name) const;

  // The menu (menu.cpp).
  void buildMenu();
  void selectGame();
  void gameSelected(int level);
  void funNavigate(bool forward);  // the menu arrows: one page on or back
  void checkGameEntryStatus();     // the preview pressed: enters its level unless one is on its way
  void loadGame();

  // Entering a level (loading.cpp).
  void setUpLoadPanel();
  void loadHandler();
  void loadGraphics(int level);
  void DynamicCall();  // picks the level class of the level being entered
  void openAhead();    // the local bar is under way: its package opens
  void callLoad();     // the local bar reached its call frame: the request goes out
  void loaderOnProgress(std::uint64_t loaded, std::uint64_t total);
  void ErrorOnLoading(const std::string& reason);
  void refFun();  // the retry button: hides the error and fetches again
  void graphicsLoaded(std::unique_ptr<Package> package);
  void initLevel(std::unique_ptr<Package> package);
  void initCachedLevel();
  void preloadStartScreen(const Package& package);
  void abandonEntry(const std::string& why);
  void sayLoadFailed(const std::string& why) const;  // on standard error
  void putPopupOnTop();

  // Leaving a level (leaving.cpp) and the pause popup (pause.cpp).
  void levelComplete();
  void removeLevel();
  void userIdele();   // idle: silence, the save file, and the level paused under the popup
  void deActivate();  // the app went to the background: as idle
  void continueFun();
  void soundreset();  // after the popup: the level runs and its music comes back
  void quitFun();
  CachedLevel* shown();

  // The rating prompt (services.cpp).
  void showRatePrompt(const std::string& title, const std::string& message);
  void hideRatePrompt();

  ShellDevices devices_;
  ShellSettings settings_;
  LevelClasses classes_;  // the level class table: every level class of the app, by name
  const Package& package_;
  ClipPtr shell_;

  WalkthroughTable walk_url_;
  std::string urlStr_;  // the store page
  PushClient push_;
  std::unique_ptr<RatingService> rating_;  // only where the device supports rating
  std::vector<std::unique_ptr<UpdateNotice>> notices_;
  ClipPtr popup_;
  ClipPtr ratePrompt_;

  int numTotalLevels = 0;
  int entering_ = 0;                  // the level number being entered or played ("str"), 0 for none
  int shown_ = 0;                     // the level whose clip is on screen, 0 for none
  std::map<int, CachedLevel> cache_;  // opened levels, for the run
  std::map<int, std::unique_ptr<LevelObject>> objects_;  // one level object per opened level
  LevelFactory gameMcc_;                                 // the class found for the level entered
  std::unique_ptr<PackageFetch> loader_;
  bool listeningToProgress_ = false;
  // Level objects (with what they were given) whose entry failed: kept, off the display, so that
  // no delay or interval they started can outlive them. The object goes before its clip.
  struct FailedEntry {
    CachedLevel level;
    std::unique_ptr<LevelObject> object;
  };
  std::vector<FailedEntry> failed_;
  LifeToken life_;
};

}  // namespace qv
