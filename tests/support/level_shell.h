// What the shell does with a level, for tests that run one on a real stage: it makes the level's
// clip from a package, enters the level at "add", and takes the clip off the screen again when
// the level leaves (Home). The other shell services only count what the level asks of the shell.
#pragma once

#include <utility>
#include <vector>

#include "platform/game/level_api.h"

namespace qv::testing {

struct LevelShell : ShellServices {
  Stage* stage = nullptr;
  LevelObject* level = nullptr;
  ClipPtr levelClip;
  LevelClipProps* props = nullptr;
  int left = 0, rates = 0, prompts = 0, ticks = 0;
  bool removegameAtLeave = false;  // what the level asked for when it last left
  std::vector<int> walkthroughs;

  // The level, its props and its clip, before the first entry.
  void bind(Stage& s, LevelObject& l, LevelClipProps& p, ClipPtr clip) {
    stage = &s;
    level = &l;
    props = &p;
    levelClip = std::move(clip);
  }

  // The first entry: the level binds itself to its clip, which comes on screen at "add".
  void enter() {
    level->init(*levelClip, *props, *this);
    props->classInstance = level;
    stage->root().addChild(levelClip);
    levelClip->jumpTo("add");
  }

  // Leaving: the clock stops, the clip goes back to its start screen and off the screen.
  void rootcallfunction() override {
    removegameAtLeave = props->removegame;
    ++left;
    stage->stopInterval(level->id());
    levelClip->jumpTo("start");
    props->sount = false;
    level->setPausevar(false);
    levelClip->setTakesInput(true);
    levelClip->setPassesInput(true);
    if (levelClip->parent()) levelClip->parent()->removeChild(*levelClip);
  }
  void rateusfunction() override { ++rates; }
  void checkRFun() override { ++prompts; }
  void walk_url_Array(int n) override { walkthroughs.push_back(n); }
  void timerFun(int, int) override { ++ticks; }
};

}  // namespace qv::testing
