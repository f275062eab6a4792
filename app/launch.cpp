#include "app/launch.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/options.h"
#include "platform/device/file_storage.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

namespace qv::app {

namespace {

void say(std::FILE* to, const std::string& line) {
  std::fprintf(to, "%s\n", line.c_str());
}

// The private folder: the one given, or the system's folder for the app; created if missing.
std::string storageFolder(const Options& o, std::string& error) {
  const std::string folder = o.storage.empty() ? qv::sdl::privateFolder("Plovix", "Quorvels") : o.storage;
  std::error_code ec;
  if (folder.empty() || (!std::filesystem::create_directories(folder, ec) && ec)) {
    error = o.storage.empty()
                ? "quorvels: there is no private folder for the saved games; give one with --storage"
                : "quorvels: --storage: cannot create the folder " + o.storage;
    return "";
  }
  return folder;
}

// What every run shares: the packages beside the program, the asset host given, the levels.
AppSettings gameSettings(const Options& o, const qv::LevelClasses& levels) {
  return AppSettings{.packagesFolder = qv::sdl::programFolder() + "packages",
                     .assetHost = o.assetHost,
                     .levels = levels,
                     .demo = o.demo};
}

// Says why the game cannot start, or which settings it had to drop; true when it can run.
bool reportStart(const App& app) {
  if (!app.settingsProblems().empty()) say(stderr, "quorvels: " + app.settingsProblems());
  if (app.startProblem().empty()) return true;
  say(stderr, "quorvels: " + app.startProblem());
  return false;
}

long long wallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int runHeadless(const Options& o, const qv::LevelClasses& levels, qv::Storage& storage, qv::System& system,
                qv::Http& http) {
  qv::HeadlessDisplay display;
  qv::sdl::MixerSound sound(qv::sdl::MixerSound::Start::Never);
  AppSettings settings = gameSettings(o, levels);
  settings.stopWhenStill = true;
  settings.runUntil = o.runFor;
  App app({display, sound, system, storage, http}, std::move(settings));
  if (!reportStart(app)) return 1;
  return app.run();
}

qv::sdl::RendererChoice rendererChoice(RendererOption option) {
  switch (option) {
    case RendererOption::Gl:
      return qv::sdl::RendererChoice::Gl;
    case RendererOption::Software:
      return qv::sdl::RendererChoice::Software;
    case RendererOption::Automatic:
      break;
  }
  return qv::sdl::RendererChoice::Automatic;
}

int runWindow(const Options& o, const qv::LevelClasses& levels, qv::Storage& storage, qv::System& system,
              qv::Http& http) {
  auto opened = qv::sdl::Window::open("Quorvels", 0, rendererChoice(o.renderer));
  if (auto* why = std::get_if<std::string>(&opened)) {
    say(stderr, "quorvels: " + *why + "; --headless runs without one");
    return 1;
  }
  auto& window = *std::get<std::unique_ptr<qv::sdl::Window>>(opened);
  // The audio device is probed once the first frame is up; sounds asked for before then wait for it.
  qv::sdl::MixerSound sound(qv::sdl::MixerSound::Start::Later);
  AppSettings settings = gameSettings(o, levels);
  settings.frameMs = window.refreshMs();
  settings.showHandCursor = [&window](bool hand) { window.showHandCursor(hand); };
  if (o.reportFrames) {
    settings.frameShown = [] {
      say(stdout, "frame at " + std::to_string(wallClockMs()));
      std::fflush(stdout);
    };
  }
  App app({window, sound, system, storage, http}, std::move(settings));
  if (!reportStart(app)) return 1;
  while (app.framesDrawn() == 0 && app.step() != App::Turn::Quit) {
  }
  if (o.reportFirstFrame) {
    say(stdout, "first frame at " + std::to_string(wallClockMs()));
    std::fflush(stdout);
  }
  sound.open();
  return app.run();
}

}  // namespace

int launch(int argc, const char* const* argv, LevelClasses levels, const std::string& version) {
  const Parsed parsed = parseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.text.c_str(), parsed.status == 0 ? stdout : stderr);
    if (parsed.status != 0) std::fputc('\n', stderr);
    return parsed.status;
  }
  const Options& o = *parsed.options;
  std::string error;
  const std::string folder = storageFolder(o, error);
  if (folder.empty()) {
    say(stderr, error);
    return o.storage.empty() ? 1 : 2;
  }
  qv::FileStorage storage(folder);
  qv::sdl::SdlSystem system(version);
  qv::CurlHttp http;
  return o.headless ? runHeadless(o, levels, storage, system, http)
                    : runWindow(o, levels, storage, system, http);
}

}  // namespace qv::app
