// A small HTTP server on the loopback interface for the shell's download tests. It serves one
// body at one path, whole, cut short or not at all, and answers 404 to every other path.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/device.h"

namespace qv::test {

class LoopbackServer {
 public:
  enum class Mode {
    Serve,     // 200 with a Content-Length, the body sent in `chunks` parts
    NotFound,  // 404
    CutShort,  // 200 announcing the whole length, then half the body and a closed connection
  };

  LoopbackServer() = default;
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Listens on 127.0.0.1:`port` (0: any free port); returns the port.
  int start(int port = 0);
  void stop();
  // A port on which nothing listens: connecting to it is refused.
  static int freePort();

  void serve(std::string path, Bytes body, int chunks = 1);
  void setMode(Mode mode) { mode_ = mode; }
  int hits(const std::string& path) const;

 private:
  void run();
  void answer(int connection);

  int listener_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<Mode> mode_{Mode::Serve};
  mutable std::mutex mutex_;
  std::string path_;
  Bytes body_;
  int chunks_ = 1;
  int hits_ = 0;
};

}  // namespace qv::test
