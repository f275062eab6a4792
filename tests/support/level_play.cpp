#include "support/level_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/inventory.h"
#include "platform/amf/codec.h"
#include "support/pointer.h"

namespace qv::testing {

Point middleOf(const Clip& c) {
  const HitShape& hit = c.hitShape();
  if (hit.kind == HitShape::Kind::Rect)
    return c.localToStage({hit.rect.x + hit.rect.w / 2, hit.rect.y + hit.rect.h / 2});
  const Rect b = c.bounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

bool inside(const Clip* hit, const Clip& target) {
  while (hit && hit != &target) hit = hit->parent();
  return hit != nullptr;
}

fw::SoundPanelFactory silentPanel() {
  struct Silent : SoundPanelApi {
    void Soundinit() override {}
  };
  return [](Clip&, SoundSettings&) { return std::make_unique<Silent>(); };
}

MemoryStorage savedGame(int number, amf::Object record) {
  MemoryStorage s;
  s.files["quorvel" + std::to_string(number) + ".conf"] = amf::encode(record);
  return s;
}

amf::Value slotEntry(int kind) {
  return amf::Array{true, true, static_cast<std::int32_t>(kind), "i" + std::to_string(kind)};
}

void tapOn(LevelRun& run, std::string_view path) {
  Clip& c = run.at(path);
  const Point p = middleOf(c);
  const Clip* hit = run.stage().clipAt(p);
  EXPECT_TRUE(inside(hit, c)) << std::string(path) << " is hidden or covered in " << run.label() << " by "
                              << (hit ? hit->name() : "nothing");
  tapAt(run.stage(), p);
}

bool reachable(LevelRun& run, std::string_view path) {
  Clip& c = run.at(path);
  return inside(run.stage().clipAt(middleOf(c)), c);
}

Point slotMiddle(LevelRun& run, int kind) {
  const int k = run.level().inventory().slotOf(kind);
  EXPECT_NE(k, 0) << "no item " << kind << " in the bar";
  return k ? middleOf(run.level().inventory().slot(k)) : Point{};
}

void useItem(LevelRun& run, int kind, std::string_view path) {
  drag(run.stage(), slotMiddle(run, kind), middleOf(run.at(path)), 8, 16);
}

// The face is read as the tap leaves it: the turn that opens a lock may send its clip on to a
// stage where another dial of the same name stands.
void turnDial(LevelRun& run, std::string_view dial, int frame) {
  const std::shared_ptr<Clip> d = run.at(dial).self();
  int shown = d->frame();
  for (int taps = 0; shown != frame && taps < d->totalFrames(); ++taps) {
    tapOn(run, dial);
    shown = d->frame();
    run.settle();
  }
  EXPECT_EQ(shown, frame) << std::string(dial);
}

std::vector<int> kindsInBar(fw::Level& level) {
  std::vector<int> out;
  for (int k = 1; k <= level.inventory().count(); ++k)
    if (level.inventory().placed(k)) out.push_back(level.inventory().kindIn(k));
  return out;
}

void expectNameOnlyOnMove(LevelRun& run, Clip& name, int kind, const std::string& shown, Point ground) {
  Stage& stage = run.stage();
  const Point slot = slotMiddle(run, kind);
  stage.pointerDown(slot);
  EXPECT_EQ(name.text(), "") << "a press shows no name";
  stage.pointerUp(slot);
  stage.pointerMove({ground.x, ground.y - 10});
  stage.pointerMove(slot);
  EXPECT_EQ(name.text(), shown);
  // (A dragged slot lies under the pointer, so its own release would clear the name.)
  ASSERT_EQ(stage.clipAt(ground), nullptr) << "nothing there takes a tap";
  tapAt(stage, ground);
  run.settle();
  EXPECT_EQ(name.text(), shown);
  tapAt(stage, slot);
  EXPECT_EQ(name.text(), "");
}

int itemsInBar(fw::Level& level) {
  int n = 0;
  for (int k = 1; k <= level.inventory().count(); ++k) n += level.inventory().placed(k) ? 1 : 0;
  return n;
}

}  // namespace qv::testing
