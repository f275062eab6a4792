#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/inventory.h"
#include "support/pointer.h"

namespace qv::level01::test {

std::unique_ptr<Package> packedPackage() {
  const std::string path = std::string(QUORVELS_PACKAGES_DIR) + "/quorvel1.pack";
  if (!std::filesystem::exists(path)) return nullptr;
  auto opened = Package::openFile(path);
  if (auto* p = std::get_if<std::unique_ptr<Package>>(&opened)) return std::move(*p);
  ADD_FAILURE() << std::get<std::string>(opened);
  return nullptr;
}

Harness::Harness(Source, MemoryStorage storage) : storage_(std::move(storage)), package_(packedPackage()) {
  if (!package_) throw std::runtime_error("the build has no level 1 package");
  library_ = &package_->library();
  files_ = package_.get();
  props_.appDomain = package_.get();
  setUp();
}

void Harness::setUp() {
  stage_.onScriptFailure([this](const std::string& what) {
    failureTexts.push_back(what);
    ADD_FAILURE() << "a script failed: " << what;
  });
  level_ = std::make_unique<Level1>(LevelDevices{stage_, sound_, storage_},
                                    [](Clip&, SoundSettings&) { return std::make_unique<NoPanel>(); });
  shell_.bind(stage_, *level_, props_, Clip::make(*library_, library_->root, files_));
  stage_.root().addChild(level_->display().self());
}

Harness::~Harness() {
  level_.reset();
}

void Harness::enter() {
  shell_.enter();
  settle();
}

void Harness::play() {
  tap("btnPlay");
  settle();
  tap("backbtn");
  settle();
}

void Harness::cont() {
  tap("btnContinue");
  settle();
}

void Harness::settle() {
  const std::uint64_t end = stage_.now() + 60000;
  while (stage_.busy() && stage_.now() < end) stage_.advanceTo(stage_.now() + 1000 / kFramesPerSecond);
  stage_.advanceTo(stage_.now() + 1000 / kFramesPerSecond);
}

void Harness::wait(std::uint64_t ms) {
  stage_.advanceTo(stage_.now() + ms);
}

void Harness::show(std::string_view label) {
  level_->goTo(label);
  settle();
}

Point Harness::centreOf(Clip& c) const {
  const HitShape& hit = c.hitShape();
  if (hit.kind == HitShape::Kind::Rect)
    return c.localToStage({hit.rect.x + hit.rect.w / 2, hit.rect.y + hit.rect.h / 2});
  const Rect b = c.bounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

bool within(const Clip* c, const Clip& target) {
  for (; c; c = c->parent())
    if (c == &target) return true;
  return false;
}

void Harness::tap(std::string_view path) {
  press(path);
  release();
}

void Harness::press(std::string_view path) {
  Clip& c = at(path);
  pointer_ = centreOf(c);
  EXPECT_TRUE(within(stage_.clipAt(pointer_), c))
      << std::string(path) << " is hidden or covered in " << label();
  stage_.pointerDown(pointer_);
}

void Harness::release() {
  stage_.pointerUp(pointer_);
}

Point Harness::slotCentre(int kind) {
  const int k = level_->inventory().slotOf(kind);
  EXPECT_NE(k, 0) << "no item " << kind << " in the bar";
  return k ? centreOf(level_->inventory().slot(k)) : Point{};
}

void Harness::use(int kind, std::string_view path) {
  const Point from = slotCentre(kind);
  qv::testing::drag(stage_, from, centreOf(at(path)), 8, 16);
}

void Harness::pressItem(int kind) {
  qv::testing::tapAt(stage_, slotCentre(kind));
}

void Harness::give(int kind, fw::Flag& flag) {
  level_->clickFunction(kind, flag);
  settle();
}

int Harness::played(const std::string& sound) const {
  auto it = library_->sounds.find(sound);
  if (it == library_->sounds.end()) return 0;
  return sound_.count(it->second);
}

int Harness::itemsInBar() {
  int n = 0;
  for (int k = 1; k <= level_->inventory().count(); ++k) n += level_->inventory().placed(k) ? 1 : 0;
  return n;
}

}  // namespace qv::level01::test
