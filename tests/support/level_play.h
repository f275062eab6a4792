// Play on a level run as a player plays: taps at the centre of what a clip shows (failing the test
// when something else would take them), items dragged out of the bar onto a clip, dials turned,
// and saved games to continue. The level tests' fixtures are built on it.
#pragma once

#include <string>
#include <string_view>

#include "platform/amf/value.h"
#include "support/level_run.h"

namespace qv::testing {

// The centre of what `c` takes taps on: its hit rectangle, or its bounds.
Point middleOf(const Clip& c);
// Whether `hit` (what a tap reaches) is `target` or lies inside it.
bool inside(const Clip* hit, const Clip& target);

// A sound panel that does nothing: the level's sounds are heard by the run's recording device.
fw::SoundPanelFactory silentPanel();

// A save file of level `number` holding `record`, and a slot entry holding an item of `kind`.
MemoryStorage savedGame(int number, amf::Object record);
amf::Value slotEntry(int kind);

// A press and a release at the centre of the clip at `path`, which must take them there.
void tapOn(LevelRun& run, std::string_view path);
// Whether a tap at the centre of the clip at `path` would reach it.
bool reachable(LevelRun& run, std::string_view path);
// The centre of the bar slot holding `kind` (failing the test when none does).
Point slotMiddle(LevelRun& run, int kind);
// Drags the slot holding `kind` onto the centre of `path` and lets go there.
void useItem(LevelRun& run, int kind, std::string_view path);
// Taps `dial` until it shows `frame` (at most as many taps as it has frames).
void turnDial(LevelRun& run, std::string_view dial, int frame);
int itemsInBar(fw::Level& level);
// The kinds of the placed slots, slot 1 upward.
std::vector<int> kindsInBar(fw::Level& level);
// For a level that names an item only while the pointer moves over its slot: a press on the
// slot holding `kind` shows no name, a move over it shows `shown` in `name`, a tap at `ground`
// (where nothing takes it) leaves it, and a tap on the slot clears it.
void expectNameOnlyOnMove(LevelRun& run, Clip& name, int kind, const std::string& shown, Point ground);

}  // namespace qv::testing
