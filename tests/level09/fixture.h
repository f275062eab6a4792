// Level 9 on a real stage, on its packed package (see support/level_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "level09/game_mc9.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level09::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 9 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(9, std::move(record));
}

// A game saved in zoom7 with all five stones once in their sockets, the first four in their
// holes and the fifth in the bar's first slot.
inline amf::Object fourStonesInHoles() {
  return {{"saved", "saved"},
          {"labelname", "zoom7"},
          {"stone1", true},
          {"stone2", true},
          {"stone3", true},
          {"stone4", true},
          {"stone5", true},
          {"puzzlesolved17", true},
          {"puzzlesolved18", true},
          {"puzzlesolved19", true},
          {"puzzlesolved20", true},
          {"puzzlesolved21", true},
          {"hstone_hit1", true},
          {"hstone_hit2", true},
          {"hstone_hit3", true},
          {"hstone_hit4", true},
          {"inven1", slotEntry(Stone5)}};
}

// The level with the calls that tests make directly.
using Level9 = qv::testing::Opened<GameMc9>;

class Temple : public qv::testing::LevelFixture<GameMc9> {
 public:
  using LevelFixture::LevelFixture;
};

// A test that starts on a new game, in the pillared hall.
using NewGame = qv::testing::NewGameOf<Temple>;

}  // namespace qv::level09::test
