#include "tools/playtest/app_game.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>

#include "platform/device/file_storage.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"
#include "shell/shell.h"
#include "tools/playtest/window_display.h"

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

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of every thread of this process (the renderer may draw on several), in ms.
double processMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Real time and processor time from its start.
struct Stopwatch {
  Clock::time_point wall = Clock::now();
  double cpu = processMs();
  double wallMs() const { return msSince(wall); }
  double cpuMs() const { return processMs() - cpu; }
};

}  // namespace

struct AppGame::Devices {
  explicit Devices(const std::string& folder) : storage(folder) {}
  Display& appDisplay() { return shown ? static_cast<Display&>(*shown) : display; }
  HeadlessDisplay display;
  std::unique_ptr<sdl::Window> window;
  std::unique_ptr<WindowDisplay> shown;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
  ToolSystem system;
  FileStorage storage;
  CurlHttp http;
};

AppGame::AppGame(const AppGameSettings& s)
    : devices_(std::make_unique<Devices>(s.storage)), frames_(s.frames) {
  Devices& d = *devices_;
  if (frames_) {
    auto opened = sdl::Window::open("Quorvels", s.pictureBytes);
    if (auto* why = std::get_if<std::string>(&opened)) {
      startProblem_ = *why;
      frames_ = nullptr;
    } else {
      d.window = std::move(std::get<std::unique_ptr<sdl::Window>>(opened));
      d.shown = std::make_unique<WindowDisplay>(*d.window, d.display);
      const sdl::Size px = d.window->outputSize();
      frames_->setWindow(d.window->rendererName() + " renderer, " + std::to_string(px.w) + " x " +
                         std::to_string(px.h) + " pixels, pictures kept up to " +
                         std::to_string(d.window->pictures().bound >> 20) + " MiB");
    }
  }
  app::AppSettings settings{.packagesFolder = s.packages, .assetHost = s.assetHost, .levels = s.levels};
  app_ = std::make_unique<app::App>(app::AppDevices{d.appDisplay(), d.sound, d.system, d.storage, d.http},
                                    std::move(settings));
  if (frames_) drawInWindow();  // the first frame, as the game shows it at launch
}

AppGame::~AppGame() {
  if (frames_) frames_->noteMemory("when the app ends");
  canvas_.reset();
  app_.reset();  // the app before the devices it runs on
}

const std::string& AppGame::startProblem() const {
  return startProblem_.empty() ? app_->startProblem() : startProblem_;
}

Stage& AppGame::stage() {
  return app_->stage();
}

void AppGame::feed(const DeviceEvent& event) {
  const Stopwatch watch;
  app_->feed(event);
  spentMs_ += watch.wallMs();
  spentCpuMs_ += watch.cpuMs();
}

void AppGame::advanceTo(std::uint64_t ms) {
  const Stopwatch watch;
  devices_->display.advanceTo(ms);
  app_->advanceTo(ms);
  devices_->http.pump();
  if (frames_) {
    spentMs_ += watch.wallMs();
    spentCpuMs_ += watch.cpuMs();
    drawInWindow();
  }
}

// As the game's own turn ends: drawn only when something visible changed. The frame's cost is
// everything the game did since the last frame that the tool did not do.
void AppGame::drawInWindow() {
  Devices& d = *devices_;
  d.shown->wait(0);
  const Stopwatch watch;
  const std::size_t decodedBefore = d.window->pictures().decoded;
  if (!app_->drawIfChanged()) return;
  Frame f = d.shown->last();
  f.turnMs = spentMs_ + watch.wallMs();
  f.cpuMs = spentCpuMs_ + watch.cpuMs();
  spentMs_ = spentCpuMs_ = 0;
  f.displayMs = d.shown->lastMs();
  f.gameMs = app_->stage().now();
  const sdl::Window::Pictures after = d.window->pictures();
  f.decoded = static_cast<int>(after.decoded - decodedBefore);
  f.cacheBytes = after.bytes;
  const MemoryNote memory = memoryNow("");  // after the frame's times were taken
  f.rssMiB = memory.rssMiB;
  f.peakMiB = memory.peakMiB;
  Clip* level = levelClip();
  f.view = level ? level->label() : "shell";
  const bool first = level && !levelShown_;
  if (first) {
    levelShown_ = true;
    std::set<std::string> labels;
    for (const auto& [label, frame] : level->labels()) labels.insert(label);
    frames_->setLabels(labels);
  }
  frames_->add(std::move(f));
  if (first) frames_->noteMemory("when the level first shows");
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
