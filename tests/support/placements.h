// Building packages in code for the tests: symbols with a rectangular hit area, text fields, one
// placement of a child over a range of frames, and no files behind them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/device/device.h"
#include "platform/runtime/symbol.h"

namespace qv::testing {

// A package without pictures or sounds: clips built in code draw nothing.
struct NoFiles : PackageFiles {
  std::optional<Bytes> read(const std::string&) const override { return std::nullopt; }
};

// A symbol of `frames` frames that is hit inside `hit` and stops on every frame.
inline Symbol rectSymbol(std::string name, int frames, Rect hit) {
  Symbol s;
  s.name = std::move(name);
  s.frames = frames;
  s.hit.kind = HitShape::Kind::Rect;
  s.hit.rect = hit;
  for (int f = 1; f <= frames; ++f) s.stops.push_back(f);
  return s;
}

// The symbol as an empty text field in `box`; text takes no pointer input.
inline Symbol withText(Symbol s, Rect box) {
  s.text = TextStyle{};
  s.text->rect = box;
  s.takesInput = false;
  return s;
}

inline void add(Library& lib, Symbol s) {
  lib.symbols[s.name] = std::move(s);
}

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
