// Pictures decoded ahead of their first draw, on the cache's worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_ptr.h"
#include "sdl/memory_pictures.h"

namespace qv::sdl {
namespace {

using test::MemoryFiles;
using test::picture;
using test::solidWebp;

// An output of 400 x 250 pixels: a stage-wide picture of 800 x 500 declared pixels is drawn at
// half its size.
class Preload : public ::testing::Test {
 protected:
  Preload() {
    for (const char* name : {"a", "b", "c", "d"}) files.files[name] = solidWebp(0x00ff00ff, 800, 500);
    files.files["room"] = solidWebp(0xff0000ff, 800, 500);
  }
  DrawItem stageWide(const std::string& name, double alpha = 1) const {
    return picture(files, name, {0, 0, 800, 500}, alpha, 800, 500);
  }
  std::uint32_t centre() {
    SDL_RenderFlush(r.get());
    return static_cast<const std::uint32_t*>(target->pixels)[125 * 400 + 200];
  }
  MemoryFiles files;
  SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 400, 250, 32, SDL_PIXELFORMAT_RGBA32)};
  RendererPtr r{SDL_CreateSoftwareRenderer(target.get())};
};

// The next screen's pictures, asked for while another one is shown, are read and decoded once,
// at the scale that screen draws them, and that screen draws them from what was made ahead.
TEST_F(Preload, PicturesMadeAheadAreDrawnWithoutDecodingAgain) {
  Renderer drawer(r.get());
  drawer.draw({stageWide("room")});
  const DrawList next{stageWide("a"), stageWide("b", 0.5), stageWide("c")};
  drawer.preload(next);
  drawer.preload(next);  // asked again while under way: nothing more
  EXPECT_EQ(centre(), SDL_MapRGBA(target->format, 255, 0, 0, 255)) << "nothing shown changes";
  drawer.draw(next);
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(files.reads[name], 1) << name;
  EXPECT_EQ(drawer.pictures().decoded(), 4u);
  EXPECT_EQ(drawer.pictures().bytes(), 3u * 400 * 250 * 4) << "each at the output's scale, the room let go";
  EXPECT_EQ(centre(), SDL_MapRGBA(target->format, 0, 255, 0, 255));
  drawer.preload(next);  // kept at that scale: nothing to do
  drawer.draw({stageWide("room")});
  EXPECT_EQ(files.reads["a"], 1);
}

// Made ahead and then shown after a change of view, or several frames later: kept meanwhile. One
// never drawn goes after two changes of view.
TEST_F(Preload, APictureMadeAheadIsKeptThroughAChangeOfViewUntilItIsDrawn) {
  PictureCache cache(r.get(), 64u << 20);
  files.files["x"] = solidWebp(0xffffffff, 64, 64);
  files.files["y"] = solidWebp(0xffffffff, 64, 64);
  auto show = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) ASSERT_NE(cache.get({files, name, {64, 64}}), nullptr) << name;
    cache.endFrame();
  };
  show({"x"});
  cache.preload({files, "d", {800, 500}, 0.5});
  cache.preload({files, "c", {800, 500}, 0.5});
  while (cache.decoded() < 3) {  // frames without pictures, until both are made
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cache.endFrame();
  }
  for (int frame = 0; frame < 3; ++frame) show({"x"});
  show({"y"});  // a new view: what only "x" drew goes
  show({"y"});
  EXPECT_EQ(files.reads["x"], 1);
  ASSERT_NE(cache.get({files, "d", {800, 500}, 0.5}), nullptr);
  EXPECT_EQ(files.reads["d"], 1) << "not decoded again";
  cache.endFrame();
  show({"x"});  // drawn once, it follows the views like any other
  show({"x"});
  EXPECT_EQ(files.reads["x"], 2);
  ASSERT_NE(cache.get({files, "d", {800, 500}, 0.5}), nullptr);
  EXPECT_EQ(files.reads["d"], 2);
  EXPECT_EQ(files.reads["c"], 1);
  ASSERT_NE(cache.get({files, "c", {800, 500}, 0.5}), nullptr);
  EXPECT_EQ(files.reads["c"], 2) << "let go at the third change of view";
}

// A package let go, or every picture dropped at a new output size, cancels what is queued or
// under way: nothing of it is kept after, and the package can go at once.
TEST_F(Preload, ForgettingAPackageOrClearingCancelsWhatIsUnderWay) {
  PictureCache cache(r.get(), 64u << 20);
  std::optional<MemoryFiles> gone;
  for (const char* name : {"a", "b", "c", "d"}) gone.emplace().files[name] = files.files[name];
  for (const char* name : {"a", "b", "c", "d"}) cache.preload({*gone, name, {800, 500}, 1});
  cache.forget(*gone);
  gone.reset();
  for (const char* name : {"a", "b", "c", "d"}) cache.preload({files, name, {800, 500}, 1});
  cache.clear();
  for (int frame = 0; frame < 3; ++frame) cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(cache.decoded(), 0u);
  ASSERT_NE(cache.get({files, "a", {800, 500}, 1}), nullptr);  // asked for again, it is decoded anew
  EXPECT_EQ(files.reads["a"], 2);
}

// A picture that cannot be decoded is not said to be missing when made ahead; its draw says so.
TEST_F(Preload, APictureThatCannotBeDecodedIsReportedByItsDraw) {
  PictureCache cache(r.get(), 64u << 20);
  files.files["broken"] = {1, 2, 3};
  testing::internal::CaptureStderr();
  cache.preload({files, "broken", {8, 8}});
  cache.preload({files, "absent", {8, 8}});
  cache.endFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(cache.get({files, "broken", {8, 8}}), nullptr);
  EXPECT_EQ(cache.get({files, "absent", {8, 8}}), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("picture broken is not drawn"), std::string::npos) << said;
  EXPECT_NE(said.find("picture absent is not drawn"), std::string::npos) << said;
}

}  // namespace
}  // namespace qv::sdl
