// Level 8 on a real stage, on its packed package (see support/level_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "level08/game_mc8.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level08::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 8 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(8, std::move(record));
}

// The level with the calls that tests make directly.
using Level8 = qv::testing::Opened<GameMc8>;

class Castle : public qv::testing::LevelFixture<GameMc8> {
 public:
  using LevelFixture::LevelFixture;

  // Through the links, as a player goes: back out of close-ups, through the courtyard to `room`,
  // then along `links` (each tap settled), each a link of the view reached before it.
  void walkTo(std::string_view room, std::initializer_list<std::string_view> links = {});
  void walkTo(std::string_view room, std::string_view closeUp) { walkTo(room, {closeUp}); }
};

// A test that starts on a new game, in the hall.
using NewGame = qv::testing::NewGameOf<Castle>;

}  // namespace qv::level08::test
