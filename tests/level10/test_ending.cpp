// The ending needs no tap: the sea doors, the closing words, the end screen; nothing frees input
// on the way, and a game saved on the way ends again from the doors.
#include "fixture.h"

namespace qv::level10::test {
namespace {

TEST(Ending, TheDoorsAndTheWordsLeadToTheEndScreenUnderTheInputLock) {
  QV_NEEDS_LEVEL10_PACKAGE();
  // Every puzzle of the boathouse solved, so that its copies all stand open as the doors play.
  const amf::Object solved = {{"saved", "saved"},    {"labelname", "main3"}, {"puz6_solved", true},
                              {"puz7_solved", true}, {"puz9_solved", true},  {"puz10_solved", true},
                              {"i15_hit", true},     {"i16_hit", true},      {"i17_hit", true},
                              {"i18_hit", true},     {"i19_hit", true},      {"i20_hit", true},
                              {"i27_hit", true}};
  for (const bool doorsOpen : {false, true}) {
    SCOPED_TRACE(doorsOpen ? "saved with the doors open" : "the knob just solved");
    amf::Object record = solved;
    if (doorsOpen) record["puz11_solved"] = true;
    Longhouse game(savedGame(record));
    game.enter();
    game.tap("btnContinue");  // not settled: the doors are watched as they play
    ASSERT_EQ(game.label(), "main3");
    for (int t = 0; t < 15000 && game.label() == "main3"; t += 50) {
      ASSERT_TRUE(game.level().inputLocked()) << "freed at " << t << " ms";
      game.wait(50);
    }
    EXPECT_EQ(game.label(), "cong");
    EXPECT_FALSE(game.level().inputLocked());
    EXPECT_EQ(game.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::level10::test
