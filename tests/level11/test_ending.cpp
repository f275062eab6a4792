// The ending: the theatre resumes at the first stage not yet passed and gives the gilded lance
// once the toy lance is in the knight's hand; the gilded lance in the gate knight's hand opens
// the gate, and the end screen follows 2500 ms after. In that wait the record is cleared: a save
// leaves the file as it was, and Home never sends the level to the end screen behind the menu.
#include <cmath>

#include "fixture.h"

namespace qv::level11::test {
namespace {

amf::Object theatreSaved(std::initializer_list<std::pair<const std::string, amf::Value>> more) {
  amf::Object r{{"saved", "saved"},    {"labelname", "zoom37"}, {"sybl_hit1", true},
                {"sybl_hit2", true},   {"sybl_hit3", true},     {"sybl_hit4", true},
                {"obj21_taken", true}, {"obj22_taken", true},   {"obj27_taken", true},
                {"obj29_taken", true}, {"puzzlesolved13", true}};
  for (const auto& [k, v] : more) r[k] = v;
  return r;
}

TEST(Theatre, ResumesAtTheFirstStageNotYetPassed) {
  QV_NEEDS_LEVEL11_PACKAGE();
  const amf::Object balls = {{"ball_hit1", true},     {"ball_hit2", true},   {"ball_hit3", true},
                             {"obj28_taken", true},   {"obj19_taken", true}, {"obj16_taken", true},
                             {"puzzlesolved24", true}};
  struct Case {
    const char* what;
    bool ballsIn, spearIn;
    int frame;  // 0: the last
  };
  for (const Case& c : {Case{"the clowns in", false, false, 21}, Case{"the balls in", true, false, 22},
                        Case{"the toy lance in", true, true, 0}}) {
    SCOPED_TRACE(c.what);
    amf::Object record = theatreSaved({});
    if (c.ballsIn) record.insert(balls.begin(), balls.end());
    if (c.spearIn) record["i30_hit"] = true;
    for (const char* view : {"zoom37", "main1"}) {
      record["labelname"] = view;
      Circus game(savedGame(record));
      game.continueGame();
      Clip& theatre = game.at("puz37");
      EXPECT_EQ(theatre.frame(), c.frame ? c.frame : theatre.totalFrames()) << view;
      if (!c.frame) EXPECT_TRUE(game.at("puz37.obj31").visible()) << view;
      EXPECT_FALSE(game.level().inputLocked());
      EXPECT_EQ(game.bar(), c.spearIn ? std::vector<int>{} : std::vector<int>{Spear}) << view;
      EXPECT_EQ(game.failures(), 0);
    }
  }
}

TEST(Theatre, TheToyLanceBringsOutTheGildedOne) {
  QV_NEEDS_LEVEL11_PACKAGE();
  amf::Object record = theatreSaved({{"ball_hit1", true},
                                     {"ball_hit2", true},
                                     {"ball_hit3", true},
                                     {"obj28_taken", true},
                                     {"obj19_taken", true},
                                     {"obj16_taken", true},
                                     {"puzzlesolved24", true}});
  Circus game(savedGame(record));
  game.continueGame();
  game.use(Spear, "puz37");
  EXPECT_TRUE(game.level().i_hit[30]);
  EXPECT_TRUE(game.level().inputLocked());
  EXPECT_TRUE(game.at("puz37").playing());
  game.settle();
  EXPECT_FALSE(game.level().inputLocked());
  game.tap("puz37.obj31");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{Spear31}));
  game.run().reenter();  // a later entry gives no spear again
  game.cont();
  EXPECT_EQ(game.bar(), (std::vector<int>{Spear31}));
}

// The gate opens, and 2500 ms after the knight's clip ends the end screen shows.
struct AtTheGate : ::testing::Test {
  std::unique_ptr<Circus> circus;
  void SetUp() override {
    QV_NEEDS_LEVEL11_PACKAGE();
    circus = std::make_unique<Circus>(savedGame({{"saved", "saved"},
                                                 {"labelname", "zoom38"},
                                                 {"timeCount", 600},
                                                 {"i30_hit", true},
                                                 {"obj31_taken", true},
                                                 {"inven1", slotEntry(Spear31)}}));
    circus->continueGame();
    circus->use(Spear31, "puz38");
    ASSERT_TRUE(circus->level().i_hit[31]);
    Clip& knight = circus->at("puz38");
    for (int t = 0; t < 10000 && knight.frame() < knight.totalFrames(); t += 20) circus->wait(20);
    ASSERT_EQ(knight.frame(), knight.totalFrames());
  }
};

TEST_F(AtTheGate, TheEndScreenComesTwoAndAHalfSecondsLater) {
  Circus& game = *circus;
  EXPECT_FALSE(game.level().record().saved());
  EXPECT_FALSE(game.level().inputLocked());
  const int seconds = game.level().timeCount();  // 600 saved, and the seconds since; stopped now
  EXPECT_GE(seconds, 600);
  game.tap("downbtn");  // the game screen's listeners are gone: nothing leads back
  EXPECT_EQ(game.label(), "zoom38");
  game.wait(2400);
  EXPECT_EQ(game.label(), "zoom38");
  EXPECT_EQ(game.level().timeCount(), seconds);
  game.wait(200);
  EXPECT_EQ(game.label(), "cong");
  EXPECT_EQ(game.at("score").text(), std::to_string(static_cast<int>(std::floor(1e6 / seconds + 0.5))));
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(AtTheGate, ASaveInTheWaitKeepsTheFileAsItWas) {
  Circus& game = *circus;
  const auto before = game.storage().files.at("quorvel11.conf");
  game.level().saveData();
  EXPECT_EQ(game.storage().files.at("quorvel11.conf"), before);
  game.wait(3000);
  EXPECT_EQ(game.label(), "cong");
}

TEST_F(AtTheGate, HomeInTheWaitLeavesTheLevelForGood) {
  Circus& game = *circus;
  game.wait(1000);
  game.tap("hud.Home_btn");
  const int prompts = game.run().shell().prompts;
  game.wait(3000);
  EXPECT_NE(game.label(), "cong");
  EXPECT_EQ(game.run().shell().prompts, prompts);
  EXPECT_EQ(game.failures(), 0);
}

// Saved while the gate opened: the next entry of zoom38 completes the level at once.
TEST(Gate, AGameSavedAsTheGateOpenedEndsAgain) {
  QV_NEEDS_LEVEL11_PACKAGE();
  Circus game(savedGame({{"saved", "saved"},
                         {"labelname", "zoom38"},
                         {"i30_hit", true},
                         {"i31_hit", true},
                         {"obj31_taken", true}}));
  game.continueGame();
  EXPECT_FALSE(game.level().record().saved());
  game.wait(2600);
  EXPECT_EQ(game.label(), "cong");
}

}  // namespace
}  // namespace qv::level11::test
