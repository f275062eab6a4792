// The shell fetching a remote level over real HTTP from a server of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "../net/loopback_server.h"
#include "fakes.h"
#include "packages.h"
#include "platform/net/curl_http.h"
#include "shell/shell.h"

namespace qv::test {
namespace {

const char* kPath = "/quorvels/assets/quorvel3.pack";

class Download : public ::testing::Test {
 protected:
  void make(const LoopbackServer& server) {
    shell = std::make_unique<Shell>(ShellDevices{stage, sound, storage, http, system},
                                    testSettings(server.url(""), "file:///nowhere", "1"), fakeLevels({3}),
                                    *package);
    shell->start();
    stage.advanceTo(stage.now() + 5000);  // the intro
    click(kTitleContinueAt);
    stage.pointerDown(iconAt(3));
    stage.pointerUp(iconAt(3));
    stage.pointerDown(kPreviewAt);
    stage.pointerUp(kPreviewAt);
  }
  void click(Point p) {
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  // Runs the network and the clock until `done` holds or ten real seconds have passed; notes
  // each frame the progress bar shows on the way.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      http.pump();
      stage.advanceTo(stage.now() + 5);
      Clip& bar = shell->clip().at("mcLoadMC.LoaderBar");
      if (bar.visible() && shell->clip().at("mcLoadMC").visible()) barFrames.push_back(bar.frame());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  bool errorShown() { return shell->clip().at("mcLoadMC.refresBtn").visible(); }
  bool entered() { return shell->levelClip(3) != nullptr; }

  Stage stage;
  CountingSound sound;
  MemoryStorage storage;
  CurlHttp http;
  RecordingSystem system;
  std::unique_ptr<Package> package = shellPackage();
  std::unique_ptr<Shell> shell;
  std::vector<int> barFrames;
};

// The level package as the server sends it: in `parts` sends, 40 ms apart.
LoopbackServer::Route levelRoute(std::size_t padding, std::size_t parts) {
  const Bytes bytes = levelPackageBytes(padding);
  return {
      LoopbackServer::Reply::Body, std::string(bytes.begin(), bytes.end()), bytes.size() / parts + 1, 40, {}};
}

TEST_F(Download, TheBarFollowsThePercentagesAndThePanelHidesAtTheEnd) {
  LoopbackServer server;
  server.route(kPath, levelRoute(400 * 1024, 10));
  server.listen();
  make(server);
  ASSERT_TRUE(runUntil([&] { return entered(); }));
  ASSERT_FALSE(barFrames.empty());
  std::set<int> between;
  for (std::size_t i = 0; i < barFrames.size(); ++i) {
    if (i > 0) EXPECT_LE(barFrames[i - 1], barFrames[i]) << "the bar never goes back";
    if (barFrames[i] > 1 && barFrames[i] < 100) between.insert(barFrames[i]);
  }
  EXPECT_GE(between.size(), 2u) << "the bar stood on some frames between its ends";
  EXPECT_FALSE(shell->clip().at("mcLoadMC").visible());
  EXPECT_EQ(shell->levelClip(3)->label(), "start");
  EXPECT_EQ(server.requests(kPath), 1);
}

struct FailureCase {
  const char* name;
  bool listening;                              // whether the server accepts connections on the first attempt
  std::optional<LoopbackServer::Reply> reply;  // its answer then; none: the path is unknown
};

TEST_F(Download, EachFailureShowsTheMessageAndTheRetryLoadsOnceTheServerAnswers) {
  const FailureCase cases[] = {{"refused connection", false, LoopbackServer::Reply::Body},
                               {"404", true, std::nullopt},
                               {"body cut short", true, LoopbackServer::Reply::CutShort}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell.reset();
    LoopbackServer server;  // bound at once, refusing connections until it listens
    if (c.reply) {
      LoopbackServer::Route first = levelRoute(64 * 1024, 2);
      first.reply = *c.reply;
      server.route(kPath, first);
    }
    if (c.listening) server.listen();
    make(server);
    ASSERT_TRUE(runUntil([&] { return errorShown(); }));
    EXPECT_TRUE(shell->clip().at("mcLoadMC.txtInfo1").visible());
    EXPECT_FALSE(entered());

    if (!c.listening) server.listen();
    server.route(kPath, levelRoute(64 * 1024, 2));
    click(kRetryAt);
    EXPECT_FALSE(errorShown());
    ASSERT_TRUE(runUntil([&] { return entered(); }));
    EXPECT_EQ(shell->levelClip(3)->label(), "start");
  }
}

}  // namespace
}  // namespace qv::test
