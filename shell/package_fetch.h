// Fetching one level package (from a file URL or the asset store) and opening it. A file URL's
// package is opened in place, at once; a downloaded one is kept in a temporary file of no name.
// Every answer is bounded: a body or an announced size over the limit fails the attempt, and so
// does a package that does not open. An attempt can be started again as often as it fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/device.h"
#include "platform/package/package.h"
#include "shell/guard.h"

namespace qv {

// The largest level package the shell accepts.
inline constexpr std::uint64_t kPackageLimit = std::uint64_t{96} << 20;

class PackageFetch {
 public:
  struct Handlers {
    std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
    std::function<void(std::unique_ptr<Package> package)> done;
    std::function<void(const std::string& reason)> failed;
  };

  PackageFetch(Http& http, std::string url, Handlers handlers, std::uint64_t limit = kPackageLimit);
  ~PackageFetch();
  PackageFetch(const PackageFetch&) = delete;
  PackageFetch& operator=(const PackageFetch&) = delete;

  // Issues the request (one already running is dropped first), or opens a file URL's package,
  // answering before it returns.
  void start();
  // For a package on this machine: opens it now, for the next start() to hand over, and gives it
  // so that what it holds can be prepared. Null for any other URL, or when it does not open (the
  // next start() then opens it again and says why).
  const Package* openAhead();
  bool running() const { return request_ != 0; }
  const std::string& url() const { return url_; }
  int attempts() const { return attempts_; }

 private:
  void finish(Package::Opened opened);
  void fail(const std::string& reason);

  Http& http_;
  std::string url_;
  Handlers handlers_;
  std::uint64_t limit_;
  Http::Request request_ = 0;
  std::unique_ptr<Package> ahead_;  // opened by openAhead, for the next start
  int attempts_ = 0;
  int live_ = 0;  // the attempt whose answers count, 0 for none
  LifeToken life_;
};

}  // namespace qv
