// A tiny HTTP server on 127.0.0.1 for the tests: one thread accepts, one thread per
// connection answers by the route of the requested path. It is bound from construction but
// answers only after `listen`, so until then every connection is refused.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class LoopbackServer {
 public:
  enum class Reply {
    Body,        // 200 with Content-Length, sent in chunks
    Chunked,     // 200 in chunked encoding: no length announced
    NotFound,    // 404 with a short page
    CutShort,    // announces the body, sends half of it and closes
    Stall,       // announces the body, sends a little, then nothing until the server stops
    HugeLength,  // announces a terabyte, sends a little, then nothing
    Redirect,    // 302 to `location`
  };
  struct Route {
    Reply reply = Reply::Body;
    std::string body;
    std::size_t chunk = 64 * 1024;  // bytes per send
    int pauseMs = 0;                // between sends
    std::string location;
  };

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void listen();
  void route(const std::string& path, Route route);
  int requests(const std::string& path) const;
  std::string url(const std::string& path) const;

 private:
  void acceptLoop();
  void answer(int connection);
  bool sendAll(int connection, const std::string& bytes);
  void waitForStop();

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> counts_;
  std::thread acceptor_;
  std::vector<std::thread> workers_;
};

}  // namespace qv::test
