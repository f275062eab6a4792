#include "support/level_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/pointer.h"

namespace qv::testing {

std::unique_ptr<Package> packedPackage(const std::string& dir, int number) {
  const std::string path = dir + "/quorvel" + std::to_string(number) + ".pack";
  if (!std::filesystem::exists(path)) return nullptr;
  auto opened = Package::openFile(path);
  if (auto* p = std::get_if<std::unique_ptr<Package>>(&opened)) return std::move(*p);
  ADD_FAILURE() << std::get<std::string>(opened);
  return nullptr;
}

LevelRun::LevelRun(const LevelFactory& make, const std::string& packagesDir, MemoryStorage storage,
                   const Library* library, bool strict)
    : storage_(std::move(storage)) {
  stage_.onScriptFailure([this, strict](const std::string& what) {
    failureTexts.push_back(what);
    if (strict) ADD_FAILURE() << "a script failed: " << what;
  });
  object_ = make(LevelDevices{stage_, sound_, storage_});
  level_ = dynamic_cast<fw::Level*>(object_.get());
  if (!level_) throw std::runtime_error("not a framework level");
  package_ = packedPackage(packagesDir, level_->settings().number);
  if (!package_)
    throw std::runtime_error("the build has not packed level " + std::to_string(level_->settings().number));
  props_.appDomain = package_.get();
  library_ = library ? library : &package_->library();
  shell_.bind(stage_, *level_, props_, Clip::make(*library_, library_->root, package_.get()));
  stage_.root().addChild(level_->display().self());
}

LevelRun::~LevelRun() {
  object_.reset();
}

void LevelRun::enter() {
  shell_.enter();
  settle();
}

void LevelRun::reenter() {
  stage_.root().addChild(shell_.levelClip);
  shell_.levelClip->jumpTo("start");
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

void LevelRun::tap(std::string_view path) {
  const Rect b = clip().at(path).bounds(nullptr);
  tapAt(stage_, {b.x + b.w / 2, b.y + b.h / 2});
}

void LevelRun::use(int slot, std::string_view path) {
  // The bar is a child of the level clip, or of its heads-up display `hud`.
  const std::string bar = "mcContent.mcContainer.i" + std::to_string(slot);
  const Rect from = clip().at(clip().child("hud") ? "hud." + bar : bar).bounds(nullptr);
  const Rect to = clip().at(path).bounds(nullptr);
  drag(stage_, {from.x + from.w / 2, from.y + from.h / 2}, {to.x + to.w / 2, to.y + to.h / 2}, 4,
       1000 / kFramesPerSecond);
}

std::vector<std::string> LevelRun::views() {
  std::vector<std::string> out;
  for (const auto& [label, frame] : clip().labels())
    if (label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner"))
      out.push_back(label);
  return out;
}

}  // namespace qv::testing
