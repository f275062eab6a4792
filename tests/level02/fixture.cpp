#include "fixture.h"

#include "framework/inventory.h"
#include "platform/amf/codec.h"
#include "support/pointer.h"

namespace qv::level02::test {
namespace {

struct NoPanel : SoundPanelApi {
  void Soundinit() override {}
};

bool inside(const Clip* c, const Clip& target) {
  while (c && c != &target) c = c->parent();
  return c != nullptr;
}

}  // namespace

MemoryStorage savedGame(amf::Object record) {
  MemoryStorage s;
  s.files["quorvel2.conf"] = amf::encode(record);
  return s;
}

amf::Value slotEntry(int kind) {
  return amf::Array{true, true, static_cast<std::int32_t>(kind), "i" + std::to_string(kind)};
}

Cove::Cove(MemoryStorage storage)
    : run_(std::make_unique<qv::testing::LevelRun>(
          [](LevelDevices d) {
            return std::make_unique<Level2>(
                d, [](Clip&, SoundSettings&) { return std::make_unique<NoPanel>(); });
          },
          QUORVELS_PACKAGES_DIR, std::move(storage), nullptr, true)) {}

Cove::~Cove() = default;

void Cove::newGame() {
  run_->enter();
  run_->play();
  settle();
}

Point Cove::middle(Clip& c) const {
  const HitShape& hit = c.hitShape();
  if (hit.kind == HitShape::Kind::Rect)
    return c.localToStage({hit.rect.x + hit.rect.w / 2, hit.rect.y + hit.rect.h / 2});
  const Rect b = c.bounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

void Cove::tap(std::string_view path) {
  Clip& c = at(path);
  const Point p = middle(c);
  const Clip* hit = run_->stage().clipAt(p);
  EXPECT_TRUE(inside(hit, c)) << std::string(path) << " is hidden or covered in " << label() << " by "
                              << (hit ? hit->name() : "nothing");
  qv::testing::tapAt(run_->stage(), p);
}

Point Cove::slotMiddle(int kind) {
  const int k = level().inventory().slotOf(kind);
  EXPECT_NE(k, 0) << "no item " << kind << " in the bar";
  return k ? middle(level().inventory().slot(k)) : Point{};
}

void Cove::use(int kind, std::string_view path) {
  qv::testing::drag(run_->stage(), slotMiddle(kind), middle(at(path)), 8, 16);
}

void Cove::pressItem(int kind) {
  qv::testing::tapAt(run_->stage(), slotMiddle(kind));
}

void Cove::give(int kind, fw::Flag& taken) {
  level().clickFunction(kind, taken);
  settle();
}

void Cove::turn(std::string_view dial, int frame) {
  Clip& d = at(dial);
  for (int taps = 0; d.frame() != frame && taps < d.totalFrames(); ++taps) {
    tap(dial);
    settle();
  }
  EXPECT_EQ(d.frame(), frame) << std::string(dial);
}

int Cove::itemsInBar() {
  int n = 0;
  for (int k = 1; k <= level().inventory().count(); ++k) n += level().inventory().placed(k) ? 1 : 0;
  return n;
}

}  // namespace qv::level02::test
