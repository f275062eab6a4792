// Level 3 on a real stage, on its packed package (see support/level_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "level03/game_mc3.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level03::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 3 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(3, std::move(record));
}

// The level with the calls that tests make directly.
using Level3 = qv::testing::Opened<GameMc3>;

class Farm : public qv::testing::LevelFixture<GameMc3> {
 public:
  using LevelFixture::LevelFixture;

  // A part of the heads-up display, wherever the package places it.
  Clip& hud(std::string_view path) {
    Clip* display = clip().child("hud");
    return display ? display->at(path) : at(path);
  }
  // Through the rooms' links: a room, then a close-up of it (one tap each, settled).
  void walkTo(std::string_view room, std::string_view closeUp = "");
  // Every placed slot lies below every empty one.
  bool noHoles();
};

// A test that starts on a new game, in the garden once the intro has played.
struct NewGame : qv::testing::NewGameOf<Farm> {
  Farm& farm = game;
};

}  // namespace qv::level03::test
