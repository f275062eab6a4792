#include "shell/package_fetch.h"

#include "shell/settings.h"

namespace qv {

PackageFetch::PackageFetch(Http& http, std::string url, Handlers handlers, std::uint64_t limit)
    : http_(http), url_(std::move(url)), handlers_(std::move(handlers)), limit_(limit) {}

PackageFetch::~PackageFetch() {
  if (request_ != 0) http_.cancel(request_);
}

void PackageFetch::start() {
  if (request_ != 0) http_.cancel(request_);
  const int attempt = ++attempts_;
  live_ = attempt;
  if (ahead_) return finish(std::move(ahead_));
  // A package on this machine is opened where it lies and read from there, never copied whole.
  if (auto path = filePath(url_)) return finish(Package::openFile(*path));
  Http::Callbacks callbacks;
  callbacks.progress = life_.guard([this, attempt](std::uint64_t loaded, std::uint64_t total) {
    if (attempt != live_) return;
    if (total > limit_ || loaded > limit_) return fail("The package is larger than the game accepts.");
    if (handlers_.progress) handlers_.progress(loaded, total);
  });
  callbacks.done = life_.guard([this, attempt](Bytes body) {
    if (attempt != live_) return;
    finish(Package::openDownloaded(std::move(body)));
  });
  callbacks.failed = life_.guard([this, attempt](std::string reason) {
    if (attempt != live_) return;
    request_ = 0;
    fail(reason);
  });
  Http::Request request = http_.get(url_, std::move(callbacks), limit_);
  // An answer given inside `get` has finished the attempt already.
  request_ = live_ == attempt ? request : 0;
}

const Package* PackageFetch::openAhead() {
  ahead_.reset();
  const auto path = filePath(url_);
  if (!path) return nullptr;
  Package::Opened opened = Package::openFile(*path);
  if (auto* package = std::get_if<std::unique_ptr<Package>>(&opened)) ahead_ = std::move(*package);
  return ahead_.get();
}

// The attempt's end: the package it opened, or why it could not.
void PackageFetch::finish(Package::Opened opened) {
  request_ = 0;
  live_ = 0;
  if (auto* reason = std::get_if<std::string>(&opened)) return fail(*reason);
  if (handlers_.done) handlers_.done(std::move(std::get<std::unique_ptr<Package>>(opened)));
}

void PackageFetch::fail(const std::string& reason) {
  if (request_ != 0) {
    http_.cancel(request_);
    request_ = 0;
  }
  live_ = 0;  // whatever the dropped request still reports is stale now
  if (handlers_.failed) handlers_.failed(reason);
}

}  // namespace qv
