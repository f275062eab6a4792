// The archery yard: the horn and the end of the level, the popinjay, the skull stand and the
// sword stand with the drawer whose code it shows.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level01::test {
namespace {

struct Yard : NewGame {
  void blow(int times) {
    for (int i = 0; i < times; ++i) {
      h.tap("horn.hit");
      h.settle();
    }
  }
  // The Horn in its plinth and blown five times.
  void hornBlown() {
    l().Clue4_Saw = true;
    h.give(Horn, l().woodenstand_taken[21]);
    h.show("main2");
    h.use(Horn, "horn");
    h.settle();
    blow(5);
  }
};

TEST_F(Yard, TheHornBlownFiveTimesTakesTheSeedsAndTheThreeArrowsEndTheLevel) {
  h.give(Horn, l().woodenstand_taken[21]);
  h.show("main2");
  EXPECT_FALSE(h.at("horn").visible()) << "not before the cave painting is seen";
  l().Clue4_Saw = true;
  h.show("main1");
  h.show("main2");
  ASSERT_TRUE(h.at("horn").visible());
  h.use(Horn, "horn");
  h.settle();
  EXPECT_TRUE(l().obj_hit[21]);
  EXPECT_EQ(h.at("horn").label(), "s2");
  EXPECT_FALSE(l().inputLocked());
  blow(4);
  EXPECT_EQ(h.at("horn").label(), "s6");
  EXPECT_FALSE(l().see[4]) << "no press counts before the fifth";
  blow(1);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(l().see[k]);
  EXPECT_EQ(h.at("horn").label(), "s7");

  const int seeds[] = {Seed26, Seed27, Seed28};
  for (int seed : seeds) h.give(seed, l().woodenstand_taken[seed]);
  auto plantedShown = [&] {
    int shown = 0;
    for (int pit = 1; pit <= 3; ++pit) shown += h.at("horn.planted" + std::to_string(pit)).visible();
    return shown;
  };
  EXPECT_EQ(plantedShown(), 0) << "the bowl opens with its pits empty";
  for (int k = 0; k < 2; ++k) {
    h.use(seeds[k], "horn");
    h.settle();
    EXPECT_FALSE(h.inBar(seeds[k]));
    EXPECT_FALSE(l().inputLocked());
    EXPECT_EQ(plantedShown(), k + 1) << "each seed planted shows in a pit";
  }
  h.use(seeds[2], "horn");
  h.settle();
  EXPECT_FALSE(l().inputLocked());
  // The Arrows are not all found: the horn waits at its last stage, the message on frame 1.
  EXPECT_EQ(h.at("horn").label(), "s8");
  EXPECT_EQ(h.at("msgMc").frame(), 1);
  EXPECT_EQ(h.label(), "main2");

  for (int arrow : {Arrow10, Arrow30, Arrow32}) l().woodenstand_taken[arrow] = true;
  h.show("main1");
  h.level().goTo("main2");
  h.wait(250);
  EXPECT_EQ(h.label(), "main2") << "the end screen comes 300 ms after the message";
  EXPECT_TRUE(l().record().empty());
  h.settle();
  EXPECT_EQ(h.label(), "cong");
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(Yard, PressesCountOnlyAsAWholeAndTheSeedsWaitForThem) {
  l().Clue4_Saw = true;
  h.give(Horn, l().woodenstand_taken[21]);
  h.give(Seed26, l().woodenstand_taken[26]);
  h.show("main2");
  h.use(Horn, "horn");
  h.settle();
  h.use(Seed26, "horn");
  h.settle();
  EXPECT_TRUE(h.inBar(Seed26)) << "a seed waits for the five presses";
  blow(3);
  h.show("main1");
  h.show("main2");
  EXPECT_EQ(h.at("horn").label(), "s2");
  blow(5);
  h.show("main1");
  h.show("main2");
  EXPECT_EQ(h.at("horn").label(), "s7") << "after the fifth press the horn waits for the seeds";
  h.use(Seed26, "horn");
  h.settle();
  EXPECT_TRUE(l().obj_hit[26]);
  EXPECT_EQ(h.at("horn").label(), "s7");
}

TEST_F(Yard, TheHornWaitsForTheCavePainting) {
  h.give(Horn, l().woodenstand_taken[21]);
  h.show("main2");
  h.use(Horn, "horn");
  h.settle();
  EXPECT_FALSE(l().obj_hit[21]);
  EXPECT_TRUE(h.inBar(Horn));
}

TEST_F(Yard, ThePopinjayGivesTheBowBackOnceAndOffersTheCluePaper) {
  h.give(Bow, l().woodenstand_taken[9]);
  h.give(Arrow10, l().woodenstand_taken[10]);
  h.show("main2");
  h.use(Arrow10, "bird.hit");
  h.settle();
  EXPECT_FALSE(l().clickFinn[2]) << "an arrow before the bow does nothing";
  h.use(Bow, "bird");
  h.settle();
  EXPECT_TRUE(l().clickFinn[1]);
  EXPECT_FALSE(h.inBar(Bow));
  EXPECT_EQ(h.at("bird").label(), "s2");
  h.use(Arrow10, "bird.hit");
  h.settle();
  EXPECT_TRUE(l().clickFinn[2]);
  EXPECT_FALSE(h.inBar(Arrow10));
  EXPECT_TRUE(h.inBar(Bow)) << "the Bow flies back by itself";
  EXPECT_TRUE(l().woodenstand_taken[99]);
  EXPECT_FALSE(l().inputLocked());
  h.show("zoom15");
  h.tap("bird.oc2");
  h.settle();
  EXPECT_TRUE(h.inBar(CluePaper));
  h.show("main2");
  EXPECT_FALSE(h.at("bird.oc2").visible());
  EXPECT_EQ(h.itemsInBar(), 2);
}

TEST_F(Yard, EachSkullFillsItsOwnHollowAndTheFourthOpensTheStand) {
  const int skulls[] = {Skull17, Skull16, Skull19, Skull15};  // any order
  for (int s : skulls) h.give(s, l().woodenstand_taken[s]);
  h.show("zoom27");
  h.use(Skull16, "stand6.hit4");  // released over another hollow
  h.settle();
  EXPECT_TRUE(l().obj_hit[16]);
  EXPECT_EQ(h.at("stand6.hit2").frame(), h.at("stand6.hit2").totalFrames());
  h.show("main2");
  h.show("zoom27");
  EXPECT_EQ(h.at("stand6.hit2").frame(), h.at("stand6.hit2").totalFrames()) << "a re-entry shows it";
  for (int s : {Skull17, Skull19}) {
    h.use(s, "stand6");
    h.settle();
  }
  EXPECT_FALSE(l().puzzlesolved4);
  h.use(Skull15, "stand6");
  EXPECT_TRUE(l().puzzlesolved4);
  EXPECT_EQ(h.at("stand6").frame(), 1) << "the stand waits for the fourth hollow's animation";
  h.settle();
  EXPECT_EQ(h.at("stand6").frame(), h.at("stand6").totalFrames());
  h.tap("stand6.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Arrow10));
  for (const char* view : {"main2", "zoom27"}) {  // the open stand keeps its skulls
    h.show(view);
    for (int k = 1; k <= 4; ++k) {
      Clip& hollow = h.at("stand6.hit" + std::to_string(k));
      EXPECT_EQ(hollow.frame(), hollow.totalFrames()) << view << " hollow " << k;
    }
  }
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(Yard, TheSwordInItsStandIsTheAcornDrawersCondition) {
  auto dialsTo = [&](std::initializer_list<int> answer) {
    int d = 1;
    for (int value : answer) {
      const std::string dial = "drawer3.k" + std::to_string(d++);
      while (h.at(dial).frame() != value) {
        h.tap(dial);
        h.settle();
      }
    }
  };
  h.show("zoom19");
  dialsTo({2, 3, 5, 4});
  EXPECT_FALSE(l().num3_Corrected);
  h.give(Sword, l().woodenstand_taken[12]);
  h.show("zoom17");
  h.use(Sword, "stand9.hit");
  h.settle();
  EXPECT_TRUE(l().obj_hit[12]);
  EXPECT_FALSE(l().inputLocked());
  h.show("zoom19");
  dialsTo({2, 3, 5, 4});
  EXPECT_TRUE(l().num3_Corrected);
  h.settle();
  h.tap("drawer3.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Amulet));
  EXPECT_GE(h.played("quor_drawer"), 1);
}

}  // namespace
}  // namespace qv::level01::test
