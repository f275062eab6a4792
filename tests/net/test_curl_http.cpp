// Requests against a server of our own on the loopback address, and against local files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "loopback_server.h"
#include "platform/net/curl_http.h"

namespace qv {
namespace {

using test::LoopbackServer;
using Reply = LoopbackServer::Reply;
constexpr std::uint64_t kLimit = 1 << 20;

struct Outcome {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::optional<Bytes> body;
  std::optional<std::string> failure;
  bool finished() const { return body || failure; }
};

Http::Callbacks record(Outcome& o) {
  return {[&o](std::uint64_t loaded, std::uint64_t total) { o.progress.emplace_back(loaded, total); },
          [&o](Bytes body) { o.body = std::move(body); },
          [&o](std::string reason) { o.failure = std::move(reason); }};
}

// Pumps as a frame loop would, until `done` holds; the deadline only keeps a broken build from
// hanging the suite.
template <class Done>
void pumpUntil(Http& http, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    http.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

Outcome fetch(Http& http, const std::string& url, std::uint64_t limit = kLimit) {
  Outcome o;
  http.get(url, record(o), limit);
  pumpUntil(http, [&] { return o.finished(); });
  EXPECT_TRUE(o.finished()) << url;
  EXPECT_FALSE(http.busy());
  return o;
}

Bytes bytesOf(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

// Short bounds, so that the failures they cause come quickly.
CurlHttp::Limits quickLimits() {
  CurlHttp::Limits limits;
  limits.stallMs = 500;
  limits.totalTimeoutMs = 1500;
  return limits;
}

TEST(CurlHttp, BodyArrivesWithRisingProgress) {
  LoopbackServer server;
  const std::string body = pattern(256 * 1024);
  server.route("/quorvels/assets/quorvel3.qvp", {Reply::Body, body, 16 * 1024, 3, {}});
  server.listen();
  CurlHttp http;
  const Outcome o = fetch(http, server.url("/quorvels/assets/quorvel3.qvp"));
  ASSERT_EQ(o.body, bytesOf(body)) << o.failure.value_or("");
  ASSERT_GE(o.progress.size(), 2u);
  for (std::size_t i = 0; i < o.progress.size(); ++i) {
    EXPECT_EQ(o.progress[i].second, body.size());
    if (i > 0) EXPECT_GT(o.progress[i].first, o.progress[i - 1].first);
  }
  EXPECT_EQ(o.progress.back().first, body.size());
}

TEST(CurlHttp, UnknownLengthIsReportedAsTotalZero) {
  LoopbackServer server;
  const std::string body = pattern(100000);
  server.route("/descriptor", {Reply::Chunked, body, 10000, 2, {}});
  server.listen();
  CurlHttp http;
  const Outcome o = fetch(http, server.url("/descriptor?1234"));
  ASSERT_EQ(o.body, bytesOf(body)) << o.failure.value_or("");
  ASSERT_FALSE(o.progress.empty());
  for (const auto& [loaded, total] : o.progress) EXPECT_EQ(total, 0u);
  EXPECT_EQ(o.progress.back().first, body.size());
}

// Every way a request can go wrong ends in `failed` with a reason, and never in `done`.
TEST(CurlHttp, FailuresAreReportedWithAReason) {
  LoopbackServer server;
  server.route("/cut", {Reply::CutShort, pattern(50000), 50000, 0, {}});
  server.route("/stall", {Reply::Stall, pattern(50000), 50000, 0, {}});
  server.route("/slow", {Reply::Body, pattern(4000), 100, 100, {}});  // steady, but 4 s in all
  server.route("/huge", {Reply::HugeLength, {}, 0, 0, {}});
  server.route("/long", {Reply::Body, pattern(kLimit + 1), 64 * 1024, 0, {}});
  server.route("/long-unannounced", {Reply::Chunked, pattern(kLimit + 1), 64 * 1024, 0, {}});
  server.route("/to-file", {Reply::Redirect, {}, 0, 0, "file:///etc/hostname"});
  server.listen();
  struct Case {
    std::string url;
    std::string reasonHas;
  };
  const Case cases[] = {
      {server.url("/missing"), "HTTP 404"},
      {server.url("/cut"), "Transferred a partial file"},
      {server.url("/stall"), "nothing arrived for 500 ms"},
      {server.url("/slow"), "Timeout was reached"},
      {server.url("/huge"), "longer than the limit"},
      {server.url("/long"), "longer than the limit"},
      {server.url("/long-unannounced"), "longer than the limit"},
      {server.url("/to-file"), "not supported"},
      {"ftp://127.0.0.1/quorvel3.qvp", "only http, https and file"},
      {"quorvel3.qvp", "only http, https and file"},
      {"", "only http, https and file"},
  };
  CurlHttp http(quickLimits());
  for (const Case& c : cases) {
    const Outcome o = fetch(http, c.url);
    EXPECT_FALSE(o.body) << c.url;
    ASSERT_TRUE(o.failure) << c.url;
    EXPECT_NE(o.failure->find(c.reasonHas), std::string::npos) << c.url << ": " << *o.failure;
  }
}

// The announced length alone fails the request: it must not wait for a body that never comes.
TEST(CurlHttp, TooLongAnnouncedLengthFailsBeforeAnyTimeout) {
  LoopbackServer server;
  server.route("/huge", {Reply::HugeLength, {}, 0, 0, {}});
  server.listen();
  CurlHttp::Limits slow;
  slow.stallMs = 600000;  // far beyond the pump deadline
  CurlHttp http(slow);
  const Outcome o = fetch(http, server.url("/huge"));
  ASSERT_TRUE(o.failure);
  EXPECT_TRUE(o.progress.empty());
}

// The loading screen's retry: the first attempt is refused, the failure callback is where the
// player's retry comes from, and once the server answers the same request succeeds.
TEST(CurlHttp, RetryAfterRefusalSucceedsOnceTheServerAnswers) {
  LoopbackServer server;  // bound, not yet listening: connections are refused
  server.route("/quorvel4.qvp", {Reply::Body, "package", 1024, 0, {}});
  CurlHttp http;
  std::vector<std::string> failures;
  std::optional<Bytes> body;
  std::function<void()> attempt = [&] {
    http.get(server.url("/quorvel4.qvp"),
             {nullptr, [&](Bytes b) { body = std::move(b); },
              [&](std::string reason) {
                failures.push_back(std::move(reason));
                if (failures.size() == 2) server.listen();
                attempt();  // the retry button, pressed from inside the callback
              }},
             kLimit);
  };
  attempt();
  pumpUntil(http, [&] { return body.has_value(); });
  EXPECT_EQ(body, bytesOf("package"));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("connect"), std::string::npos) << failures[0];
  EXPECT_EQ(server.requests("/quorvel4.qvp"), 1);
  EXPECT_FALSE(http.busy());
}

TEST(CurlHttp, NotFoundThenFoundOnRetry) {
  LoopbackServer server;
  server.listen();
  CurlHttp http;
  EXPECT_TRUE(fetch(http, server.url("/late")).failure);
  server.route("/late", {Reply::Body, "here now", 1024, 0, {}});
  EXPECT_EQ(fetch(http, server.url("/late")).body, bytesOf("here now"));
}

TEST(CurlHttp, CancelledRequestsReportNothing) {
  LoopbackServer server;
  server.route("/stall", {Reply::Stall, pattern(50000), 50000, 0, {}});
  server.route("/body", {Reply::Body, "body", 1024, 0, {}});
  server.listen();
  CurlHttp http(quickLimits());
  Outcome stalled, refused, other;
  const auto a = http.get(server.url("/stall"), record(stalled), kLimit);
  const auto b = http.get("gopher://x", record(refused), kLimit);
  http.cancel(b);  // before the pump that would report it
  http.pump();
  http.cancel(a);       // under way
  http.cancel(a);       // twice is harmless
  http.cancel(999999);  // and so is an unknown request
  EXPECT_FALSE(http.busy());
  // The server still answers others, and the cancelled ones stay silent meanwhile.
  const Outcome o = fetch(http, server.url("/body"));
  EXPECT_EQ(o.body, bytesOf("body"));
  // Had it not been cancelled, its first bytes or its stall would show within this time.
  for (int i = 0; i < 600 && stalled.progress.empty() && !stalled.finished(); ++i) {
    http.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(stalled.finished());
  EXPECT_TRUE(stalled.progress.empty());
  EXPECT_FALSE(refused.finished());
}

// A progress callback may cancel its own request; nothing further is reported for it.
TEST(CurlHttp, ProgressCallbackMayCancelItsRequest) {
  LoopbackServer server;
  server.route("/big", {Reply::Body, pattern(200000), 10000, 2, {}});
  server.listen();
  CurlHttp http;
  int progressCalls = 0;
  bool finished = false;
  Http::Request request = 0;
  request = http.get(server.url("/big"),
                     {[&](std::uint64_t, std::uint64_t) {
                        ++progressCalls;
                        http.cancel(request);
                      },
                      [&](Bytes) { finished = true; }, [&](std::string) { finished = true; }},
                     kLimit);
  pumpUntil(http, [&] { return !http.busy(); });
  EXPECT_EQ(progressCalls, 1);
  EXPECT_FALSE(finished);
}

class CurlHttpFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (std::filesystem::temp_directory_path() / "http-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string put(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
    return "file://" + (folder_ / name).string();
  }
  std::filesystem::path folder_;
};

TEST_F(CurlHttpFiles, LocalPackageArrivesWithProgress) {
  const std::string content = pattern(300000);
  const std::string url = put("quorvel1.qvp", content);
  CurlHttp http;
  const Outcome o = fetch(http, url);
  ASSERT_EQ(o.body, bytesOf(content)) << o.failure.value_or("");
  ASSERT_FALSE(o.progress.empty());
  EXPECT_EQ(o.progress.back(), std::make_pair(std::uint64_t{content.size()}, std::uint64_t{content.size()}));
}

TEST_F(CurlHttpFiles, MissingOrTooLongFileFails) {
  CurlHttp http;
  const Outcome missing = fetch(http, "file://" + (folder_ / "absent.qvp").string());
  ASSERT_TRUE(missing.failure);
  EXPECT_NE(missing.failure->find("file"), std::string::npos) << *missing.failure;
  const Outcome tooLong = fetch(http, put("big.qvp", pattern(5000)), 4999);
  ASSERT_TRUE(tooLong.failure);
  EXPECT_NE(tooLong.failure->find("longer than the limit"), std::string::npos) << *tooLong.failure;
  EXPECT_EQ(fetch(http, put("exact.qvp", pattern(5000)), 5000).body, bytesOf(pattern(5000)));
  EXPECT_EQ(fetch(http, put("empty.qvp", ""), 0).body, Bytes{});
}

}  // namespace
}  // namespace qv
