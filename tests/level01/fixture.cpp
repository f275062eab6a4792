#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/inventory.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace qv::level01::test {

std::unique_ptr<Package> packedPackage() {
  return qv::testing::packedPackage(QUORVELS_PACKAGES_DIR, 1);
}

Harness::Harness(Source, MemoryStorage storage, const Library* library)
    : run_(std::make_unique<qv::testing::LevelRun>(
          [](LevelDevices d) {
            return std::make_unique<Level1>(
                d, [](Clip&, SoundSettings&) { return std::make_unique<NoPanel>(); });
          },
          QUORVELS_PACKAGES_DIR, std::move(storage), library, true)) {}

Harness::~Harness() = default;

void Harness::enter() {
  run_->enter();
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
  run_->settle();
}

void Harness::wait(std::uint64_t ms) {
  stage().advanceTo(stage().now() + ms);
}

void Harness::show(std::string_view label) {
  run_->show(std::string(label));
}

Point Harness::centreOf(Clip& c) const {
  return qv::testing::middleOf(c);
}

bool within(const Clip* c, const Clip& target) {
  return qv::testing::inside(c, target);
}

void Harness::tap(std::string_view path) {
  press(path);
  release();
}

void Harness::press(std::string_view path) {
  Clip& c = at(path);
  pointer_ = centreOf(c);
  EXPECT_TRUE(within(stage().clipAt(pointer_), c))
      << std::string(path) << " is hidden or covered in " << label();
  stage().pointerDown(pointer_);
}

void Harness::release() {
  stage().pointerUp(pointer_);
}

Point Harness::slotCentre(int kind) {
  const int k = level().inventory().slotOf(kind);
  EXPECT_NE(k, 0) << "no item " << kind << " in the bar";
  return k ? centreOf(level().inventory().slot(k)) : Point{};
}

void Harness::use(int kind, std::string_view path) {
  const Point from = slotCentre(kind);
  qv::testing::drag(stage(), from, centreOf(at(path)), 8, 16);
}

void Harness::pressItem(int kind) {
  qv::testing::tapAt(stage(), slotCentre(kind));
}

void Harness::give(int kind, fw::Flag& flag) {
  level().clickFunction(kind, flag);
  settle();
}

int Harness::played(const std::string& sound) const {
  auto it = library().sounds.find(sound);
  if (it == library().sounds.end()) return 0;
  return run_->sound().count(it->second);
}

int Harness::itemsInBar() {
  int n = 0;
  for (int k = 1; k <= level().inventory().count(); ++k) n += level().inventory().placed(k) ? 1 : 0;
  return n;
}

}  // namespace qv::level01::test
