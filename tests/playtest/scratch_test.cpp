// The run's scratch folders go on every way out that can be caught, and the next run sweeps what a
// killed one left: only folders named as ours, owned by this user, whose process is gone.
#include "tools/playtest/scratch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tools/playtest/watchdog.h"

namespace qv::playtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The temporary folder of this test alone (TMPDIR), so that what is left in it is what the test
// made; the process run by a death test inherits it.
class ScratchTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "scratch-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const char* before = std::getenv("TMPDIR");
    before_ = before ? before : "";
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (before_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", before_.c_str(), 1);
    fs::remove_all(dir_);
  }
  std::vector<std::string> left() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path dir_;
  std::string before_;
};

// A scratch folder with something being written in it, as a run has.
void startRun() {
  static Scratch* scratch = new Scratch("run");  // never destroyed: the way out must remove it
  fs::create_directories(scratch->path() / "storage");
  std::ofstream(scratch->path() / "storage" / "quorvel1.conf") << "a save";
}

TEST_F(ScratchTest, GoesWithTheRunThatMadeIt) {
  {
    Scratch scratch("run");
    EXPECT_EQ(scratch.path().parent_path(), dir_);
    EXPECT_EQ(scratch.path().filename().string().rfind(
                  "quorvels-playtest-run-" + std::to_string(::getpid()) + "-", 0),
              0u);
    std::ofstream(scratch.path() / "file") << "x";
  }
  EXPECT_TRUE(left().empty());
}

TEST_F(ScratchTest, GoesWhenTheWatchdogEndsTheRun) {
  EXPECT_EXIT(
      {
        startRun();
        Watchdog dog(50ms, [](int) { std::fputs("stopped\n", stderr); });
        for (;;) std::this_thread::sleep_for(10ms);
      },
      testing::ExitedWithCode(1), "stopped");
  EXPECT_TRUE(left().empty()) << left().front();
}

TEST_F(ScratchTest, GoesWhenTheRunIsInterruptedOrTerminated) {
  for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
    EXPECT_EXIT(
        {
          removeScratchOnSignals();
          startRun();
          std::thread([] {}).join();  // threads started later leave the signal to the waiting one
          ::kill(::getpid(), signal);
          for (;;) std::this_thread::sleep_for(10ms);
        },
        testing::KilledBySignal(signal), "")
        << signal;
    EXPECT_TRUE(left().empty()) << signal << ": " << left().front();
  }
}

TEST_F(ScratchTest, GoesWhenAnExceptionEscapes) {
  EXPECT_DEATH(
      {
        removeScratchOnSignals();
        startRun();
        std::thread([] { throw std::runtime_error("nobody catches this"); }).join();
      },
      "nobody catches this");
  EXPECT_TRUE(left().empty()) << left().front();
}

// A process id that is surely gone: a child that ended and was waited for.
pid_t goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(ScratchTest, TheSweepTakesOnlyOurFoldersOfRunsThatAreGone) {
  const std::string gone = std::to_string(goneProcess());
  const std::string living = std::to_string(::getppid());
  auto folder = [&](const std::string& name) {
    fs::create_directories(dir_ / name / "storage");
    return dir_ / name;
  };
  folder("quorvels-playtest-run-" + gone + "-12345");
  folder("quorvels-playtest-run-" + gone + "-777");
  const std::vector<std::string> kept{
      folder("quorvels-playtest-run-" + living + "-1").filename(),                      // its run goes on
      folder("quorvels-playtest-run-" + std::to_string(::getpid()) + "-2").filename(),  // our own
      folder("quorvels-playtest-run-" + gone).filename(),                               // not named as ours
      folder("other-tool-" + gone + "-3").filename(),
  };
  std::ofstream(dir_ / ("quorvels-playtest-run-" + gone + "-4")) << "a file, not a folder";
  const fs::path elsewhere = folder("elsewhere");
  fs::create_directory_symlink(elsewhere, dir_ / ("quorvels-playtest-run-" + gone + "-5"));

  EXPECT_EQ(sweepScratch(dir_), 2);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"quorvels-playtest-run-" + gone + "-4", "elsewhere",
                                   "quorvels-playtest-run-" + gone + "-5"});
  std::vector<std::string> now = left();
  std::sort(now.begin(), now.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(now, expected);
  EXPECT_TRUE(fs::exists(elsewhere / "storage")) << "a link is not followed";
}

}  // namespace
}  // namespace qv::playtest
