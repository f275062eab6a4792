// Level 4 on a real stage, on its packed package (see support/level_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "level04/game_mc4.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level04::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 4 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(4, std::move(record));
}

// The level with the calls that tests make directly.
using Level4 = qv::testing::Opened<GameMc4>;

class Catacomb : public qv::testing::LevelFixture<GameMc4> {
 public:
  using LevelFixture::LevelFixture;

  // Through the links, as a player goes: back out of a close-up, through the gallery (and the
  // vestibule, for the star chamber) to `room`, then into `closeUp` (each tap settled).
  void walkTo(std::string_view room, std::string_view closeUp = "");
};

// A test that starts on a new game, in the gallery.
using NewGame = qv::testing::NewGameOf<Catacomb>;

}  // namespace qv::level04::test
