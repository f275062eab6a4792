#include "level_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/level_classes.h"
#include "support/pointer.h"
#include "testlevel/test_level.h"

namespace qv::testing {

std::vector<KnownLevel> knownLevels() {
  std::vector<KnownLevel> out;
  for (const auto& [name, make] : app::gameLevelClasses()) out.push_back({name, make});
  out.push_back({"TestLevel", [](LevelDevices d) { return std::make_unique<fw::testlevel::TestLevel>(d); }});
  return out;
}

std::unique_ptr<Package> packedPackage(int number) {
  const std::string path = std::string(QUORVELS_PACKAGES_DIR) + "/quorvel" + std::to_string(number) + ".pack";
  if (!std::filesystem::exists(path)) return nullptr;
  auto opened = Package::openFile(path);
  if (auto* p = std::get_if<std::unique_ptr<Package>>(&opened)) return std::move(*p);
  ADD_FAILURE() << std::get<std::string>(opened);
  return nullptr;
}

LevelRun::LevelRun(const KnownLevel& known, MemoryStorage storage, const Library* library)
    : storage_(std::move(storage)) {
  stage_.onScriptFailure([this](const std::string& what) { failureTexts.push_back(what); });
  object_ = known.make(LevelDevices{stage_, sound_, storage_});
  level_ = dynamic_cast<fw::Level*>(object_.get());
  if (!level_) throw std::runtime_error(known.name + " is not a framework level");
  package_ = packedPackage(level_->settings().number);
  if (!package_) throw std::runtime_error("the build has not packed " + known.name);
  props_.appDomain = package_.get();
  const Library& lib = library ? *library : package_->library();
  shell_.bind(stage_, *level_, props_, Clip::make(lib, lib.root, package_.get()));
  stage_.root().addChild(level_->display().self());
}

LevelRun::~LevelRun() {
  object_.reset();
}

void LevelRun::enter() {
  shell_.enter();
  settle();
}

void LevelRun::play() {
  tap("btnPlay");
  settle();
  tap("backbtn");
  settle();
}

void LevelRun::cont() {
  tap("btnContinue");
  settle();
}

void LevelRun::show(const std::string& label) {
  clip().jumpTo(label);
  settle();
}

void LevelRun::settle() {
  const std::uint64_t end = stage_.now() + 60000;
  while (stage_.busy() && stage_.now() < end) stage_.advanceTo(stage_.now() + 1000 / kFramesPerSecond);
  stage_.advanceTo(stage_.now() + 1000 / kFramesPerSecond);
}

void LevelRun::tap(const std::string& path) {
  const Rect b = clip().at(path).bounds(nullptr);
  tapAt(stage_, {b.x + b.w / 2, b.y + b.h / 2});
}

std::vector<std::string> LevelRun::views() {
  std::vector<std::string> out;
  for (const auto& [label, frame] : clip().labels())
    if (label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner"))
      out.push_back(label);
  return out;
}

}  // namespace qv::testing
