#include "fixture.h"

#include "framework/inventory.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace qv::level03::test {
MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(3, std::move(record));
}

Farm::Farm(MemoryStorage storage, const Library* library)
    : run_(std::make_unique<qv::testing::LevelRun>(
          [](LevelDevices d) { return std::make_unique<Level3>(d, qv::testing::silentPanel()); },
          QUORVELS_PACKAGES_DIR, std::move(storage), library, true)) {}

Farm::~Farm() = default;

void Farm::newGame() {
  run_->enter();
  run_->play();
  settle();
}

void Farm::cont() {
  run_->enter();
  run_->cont();
  settle();
}

void Farm::walkTo(std::string_view room, std::string_view closeUp) {
  if (label() != room && label().starts_with("zoom")) {
    tap("downbtn");
    settle();
  }
  if (label() != room) {
    tap(room == "main3" ? "main3" : "main2");
    settle();
  }
  EXPECT_EQ(label(), room);
  if (closeUp.empty()) return;
  tap(closeUp);
  settle();
  EXPECT_EQ(label(), closeUp);
}

void Farm::give(int kind, fw::Flag& taken) {
  level().clickFunction(kind, taken);
  settle();
}

bool Farm::noHoles() {
  fw::Inventory& bar = level().inventory();
  bool empty = false;
  for (int k = 1; k <= bar.count(); ++k) {
    if (!bar.placed(k))
      empty = true;
    else if (empty)
      return false;
  }
  return true;
}

}  // namespace qv::level03::test
