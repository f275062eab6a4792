// The names a tapped clip may carry in level 3, beyond the links the package draws: a scene
// name the package lacks sounds and changes nothing; the names the level does not know do
// nothing at all.
#include "fixture.h"

namespace qv::level03::test {
namespace {

TEST_F(NewGame, TheBackDoorsJoinTheRooms) {
  farm.tap("main3");
  farm.settle();
  EXPECT_EQ(farm.label(), "main3");
  farm.tap("main2");
  farm.settle();
  EXPECT_EQ(farm.label(), "main2");
  EXPECT_EQ(farm.played("quor_arrowsnd"), 2);
}

TEST_F(NewGame, NamesWithoutAViewSoundOrDoNothing) {
  struct Case {
    const char* name;
    int sounds;
  };
  // The garden's back door, renamed: a tap on it is a tap on a clip of that name.
  for (const Case& c :
       {Case{"main4", 1}, Case{"main1B", 1}, Case{"main11", 0}, Case{"main5", 0}, Case{"fzoom2", 0}}) {
    SCOPED_TRACE(c.name);
    farm.show("main2");
    Clip& door = farm.at("main3");
    const int before = farm.played("quor_arrowsnd");
    door.setName(c.name);
    farm.tap(c.name);
    farm.settle();
    EXPECT_EQ(farm.label(), "main2");
    EXPECT_EQ(farm.played("quor_arrowsnd") - before, c.sounds);
    door.setName("main3");
  }
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
