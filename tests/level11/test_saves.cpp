// Saves from an older or foreign build: read as far as they can be read whole, kept aside where
// they would leave the level unfinishable, and never holding an item twice.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST(Saves, ASaveIsContinuedOnlyWhereItCanBeFinished) {
  QV_NEEDS_LEVEL11_PACKAGE();
  qv::testing::expectContinues<Circus>(
      11, {
              {"nothing but the mark of a save", {{"saved", "saved"}}, true},
              {"keys of no level beside its own",
               {{"saved", "saved"}, {"inven40", slotEntry(Key)}, {"puzzlesolved6", true}, {"score", 3}},
               true},
              {"the knife taken and nowhere", {{"saved", "saved"}, {"obj9_taken", true}}, false},
              {"the knife in the rope", {{"saved", "saved"}, {"obj9_taken", true}, {"i9_hit", true}}, true},
              {"the knife in the rope, its flag not a truth value",
               {{"saved", "saved"}, {"obj9_taken", true}, {"i9_hit", "yes"}},
               false},
              {"the knife in a slot under a kind the level has not",
               {{"saved", "saved"}, {"obj9_taken", true}, {"inven2", slotEntry(32)}},
               false},
              {"the token used up by the props chest",
               {{"saved", "saved"}, {"obj8_taken", true}, {"puzzlesolved5", true}},
               true},
              {"two wheels taken, one on the cart",
               {{"saved", "saved"}, {"obj2_taken", true}, {"obj3_taken", true}, {"sy_hit1", true}},
               false},
              {"two wheels taken, one on the cart, one in the bar",
               {{"saved", "saved"},
                {"obj2_taken", true},
                {"obj3_taken", true},
                {"sy_hit1", true},
                {"inven2", slotEntry(Wheel2)}},
               true},
              {"the box opened and its ball nowhere",
               {{"saved", "saved"}, {"obj15_taken", true}, {"obj16_taken", true}},
               false},
          });
}

// A save that holds a full set but not the flag its last item sets (an older build's): the set's
// clip opens as it would have, rather than wait for an item that can no longer come.
TEST(Saves, AFullSetWithoutItsSolvedFlagStillOpens) {
  QV_NEEDS_LEVEL11_PACKAGE();
  struct Case {
    const char* view;
    const char* clip;
    std::vector<std::string> keys;  // set true beside the mark of a save
    const char* solved;
    int frame;  // 0: the last
  };
  const std::vector<std::string> toys = {"sybl_hit1",   "sybl_hit2",   "sybl_hit3",   "sybl_hit4",
                                         "obj21_taken", "obj22_taken", "obj27_taken", "obj29_taken"};
  std::vector<std::string> balls = toys;
  for (const char* k : {"puzzlesolved13", "ball_hit1", "ball_hit2", "ball_hit3", "obj28_taken", "obj19_taken",
                        "obj16_taken", "obj15_taken"})
    balls.emplace_back(k);
  const Case cases[] = {
      {"zoom5",
       "puz5",
       {"sy_hit1", "sy_hit2", "sy_hit3", "sy_hit4", "obj30_taken", "obj2_taken", "obj3_taken", "obj4_taken"},
       "puzzlesolved2",
       0},
      {"zoom15", "puz15", {"piece_hit1", "piece_hit2", "obj12_taken", "obj6_taken"}, "puzzlesolved14", 0},
      {"zoom36",
       "puz36",
       {"symbl_hit1", "symbl_hit2", "symbl_hit3", "symbl_hit4", "obj23_taken", "obj24_taken", "obj25_taken",
        "obj26_taken"},
       "puzzlesolved12",
       0},
      {"zoom37", "puz37", toys, "puzzlesolved13", 21},
      {"zoom37", "puz37", balls, "puzzlesolved24", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    amf::Object record{{"saved", "saved"}, {"labelname", c.view}};
    for (const std::string& k : c.keys) record[k] = true;
    Circus game(savedGame(record));
    game.continueGame();
    ASSERT_EQ(game.label(), c.view);
    game.settle();
    Clip& clip = game.at(c.clip);
    EXPECT_EQ(clip.frame(), c.frame ? c.frame : clip.totalFrames());
    EXPECT_TRUE(game.level().record().flag(c.solved));
    EXPECT_FALSE(game.level().inputLocked());
    EXPECT_EQ(game.failures(), 0);
  }
}

// An item whose use is done leaves the bar, two slots of one kind keep one, and the spear is
// never given a second time.
TEST(Saves, NoItemIsHeldTwice) {
  QV_NEEDS_LEVEL11_PACKAGE();
  Circus game(savedGame({{"saved", "saved"},
                         {"labelname", "main3"},
                         {"obj9_taken", true},
                         {"i9_hit", true},
                         {"obj13_taken", true},
                         {"obj7_taken", true},
                         {"inven1", slotEntry(Spear)},
                         {"inven2", slotEntry(Knife)},
                         {"inven3", slotEntry(Key)},
                         {"inven4", slotEntry(Key)},
                         {"inven5", slotEntry(Spear)},
                         {"inven6", slotEntry(Showel)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main3");
  EXPECT_EQ(game.bar(), (std::vector<int>{Spear, Key, Showel}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level11::test
