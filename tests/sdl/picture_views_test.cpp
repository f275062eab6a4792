#include "platform/sdl/picture_views.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qv::sdl {
namespace {

bool show(PictureViews& views, std::initializer_list<const char*> pictures) {
  for (const char* p : pictures) views.used(p);
  return views.endFrame();
}

// The road into a level: its start screen, the instructions, the first room, a close-up of it
// (its backdrop magnified) and a room beyond (the same bar).
TEST(PictureViews, KeepsTheShownViewAndThoseSharingAPictureWithIt) {
  PictureViews views;
  EXPECT_FALSE(show(views, {"start", "play"}));
  EXPECT_TRUE(show(views, {"instructions", "ok"}));
  EXPECT_FALSE(show(views, {}));  // a blank frame between two screens
  EXPECT_TRUE(show(views, {"room", "bar", "chest"}));
  for (const char* gone : {"start", "play", "instructions", "ok"}) EXPECT_FALSE(views.needed(gone)) << gone;
  EXPECT_FALSE(show(views, {"room", "bar", "chest", "stone"}));  // a thing appears: the same view
  EXPECT_TRUE(views.needed("stone"));
  EXPECT_TRUE(show(views, {"room", "bar", "chest-close", "back"}));
  EXPECT_TRUE(show(views, {"hall", "bar", "door"}));
  for (const char* kept : {"hall", "door", "chest", "stone", "chest-close", "back"})
    EXPECT_TRUE(views.needed(kept)) << kept;
  EXPECT_TRUE(show(views, {"end"}));  // the end screen shares nothing with the rooms
  for (const char* gone : {"hall", "bar", "chest"}) EXPECT_FALSE(views.needed(gone)) << gone;
}

}  // namespace
}  // namespace qv::sdl
