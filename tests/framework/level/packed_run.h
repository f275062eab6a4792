// The test level on its packed package, on the harness every level's tests use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/level_run.h"
#include "testlevel/test_level.h"

namespace qv::fw::test {

using MemoryStorage = qv::testing::MemoryStorage;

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

// The packed test level's timeline, for a test that needs a clip the level does not place.
Library packedLibrary();
// The placement of `symbol`'s child `name`; std::out_of_range when none.
Placement& childOf(Symbol& symbol, const std::string& name);
// The symbol of the clip at `path` (dotted) on the frame of view `label`; std::out_of_range when none.
Symbol& symbolOn(Library& lib, const std::string& label, const std::string& path);
// Places `p` on the frame of view `label` of the level clip.
void placeOn(Library& lib, const std::string& label, Placement p);
// The first placement named `name` on the frame of view `label`; std::out_of_range when none.
Placement& placedOn(Library& lib, const std::string& label, const std::string& name);

// The test level (or a variation of it) on its packed package, or on `library`, a changed copy of
// its timeline. `strict`: a script that fails fails the test.
struct PackedRun : PanelCount, qv::testing::LevelRun {
  explicit PackedRun(qv::testing::MemoryStorage storage = {}, LevelMaker make = {},
                     const Library* library = nullptr, bool strict = true)
      : LevelRun(
            [this, make = std::move(make)](LevelDevices d) -> std::unique_ptr<LevelObject> {
              SoundPanelFactory panel = [this](Clip&, SoundSettings&) {
                return std::make_unique<FakePanel>(&panelInits);
              };
              if (make) return make(d, std::move(panel));
              return std::make_unique<testlevel::TestLevel>(d, std::move(panel));
            },
            QUORVELS_PACKAGES_DIR, std::move(storage), library, strict) {}
  testlevel::TestLevel& level() { return static_cast<testlevel::TestLevel&>(LevelRun::level()); }
  Point centre(std::string_view path) {
    const Rect r = at(path).bounds(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The clip of inventory slot k.
  static std::string slotPath(int slot) { return "hud.mcContent.mcContainer.i" + std::to_string(slot); }
};

// A variation `L` of the test level on the timeline that `change` makes of the packed one (made
// once, for every run of the test).
template <class L, Library (*change)()>
struct VariantRun : PackedRun {
  VariantRun()
      : PackedRun(
            {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<L>(d, std::move(p)); },
            &library()) {}
  static const Library& library() {
    static const Library lib = change();
    return lib;
  }
};

}  // namespace qv::fw::test
