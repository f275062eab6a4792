// Where a saved game resumes: a view declared to resume elsewhere, and views the level binds but
// its package does not carry, which the package is not asked for either.
#include <gtest/gtest.h>

#include <algorithm>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2 resumes on main2; main7 and iner7 are bound but nothing reaches them, and the test
// level's package does not carry them.
struct Resumes : TestLevel {
  Resumes(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    resumeOn("zoom2", "main2");
    scene("main7", unreached);
    innerView("iner7", unreached);
  }
};

LevelMaker resumes() {
  return [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Resumes>(d, std::move(p)); };
}

// A save made with the record naming `view`, continued.
std::string resumedOn(const std::string& view) {
  MemoryStorage saved;
  {
    PackedRun first(MemoryStorage{}, resumes());
    first.enter();
    first.play();
    first.level().record().setLabelname(view);
    first.level().saveData();
    saved = first.storage();
  }
  PackedRun h(saved, resumes());
  h.enter();
  h.cont();
  h.settle();
  EXPECT_EQ(h.failures(), 0) << view;
  return h.label();
}

TEST(Resume, ASavedViewResumesWhereItCanBeLeftFrom) {
  const std::pair<const char*, const char*> cases[] = {
      {"zoom2", "main2"},                      // declared to resume elsewhere
      {"zoom1", "zoom1"},                      // any other view resumes on itself
      {"main2", "main2"}, {"main7", "main1"},  // bound, but not in the package
      {"iner7", "main1"},                      // an inner view, never a place to resume
  };
  for (const auto& [saved, resumed] : cases) EXPECT_EQ(resumedOn(saved), resumed) << saved;
}

TEST(Resume, InPlayAViewThatResumesElsewhereIsEnteredAsBefore) {
  PackedRun h(MemoryStorage{}, resumes());
  h.enter();
  h.play();
  h.level().goTo("zoom2");
  h.settle();
  EXPECT_EQ(h.label(), "zoom2");
  EXPECT_EQ(h.level().record().labelname(""), "zoom2");
}

TEST(Resume, UnreachedViewsAreNotAskedOfThePackage) {
  PackedRun h(MemoryStorage{}, resumes());
  h.enter();
  h.play();
  EXPECT_TRUE(h.level().contractProblems().empty());
  const auto lines = h.level().requires_();
  for (const char* line : {"label main7", "label iner7", "child iner7 closeBtn"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << line;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "label zoom2"), 1);
}

}  // namespace
}  // namespace qv::fw::test
