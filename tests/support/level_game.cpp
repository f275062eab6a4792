#include "support/level_game.h"

#include <gtest/gtest.h>

#include "support/pointer.h"

namespace qv::testing {

LevelGame::LevelGame(const LevelFactory& make, const std::string& packagesDir, MemoryStorage storage,
                     const Library* library)
    : run_(std::make_unique<LevelRun>(make, packagesDir, std::move(storage), library, true)) {}

LevelGame::~LevelGame() = default;

void LevelGame::enter() {
  run_->enter();
}

void LevelGame::play() {
  tap("btnPlay");
  settle();
  tap("backbtn");
  settle();
}

void LevelGame::cont() {
  tap("btnContinue");
  settle();
}

void LevelGame::newGame() {
  enter();
  play();
}

void LevelGame::continueGame() {
  enter();
  cont();
}

void LevelGame::tap(std::string_view path) {
  press(path);
  release();
}

void LevelGame::press(std::string_view path) {
  Clip& c = at(path);
  pressed_ = middleOf(c);
  const Clip* hit = stage().clipAt(pressed_);
  EXPECT_TRUE(inside(hit, c)) << std::string(path) << " is hidden or covered in " << label() << " by "
                              << (hit ? hit->name() : "nothing");
  stage().pointerDown(pressed_);
}

void LevelGame::release() {
  stage().pointerUp(pressed_);
}

double LevelGame::scrollBarToFoot() {
  Clip& container = at("hud.mcContent.mcContainer");
  Clip& thumb = at("hud._mcScrollbar.thumb");
  const Rect track = at("hud._mcScrollbar.track").bounds(nullptr);
  const double height = container.bounds(&container).h;
  drag(stage(), middle(thumb), {track.x + track.w / 2, track.y + track.h + 40}, 10, 16);
  wait(700);
  return height;
}

void LevelGame::pressItem(int kind) {
  tapAt(stage(), slotMiddle(kind));
}

}  // namespace qv::testing
