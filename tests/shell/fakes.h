// Small devices for shell tests: storage in memory, a system that records what it opened.
#pragma once

#include <string>
#include <vector>

#include "platform/device/device.h"
#include "support/memory_storage.h"
#include "support/recording_sound.h"

namespace qv::test {

using MemoryStorage = qv::testing::MemoryStorage;

class RecordingSystem : public System {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::string version() const override { return appVersion; }
  void quit() override { quits++; }
  bool quitRequested() const override { return quits > 0; }

  std::vector<std::string> opened;
  std::string appVersion = "1";
  int quits = 0;
};

inline Bytes bytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace qv::test

#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "platform/game/level_api.h"
#include "platform/runtime/stage.h"
#include "shell/settings.h"

namespace qv::test {

using CountingSound = qv::testing::RecordingSound;

// Requests wait until the test answers them.
class ScriptedHttp : public Http {
 public:
  struct Pending {
    Request id;
    std::string url;
    Callbacks callbacks;
    std::uint64_t limit;
  };
  Request get(const std::string& url, Callbacks callbacks, std::uint64_t limit) override {
    requests.push_back(url);
    pending.push_back({++next_, url, std::move(callbacks), limit});
    return next_;
  }
  void cancel(Request request) override {
    std::erase_if(pending, [&](const Pending& p) { return p.id == request; });
  }
  void pump() override {}
  bool busy() const override { return !pending.empty(); }

  // The oldest request still open for a URL that starts with `prefix`; it must exist.
  Pending& open(const std::string& prefix = "") {
    for (auto& p : pending)
      if (p.url.compare(0, prefix.size(), prefix) == 0) return p;
    throw std::runtime_error("no open request for " + prefix);
  }
  bool isOpen(const std::string& prefix) const {
    for (const auto& p : pending)
      if (p.url.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }
  void progress(const std::string& prefix, std::uint64_t loaded, std::uint64_t total) {
    auto callbacks = open(prefix).callbacks;
    callbacks.progress(loaded, total);
  }
  void answer(const std::string& prefix, Bytes body) {
    Pending p = take(prefix);
    p.callbacks.done(std::move(body));
  }
  void fail(const std::string& prefix, const std::string& reason = "refused") {
    Pending p = take(prefix);
    p.callbacks.failed(reason);
  }

  std::vector<std::string> requests;
  std::deque<Pending> pending;

 private:
  Pending take(const std::string& prefix) {
    Pending& p = open(prefix);
    Pending copy = std::move(p);
    std::erase_if(pending, [&](const Pending& q) { return q.id == copy.id; });
    return copy;
  }
  Request next_ = 0;
};

class CountingPanel : public SoundPanelApi {
 public:
  void Soundinit() override { ++inits; }
  int inits = 0;
};

// A level object that does what the shell relies on, and records what the shell did to it.
class FakeLevel : public LevelObject {
 public:
  explicit FakeLevel(LevelDevices devices) : devices_(devices), display_(Clip::makeEmpty("fakeLevel")) {}
  ~FakeLevel() override { ++destroyed; }

  Clip& display() override { return *display_; }
  void init(Clip& levelClip, LevelClipProps& clipProps, ShellServices& services) override {
    ++inits;
    if (throwInInit) throw std::runtime_error("a level that cannot bind");
    clip = &levelClip;
    props = &clipProps;
    shell = &services;
    markedAtInit = clipProps.classInstance != nullptr || clipProps.appDomain != nullptr;
    auto frameOf = [&](const char* label) { return *levelClip.frameOf(label) - 1; };
    levelClip.setFrameScript(frameOf("add"), [this] { clip->jumpTo("start"); });
    levelClip.setFrameScript(frameOf("start"), [this] { ++startArrivals; });
    levelClip.setFrameScript(frameOf("game"), [this] {
      this->props->sount = true;
      clock = devices_.stage.startInterval(1000, [this] {
        if (!paused) ++seconds;
      });
    });
    levelClip.setFrameScript(frameOf("cong"), [this] { this->props->sount = false; });
  }
  void saveData() override { ++saves; }
  Stage::TimerId id() const override { return clock; }
  SoundPanelApi* soundmc() override { return &panel; }
  bool pausevar() const override { return paused; }
  void setPausevar(bool value) override { paused = value; }

  // Level code's way home: its Home button sets removegame, then calls the shell.
  void home() {
    props->removegame = true;
    shell->rootcallfunction();
  }

  static inline bool throwInInit = false;
  static inline int destroyed = 0;
  Clip* clip = nullptr;
  LevelClipProps* props = nullptr;
  ShellServices* shell = nullptr;
  int inits = 0;
  int startArrivals = 0;
  int saves = 0;
  int seconds = 0;
  bool paused = false;
  bool markedAtInit = false;
  Stage::TimerId clock = 0;
  CountingPanel panel;

 private:
  LevelDevices devices_;
  ClipPtr display_;
};

// Fake level classes for the given level numbers, named as the game names its level classes.
inline LevelClasses fakeLevels(const std::set<int>& levels) {
  LevelClasses classes;
  for (int n : levels)
    classes["GameMc" + std::to_string(n)] = [](LevelDevices devices) {
      return std::make_unique<FakeLevel>(devices);
    };
  return classes;
}

// Settings whose walkthrough and store hosts no test reaches; each test names where packages come from.
inline ShellSettings testSettings(std::string assetHost, std::string packagesUrl, std::string appVersion) {
  return {.assetHost = std::move(assetHost),
          .walkthroughHost = "http://walk.test",
          .storeHost = "https://store.test",
          .packagesUrl = std::move(packagesUrl),
          .appVersion = std::move(appVersion)};
}

}  // namespace qv::test
