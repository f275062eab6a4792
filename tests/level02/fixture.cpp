#include "fixture.h"

#include "support/level_play.h"
#include "support/pointer.h"

namespace qv::level02::test {
MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(2, std::move(record));
}

amf::Value slotEntry(int kind) {
  return qv::testing::slotEntry(kind);
}

Cove::Cove(MemoryStorage storage)
    : run_(std::make_unique<qv::testing::LevelRun>(
          [](LevelDevices d) { return std::make_unique<Level2>(d, qv::testing::silentPanel()); },
          QUORVELS_PACKAGES_DIR, std::move(storage), nullptr, true)) {}

Cove::~Cove() = default;

void Cove::newGame() {
  run_->enter();
  run_->play();
  settle();
}

Point Cove::middle(Clip& c) const {
  return qv::testing::middleOf(c);
}

void Cove::tap(std::string_view path) {
  qv::testing::tapOn(*run_, path);
}

Point Cove::slotMiddle(int kind) {
  return qv::testing::slotMiddle(*run_, kind);
}

void Cove::use(int kind, std::string_view path) {
  qv::testing::useItem(*run_, kind, path);
}

void Cove::pressItem(int kind) {
  qv::testing::tapAt(run_->stage(), slotMiddle(kind));
}

void Cove::give(int kind, fw::Flag& taken) {
  level().clickFunction(kind, taken);
  settle();
}

void Cove::turn(std::string_view dial, int frame) {
  qv::testing::turnDial(*run_, dial, frame);
}

int Cove::itemsInBar() {
  return qv::testing::itemsInBar(level());
}

}  // namespace qv::level02::test
