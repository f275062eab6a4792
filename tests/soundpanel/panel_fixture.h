// A level clip with a sound panel skin on its "game" frame, on a stage, over a fake sound device.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake_sound.h"
#include "platform/runtime/stage.h"
#include "soundpanel/sound_panel.h"
#include "support/placements.h"

namespace qv::testing {

// The skin as a level package draws it: the track at (300, 100) with its knob at the track's
// start, the two switches and their indicators, the close button.
inline Library panelLibrary() {
  Library lib;
  auto symbol = [&lib](std::string name, int frames) -> Symbol& {
    Symbol& s = lib.symbols[name];
    s.name = name;
    s.frames = frames;
    for (int f = 1; f <= frames; ++f) s.stops.push_back(f);
    return s;
  };
  Symbol& game = symbol("gameMc", 2);
  game.labels = {{"start", 1}, {"game", 2}};
  game.children = {place("_soundmc", "panel", 2, 2, 0, 0)};
  Symbol& panel = symbol("panel", 1);
  panel.takesInput = false;
  panel.children = {
      place("volumeslider", "track", 1, 1, 300, 100), place("bgsoundBtn", "switch", 1, 1, 100, 200),
      place("musicMc", "lamp", 1, 1, 180, 200),       place("effectsoundBtn", "switch", 1, 1, 100, 300),
      place("effectMc", "lamp", 1, 1, 180, 300),      place("_closeBtn", "button", 1, 1, 600, 20)};
  Symbol& track = symbol("track", 1);
  track.takesInput = false;
  track.children = {place("mc", "knob", 1, 1, 0, 0)};
  symbol("knob", 1).hit = HitShape{HitShape::Kind::Rect, Rect{-22, -22, 44, 44}, {}};
  symbol("switch", 2).hit = HitShape{HitShape::Kind::Rect, Rect{0, 0, 60, 60}, {}};
  symbol("lamp", 2).takesInput = false;
  symbol("button", 1).hit = HitShape{HitShape::Kind::Rect, Rect{0, 0, 50, 50}, {}};
  lib.root = "gameMc";
  for (const SoundPanelRow& row : soundPanelRows())
    lib.sounds[row.loopSound] = std::string("sounds/") + row.loopSound + ".ogg";
  lib.sounds["quor_click"] = "sounds/quor_click.ogg";
  return lib;
}

class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << what; });
    level = Clip::make(lib, "gameMc", &files);
    stage.root().addChild(level);
    level->jumpTo("game");
  }

  Clip& skin() { return level->at("_soundmc"); }
  Clip& part(const char* path) { return skin().at(path); }
  Clip& knob() { return part("volumeslider.mc"); }
  SoundDomain domain() { return SoundDomain{&lib, &files}; }

  // A game entry: music and effects switched on, a new panel bound to the skin.
  std::unique_ptr<SoundPanel> enter(int levelNumber = 1) {
    settings.switchOn();
    auto panel = makeSoundPanel(levelNumber, stage, sound);
    panel->init(skin(), settings);
    return panel;
  }
  // Leaving the level: every sound stops and the level clip leaves the game screen.
  void leave() {
    sound.stopAll();
    level->jumpTo("start");
  }
  void comeBack() { level->jumpTo("game"); }

  void frame() { stage.advanceTo(stage.now() + 1000 / kFramesPerSecond + 1); }
  static Point centre(const Clip& c) {
    const Rect r = c.bounds(nullptr);
    return Point{r.x + r.w / 2, r.y + r.h / 2};
  }
  void tap(const Clip& c) {
    const Point p = centre(c);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  // Drags the knob by `dx` and lets go somewhere else on the stage, then lets a frame pass.
  void slide(double dx) {
    const Point p = centre(knob());
    stage.pointerDown(p);
    stage.pointerMove(Point{p.x + dx, p.y + 30});
    frame();
    stage.pointerUp(Point{780, 480});
  }

  // The loop of level 1 now playing, as (count, volume of the first).
  std::vector<Sound::Handle> loops(int levelNumber = 1) {
    return sound.handlesOf(std::string("sounds/") + soundPanelRow(levelNumber)->loopSound + ".ogg");
  }
  double loopVolume() { return sound.playing.at(loops().at(0)).volume; }

  Library lib = panelLibrary();
  NoFiles files;
  Stage stage;
  FakeSound sound;
  SoundSettings settings;
  ClipPtr level;
};

}  // namespace qv::testing
