// A stage whose script failures fail the test, and small packages built in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

namespace qv::test {

// The clock time of frame `n` of the stage's grid.
inline std::uint64_t frameTime(int n) {
  return (static_cast<std::uint64_t>(n) * 1000 + 23) / 24;
}

inline Pose at(double x, double y) {
  Pose pose;
  pose.x = x;
  pose.y = y;
  return pose;
}

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
  }

  Symbol& symbol(const std::string& name, int frames = 1) {
    Symbol& s = library.symbols[name];
    s.name = name;
    s.frames = frames;
    return s;
  }

  // A one-frame symbol that draws a picture over `rect`.
  Symbol& picture(const std::string& name, Rect rect) {
    Symbol& s = symbol(name);
    s.picture = Picture{name + ".webp", rect, 10, 10};
    return s;
  }

  static void place(Symbol& parent, std::string name, std::string symbol, int from, int to, Pose pose = {}) {
    parent.children.push_back({std::move(name), std::move(symbol), from, to, {PoseKey{from, pose}}});
  }

  ClipPtr make(const std::string& name) { return Clip::make(library, name, nullptr); }

  ClipPtr show(const std::string& name) {
    ClipPtr clip = make(name);
    stage.root().addChild(clip);
    return clip;
  }

  // Plays `n` frames of the stage's clock.
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage.advanceTo(frameTime(static_cast<int>(stage.now() * 24 / 1000) + 1));
  }

  // A script or reaction that writes `word` to the log.
  std::function<void()> note(std::string word) {
    return [this, word] { log.push_back(word); };
  }

  Library library;  // outlives every clip of the test
  Stage stage;
  std::vector<std::string> log;
};

}  // namespace qv::test
