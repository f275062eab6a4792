// The altar open on the spear and the bowl, taken in either view and either order, and the
// guardian's end clip, after which the record is cleared and the end screen follows.
#include "fixture.h"

namespace qv::level04::test {
namespace {

struct Altar : NewGame {
  void SetUp() override {
    NewGame::SetUp();
    for (int k = 1; k <= 3; ++k) l().lever_hit[k] = true;
    l().lever_solved = true;
  }
  // Plays on until the end clip shows its last frame (at most its length in frames).
  void endClipToItsEnd() {
    Clip& end = game.at("endclip");
    for (int k = 0; k < end.totalFrames() && end.frame() < end.totalFrames(); ++k) game.wait(1000 / 24);
    ASSERT_EQ(end.frame(), end.totalFrames());
  }
};

TEST(Ending, EitherGiftInEitherViewAndTheSecondLeadsToTheGuardian) {
  struct Order {
    const char* what;
    const char* firstView;  // "" for the vestibule itself
    const char* first;
    int firstKind;
    const char* secondView;
    const char* second;
    int secondKind;
  };
  for (const Order& o : {Order{"the spear in the vestibule, then the bowl at the plinth", "", "finalbox.oc1",
                               Spear, "zoom41", "finalbox.oc2", Bowl},
                         Order{"the bowl at the plinth, then the spear in the vestibule", "zoom41",
                               "finalbox.oc2", Bowl, "", "finalbox.oc1", Spear}}) {
    SCOPED_TRACE(o.what);
    Catacomb game;
    game.newGame();
    auto& l = game.level();
    for (int k = 1; k <= 3; ++k) l.lever_hit[k] = true;
    l.lever_solved = true;
    game.walkTo("main2", o.firstView);
    EXPECT_EQ(game.at("finalbox").frame(), game.at("finalbox").totalFrames());
    EXPECT_TRUE(game.at("finalbox.oc1").visible());
    EXPECT_TRUE(game.at("finalbox.oc2").visible());
    game.tap(o.first);
    game.settle();
    EXPECT_FALSE(l.inputLocked());
    game.walkTo("main2", o.secondView);  // the first gift gone, the second still offered
    EXPECT_FALSE(game.at(o.first).visible());
    ASSERT_TRUE(game.at(o.second).visible());
    game.tap(o.second);
    game.wait(1900);
    ASSERT_EQ(game.label(), "zoom42");
    EXPECT_TRUE(l.inputLocked());
    EXPECT_EQ(game.bar(), (std::vector<int>{o.firstKind, o.secondKind}));
    EXPECT_EQ(game.failures(), 0);
  }
}

TEST_F(Altar, TheEndClipClearsTheRecordAndTheEndScreenFollows) {
  game.walkTo("main2");
  game.tap("finalbox.oc1");
  game.settle();
  game.tap("finalbox.oc2");
  game.wait(1900);
  ASSERT_EQ(game.label(), "zoom42");
  EXPECT_GT(game.at("endclip").frame(), 1);  // the guardian takes them
  EXPECT_TRUE(l().record().saved());
  EXPECT_EQ(l().record().labelname(""), "zoom42");
  endClipToItsEnd();
  EXPECT_TRUE(l().record().empty());
  EXPECT_TRUE(l().inputLocked());  // nothing is pressed until the end screen, Home neither
  game.wait(400);
  EXPECT_EQ(game.label(), "zoom42");
  EXPECT_TRUE(l().inputLocked());
  game.wait(200);
  EXPECT_EQ(game.label(), "cong");
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// A game saved during the end clip resumes in the vestibule and goes straight on to the guardian,
// who takes the gifts again; one that names his view without them resumes in the vestibule.
TEST(EndingSaved, ASaveDuringTheEndClipPlaysItAgain) {
  Catacomb game(savedGame({{"saved", "saved"},
                           {"labelname", "zoom42"},
                           {"bottle_taken1", true},
                           {"bottle_taken2", true},
                           {"inven1", slotEntry(Spear)},
                           {"inven2", slotEntry(Bowl)}}));
  game.continueGame();
  EXPECT_EQ(game.label(), "cong");  // the end clip played through, and a moment later the end screen
  EXPECT_EQ(game.failures(), 0);

  Catacomb early(savedGame({{"saved", "saved"}, {"labelname", "zoom42"}}));
  early.continueGame();
  EXPECT_EQ(early.label(), "main2");
  EXPECT_EQ(early.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
