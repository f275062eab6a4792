// Building timelines in code for the tests: one placement of a child over a range of frames.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"

namespace qv::testing {

inline Placement place(std::string name, std::string symbol, int from, int to, double x, double y,
                       bool visible = true) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.from = from;
  p.to = to;
  Pose pose;
  pose.x = x;
  pose.y = y;
  pose.visible = visible;
  p.keys.push_back(PoseKey{from, pose});
  return p;
}

}  // namespace qv::testing
