// The test level on its packed package, on the harness every level's tests use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "support/level_run.h"
#include "testlevel/test_level.h"

namespace qv::fw::test {

// A pickup's flight into the bar: two legs of 0.8 s and the pop-in of 0.2 s.
constexpr std::uint64_t kFlight = 1800;

// A sound panel that counts how often the level sets it up.
struct FakePanel : SoundPanelApi {
  int* inits;
  explicit FakePanel(int* counter) : inits(counter) {}
  void Soundinit() override { ++*inits; }
};

// Makes the level a harness runs: the test level or a variation of it. `panel` is the harness's
// fake sound panel; a maker that leaves it out runs the level with the panel its number has.
using LevelMaker =
    std::function<std::unique_ptr<testlevel::TestLevel>(LevelDevices, SoundPanelFactory panel)>;

// Made before the run, so that the level's panel can count into it from the start.
struct PanelCount {
  int panelInits = 0;
};

struct PackedRun : PanelCount, qv::testing::LevelRun {
  explicit PackedRun(qv::testing::MemoryStorage storage = {}, LevelMaker make = {})
      : LevelRun(
            [this, make = std::move(make)](LevelDevices d) -> std::unique_ptr<LevelObject> {
              SoundPanelFactory panel = [this](Clip&, SoundSettings&) {
                return std::make_unique<FakePanel>(&panelInits);
              };
              if (make) return make(d, std::move(panel));
              return std::make_unique<testlevel::TestLevel>(d, std::move(panel));
            },
            QUORVELS_PACKAGES_DIR, std::move(storage)) {}
  testlevel::TestLevel& level() { return static_cast<testlevel::TestLevel&>(LevelRun::level()); }
  Point centre(std::string_view path) {
    const Rect r = at(path).bounds(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
};

}  // namespace qv::fw::test
