// The tile panel over the hearth: 22 glazed tiles in four rows, four of them with animals. Two
// tiles exchange faces when the second has a groove to the first; four grooves run one way only.
#pragma once

#include <string>
#include <vector>

#include "framework/puzzles/tile_swap.h"

namespace qv::level03 {

inline constexpr int kPanelTiles = 22;

struct TilePanelLayout {
  std::vector<int> start;  // the face of tile k at [k-1], as the player finds the panel
  std::vector<int> goal;   // the clue paper's layout
  puzzles::Links grooves;  // the tiles that tile k exchanges with when it is tapped first
};
const TilePanelLayout& tilePanelLayout();

// The panel laid out afresh, as every arrival finds it.
puzzles::TileSwap freshTilePanel();

// The panel's children that its scripts reach: every tile `M`k and its ring `M`k.m.
std::vector<std::string> tilePanelParts();

}  // namespace qv::level03
