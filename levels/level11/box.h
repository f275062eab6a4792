// The magician's box (inner view iner4's `clueiner4`): shut, then twenty switches, then twenty
// animal tiles sorted by swapping two at a time, then the sun ball in its velvet. Each stage
// passed is saved; the switches and the tiles are not, so a stage left half done starts afresh.
#pragma once

#include <vector>

#include "framework/puzzles/dials.h"

namespace qv::level11 {

inline constexpr int kBoxSwitches = 20;
inline constexpr int kBoxTiles = 20;
inline constexpr int kBoxTileStage = 3;  // the frame of the tiles; the opening plays from the next

// `ansarr1` as the lock takes it: every switch up, on its frame 2 (a switch's third frame is the
// wrap onto its first).
const puzzles::Answer& boxAnswer();
// The tiles' frames, tiles 1 to 20: the start (tile k on (k mod 4) + 1) and the goal (a row of
// each animal: 1 the elephants, 3 the horses, 2 the lions, 4 the seals, top to bottom).
const std::vector<int>& boxTileStart();
const std::vector<int>& boxTileGoal();

}  // namespace qv::level11
