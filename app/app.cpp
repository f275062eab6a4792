#include "app/app.h"

#include <algorithm>

#include "app/demo_stage.h"
#include "platform/package/package.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace qv::app {

namespace {

// The longest single wait for something that is due: a far-off time is slept towards in steps.
constexpr std::uint64_t kLongestWaitMs = 60'000;
// How often a transfer in progress is moved on.
constexpr std::uint64_t kTransferPollMs = 10;

}  // namespace

struct App::State {
  AppDevices devices;
  AppSettings settings;
  Stage stage;
  std::unique_ptr<DemoStage> demo;
  std::unique_ptr<Package> shellPackage;
  std::unique_ptr<Shell> shell;
  std::string startProblem;
  std::string settingsProblems;
  std::vector<std::string> failures;
  bool quit = false;
  int frames = 0;
  std::uint64_t lastFrameAt = 0;
  bool hand = false;

  State(AppDevices d, AppSettings s) : devices(d), settings(std::move(s)) {}

  // How long the display may sleep: not at all while a change waits to be drawn, until the
  // stage's next due time otherwise, and never past the time limit. Negative: no end. A stage
  // that is due at once after it has run (a tween) is drawn once every display frame.
  // The hand shows over a clip that asks for it, or over anything inside one.
  void updateCursor(Point p) {
    if (!settings.showHandCursor) return;
    bool want = false;
    for (const Clip* c = stage.clipAt(p); c && !want; c = c->parent()) want = c->handCursor();
    if (want == hand) return;
    hand = want;
    settings.showHandCursor(hand);
  }

  int waitMs() const {
    if (stage.changed()) return 0;
    const std::uint64_t now = devices.display.now();
    std::uint64_t due = stage.nextDue();
    // At least a millisecond, so that even a virtual clock moves on.
    if (due <= now)
      due = std::max(now + 1, lastFrameAt + static_cast<std::uint64_t>(std::max(settings.frameMs, 1)));
    if (devices.http.busy()) due = std::min(due, now + kTransferPollMs);
    if (settings.runUntil) due = std::min(due, *settings.runUntil);
    if (due == kNever) return -1;
    if (due <= now) return 0;
    return static_cast<int>(std::min(due - now, kLongestWaitMs));
  }
};

App::App(AppDevices devices, AppSettings settings)
    : state_(std::make_unique<State>(devices, std::move(settings))) {
  state_->stage.onScriptFailure([this](const std::string& what) { state_->failures.push_back(what); });
  if (state_->settings.demo) {
    state_->demo = std::make_unique<DemoStage>(state_->stage);
    return;
  }
  startShell();
}

void App::startShell() {
  State& s = *state_;
  const std::string shellFile = s.settings.packagesFolder + "/shell.pack";
  auto opened = Package::openFile(shellFile);
  if (auto* why = std::get_if<std::string>(&opened)) {
    s.startProblem = "the game's own pictures could not be read (" + shellFile + "): " + *why;
    return;
  }
  s.shellPackage = std::move(std::get<std::unique_ptr<Package>>(opened));
  SettingsOverrides overrides;
  if (!s.settings.assetHost.empty()) overrides.assetHost = s.settings.assetHost;
  ShellSettings shellSettings = resolveSettings(s.settings.packagesFolder, s.devices.system.version(),
                                                s.devices.storage, overrides, &s.settingsProblems);
  s.shell = std::make_unique<Shell>(ShellDevices{s.stage, s.devices.sound, s.devices.storage, s.devices.http,
                                                 s.devices.system, &s.devices.display},
                                    std::move(shellSettings), s.settings.levels, *s.shellPackage);
  s.shell->start();
}

App::~App() {
  // The shell goes before its package; both before the stage.
  state_->shell.reset();
  state_->shellPackage.reset();
  state_->demo.reset();
  state_->devices.sound.stopAll();
}

void App::feed(const DeviceEvent& e) {
  Stage& s = state_->stage;
  switch (e.kind) {
    case DeviceEvent::Kind::Press:
      s.pointerDown(e.stage);
      break;
    case DeviceEvent::Kind::Release:
      s.pointerUp(e.stage);
      break;
    case DeviceEvent::Kind::Move:
      s.pointerMove(e.stage);
      state_->updateCursor(e.stage);
      break;
    case DeviceEvent::Kind::Deactivate:
      s.deactivate();
      break;
    case DeviceEvent::Kind::Activate:
      s.activate();
      break;
    case DeviceEvent::Kind::Quit:
      state_->quit = true;
      break;
  }
}

void App::advanceTo(std::uint64_t ms) {
  if (ms > state_->stage.now()) state_->stage.advanceTo(ms);
}

bool App::drawIfChanged() {
  if (!state_->stage.changed()) return false;
  state_->devices.display.draw(state_->stage.draw());
  if (state_->settings.frameShown) state_->settings.frameShown();
  state_->lastFrameAt = state_->devices.display.now();
  ++state_->frames;
  return true;
}

DrawList App::drawList() {
  return state_->stage.draw();
}

App::Turn App::step() {
  State& s = *state_;
  if (quitting()) return Turn::Quit;
  const int wait = s.waitMs();
  const std::vector<DeviceEvent> events = s.devices.display.wait(wait);
  // Time first, so that what was due before the input happens before it.
  advanceTo(s.devices.display.now());
  s.devices.http.pump();
  for (const DeviceEvent& e : events) feed(e);
  drawIfChanged();
  if (quitting()) return Turn::Quit;
  return events.empty() && wait < 0 ? Turn::Still : Turn::Running;
}

int App::run() {
  if (!state_->startProblem.empty()) return 1;
  const AppSettings& settings = state_->settings;
  for (;;) {
    const Turn turn = step();
    if (turn == Turn::Quit) break;
    if (turn == Turn::Still && settings.stopWhenStill) break;
    if (settings.runUntil && state_->devices.display.now() >= *settings.runUntil) break;
  }
  state_->devices.sound.stopAll();
  return 0;
}

bool App::quitting() const {
  return state_->quit || state_->devices.system.quitRequested();
}
Stage& App::stage() {
  return state_->stage;
}
Clip& App::content() {
  if (state_->shell) return state_->shell->clip();
  if (state_->demo) return state_->demo->clip();
  return state_->stage.root();
}
Shell* App::shell() {
  return state_->shell.get();
}
const std::string& App::startProblem() const {
  return state_->startProblem;
}
const std::string& App::settingsProblems() const {
  return state_->settingsProblems;
}
const AppDevices& App::devices() const {
  return state_->devices;
}
int App::framesDrawn() const {
  return state_->frames;
}
std::vector<std::string> App::scriptFailures() const {
  return state_->failures;
}

}  // namespace qv::app
