#include "headless_run.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/level_classes.h"
#include "test_levels.h"

namespace qv::window {

std::optional<Bytes> CountingStorage::read(const std::string& name) const {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool CountingStorage::write(const std::string& name, const Bytes& content) {
  ++writes;
  files[name] = content;
  return true;
}

void HeadlessRun::start(const std::string& packagesFolder, const std::string& assetHost) {
  app = std::make_unique<app::App>(app::AppDevices{display, sound, system, storage, http},
                                   app::AppSettings{.packagesFolder = packagesFolder,
                                                    .assetHost = assetHost,
                                                    .levels = withTestLevels(app::gameLevelClasses())});
}

bool HeadlessRun::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
  const std::uint64_t until = display.now() + limitMs;
  while (!done()) {
    if (display.now() >= until) return false;
    http.pump();
    display.advanceTo(display.now() + kFrameMs);
    app->advanceTo(display.now());
    app->drawIfChanged();
    if (http.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void HeadlessRun::tap(Clip& target) {
  const Rect box = target.bounds(nullptr);
  const Point centre{box.x + box.w / 2, box.y + box.h / 2};
  app->feed({DeviceEvent::Kind::Press, centre});
  app->feed({DeviceEvent::Kind::Release, centre});
  wait(kFrameMs);
}

void HeadlessRun::enter(int level) {
  tap("icon_clip1.a" + std::to_string(level));
  tap("icon_clip2");
}

bool HeadlessRun::onStartScreen(int level) {
  Clip* clip = shell().levelClip(level);
  return shell().shownLevel() == level && clip && clip->label() == "start";
}

Bytes testLevelPackage(const std::string& packagesFolder) {
  std::ifstream in(packagesFolder + "/quorvel2.pack", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace qv::window
