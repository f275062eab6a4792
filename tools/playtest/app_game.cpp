#include "tools/playtest/app_game.h"

#include <algorithm>

#include "platform/device/file_storage.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sound.h"
#include "shell/shell.h"

namespace qv::playtest {
namespace {

// How often a transfer in progress is moved on, in game time.
constexpr std::uint64_t kTransferPollMs = 10;

// Links open nowhere and quitting only marks the app as quitting: the tool starts it again.
class ToolSystem : public System {
 public:
  void openUrl(const std::string&) override {}
  std::string version() const override { return QUORVELS_VERSION; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace

struct AppGame::Devices {
  explicit Devices(const std::string& folder) : storage(folder) {}
  HeadlessDisplay display;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
  ToolSystem system;
  FileStorage storage;
  CurlHttp http;
};

AppGame::AppGame(const AppGameSettings& s) : devices_(std::make_unique<Devices>(s.storage)) {
  Devices& d = *devices_;
  app::AppSettings settings{.packagesFolder = s.packages, .assetHost = s.assetHost, .levels = s.levels};
  app_ = std::make_unique<app::App>(app::AppDevices{d.display, d.sound, d.system, d.storage, d.http},
                                    std::move(settings));
}

AppGame::~AppGame() {
  canvas_.reset();
  app_.reset();  // the app before the devices it runs on
}

const std::string& AppGame::startProblem() const {
  return app_->startProblem();
}

Stage& AppGame::stage() {
  return app_->stage();
}

void AppGame::feed(const DeviceEvent& event) {
  app_->feed(event);
}

void AppGame::advanceTo(std::uint64_t ms) {
  devices_->display.advanceTo(ms);
  app_->advanceTo(ms);
  devices_->http.pump();
}

std::uint64_t AppGame::nextDue() {
  const std::uint64_t due = app_->stage().nextDue();
  return devices_->http.busy() ? std::min(due, app_->stage().now() + kTransferPollMs) : due;
}

bool AppGame::waiting() {
  return app_->stage().waiting() || devices_->http.busy();
}

bool AppGame::quitting() {
  return app_->quitting();
}

Clip& AppGame::screen() {
  return app_->content();
}

Clip* AppGame::levelClip() {
  Shell* shell = app_->shell();
  if (!shell || shell->shownLevel() == 0) return nullptr;
  Clip* clip = shell->levelClip(shell->shownLevel());
  return clip && clip->onDisplay() ? clip : nullptr;
}

std::optional<bool> AppGame::flag(std::string_view name) {
  Shell* shell = app_->shell();
  LevelObject* level = shell && shell->shownLevel() ? shell->levelObject(shell->shownLevel()) : nullptr;
  return level ? level->flagValue(name) : std::nullopt;
}

std::optional<std::string> AppGame::route(std::string_view name) {
  Shell* shell = app_->shell();
  LevelObject* level = shell && shell->shownLevel() ? shell->levelObject(shell->shownLevel()) : nullptr;
  return level ? level->routeTarget(name) : std::nullopt;
}

std::vector<std::string> AppGame::scriptFailures() {
  return app_->scriptFailures();
}

DrawList AppGame::drawList() {
  return app_->drawList();
}

}  // namespace qv::playtest

namespace qv::playtest {

bool AppGame::savePicture(const std::string& path, std::string& error) {
  if (!canvas_) canvas_ = std::make_unique<sdl::Canvas>();
  canvas_->draw(app_->drawList());
  return canvas_->savePng(path, &error);
}

}  // namespace qv::playtest
