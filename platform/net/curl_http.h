// Http over libcurl's multi interface: every transfer advances a little in each `pump`, which
// never waits, and reports through its callbacks from there (never from inside `get`).
#pragma once

#include <memory>

#include "platform/device/device.h"

namespace qv {

class CurlHttp final : public Http {
 public:
  // Bounds in time; the body is bounded by each request's limit.
  struct Limits {
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 300000;
    long stallMs = 20000;  // a transfer that receives nothing for this long fails
    long maxRedirects = 5;
  };

  explicit CurlHttp(Limits limits);
  CurlHttp() : CurlHttp(Limits{}) {}
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  // Only http://, https:// and file:// are fetched; any other address fails at the next pump.
  // Redirects may lead to http:// and https:// only.
  Request get(const std::string& url, Callbacks callbacks, std::uint64_t limit) override;
  // No callback of the request runs afterwards; an unknown or finished request is ignored.
  void cancel(Request request) override;
  void pump() override;
  bool busy() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
