#include "platform/net/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

enum class Scheme { Unsupported, Http, File };

Scheme schemeOf(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return Scheme::Unsupported;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (scheme == "http" || scheme == "https") return Scheme::Http;
  if (scheme == "file") return Scheme::File;
  return Scheme::Unsupported;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlHttp::Impl {
  struct Transfer {
    Request id = 0;
    Callbacks callbacks;
    Scheme scheme = Scheme::Unsupported;
    CURL* easy = nullptr;
    std::uint64_t limit = 0;
    Bytes body;
    bool tooLarge = false;
    std::string refused;  // set when the request never started; reported at the next pump
    std::uint64_t shownLoaded = 0;
    std::uint64_t shownTotal = 0;
    Clock::time_point lastByte;  // or the start: the stall clock
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
      if (easy) curl_easy_cleanup(easy);
    }
  };

  // What `pump` reports once curl has returned, in this order.
  struct Event {
    enum class Kind { Progress, Done, Failed };
    Kind kind;
    Request id;
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
    std::string reason;
  };

  Limits limits;
  CURLM* multi = nullptr;
  Request next = 1;
  std::map<Request, std::unique_ptr<Transfer>> transfers;  // stable addresses: curl holds them

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > t.limit - t.body.size()) {
      t.tooLarge = true;
      return 0;  // makes curl abandon the transfer
    }
    t.body.insert(t.body.end(), data, data + n);
    t.lastByte = Clock::now();
    return n;
  }

  void start(Transfer& t, const std::string& url) {
    CURL* easy = t.easy = curl_easy_init();
    if (!easy) {
      t.refused = "could not start a request";
      return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may send us on to another page, never to a file on this device.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Fails as soon as the announced length is too long (0 would mean no limit to curl).
    if (t.limit > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limit));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quorvels");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    t.lastByte = Clock::now();
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      t.easy = nullptr;
      t.refused = "could not start a request";
    }
  }

  void stop(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  void noteProgress(Transfer& t, std::vector<Event>& events) {
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const std::uint64_t loaded = t.body.size();
    const std::uint64_t total = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    // Nothing is shown before the first byte: an error page's length is no progress.
    if (loaded == 0 || (loaded == t.shownLoaded && total == t.shownTotal)) return;
    t.shownLoaded = loaded;
    t.shownTotal = total;
    events.push_back({Event::Kind::Progress, t.id, loaded, total, {}});
  }

  std::string reasonFor(const Transfer& t, CURLcode code) const {
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      return "the response is longer than the limit of " + std::to_string(t.limit) + " bytes";
    }
    if (code == CURLE_HTTP_RETURNED_ERROR || code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      return "the server answered HTTP " + std::to_string(status);
    }
    std::string reason = curl_easy_strerror(code);
    if (t.error[0]) reason += std::string(": ") + t.error;
    return reason;
  }

  void finish(Transfer& t, CURLcode code, std::vector<Event>& events) {
    bool ok = code == CURLE_OK;
    if (ok && t.scheme == Scheme::Http) {
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      ok = status >= 200 && status < 300;  // a final 1xx or 3xx carries no page
    }
    if (ok) {
      noteProgress(t, events);
      events.push_back({Event::Kind::Done, t.id, 0, 0, {}});
    } else {
      events.push_back({Event::Kind::Failed, t.id, 0, 0, reasonFor(t, code)});
    }
    stop(t);
  }

  // Curl's own low-speed check averages over several seconds; this one counts from the last byte
  // (or the start), after curl has just taken in whatever was waiting.
  void failStalled(std::vector<Event>& events) {
    const auto now = Clock::now();
    for (auto& [id, t] : transfers) {
      if (!t->easy || now - t->lastByte < std::chrono::milliseconds(limits.stallMs)) continue;
      events.push_back(
          {Event::Kind::Failed, id, 0, 0, "nothing arrived for " + std::to_string(limits.stallMs) + " ms"});
      stop(*t);
    }
  }

  std::vector<Event> advance() {
    std::vector<Event> events;
    for (auto& [id, t] : transfers) {
      if (!t->refused.empty() && !t->easy) events.push_back({Event::Kind::Failed, id, 0, 0, t->refused});
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    for (auto& [id, t] : transfers) {
      if (t->easy) noteProgress(*t, events);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      if (owner) finish(*reinterpret_cast<Transfer*>(owner), message->data.result, events);
    }
    failStalled(events);
    return events;
  }

  // Callbacks may get, cancel or drop requests, so each event looks its request up afresh.
  void deliver(std::vector<Event>& events) {
    for (Event& e : events) {
      const auto found = transfers.find(e.id);
      if (found == transfers.end()) continue;  // cancelled by an earlier callback
      if (e.kind == Event::Kind::Progress) {
        // A copy: the callback may cancel its own request, which destroys the original.
        const auto progress = found->second->callbacks.progress;
        if (progress) progress(e.loaded, e.total);
        continue;
      }
      std::unique_ptr<Transfer> t = std::move(found->second);
      transfers.erase(found);
      if (e.kind == Event::Kind::Done && t->callbacks.done) t->callbacks.done(std::move(t->body));
      if (e.kind == Event::Kind::Failed && t->callbacks.failed) t->callbacks.failed(std::move(e.reason));
    }
  }
};

CurlHttp::CurlHttp(Limits limits) : impl_(std::make_unique<Impl>()) {
  initCurlOnce();
  impl_->limits = limits;
  impl_->multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& [id, t] : impl_->transfers) impl_->stop(*t);
  impl_->transfers.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

Http::Request CurlHttp::get(const std::string& url, Callbacks callbacks, std::uint64_t limit) {
  auto t = std::make_unique<Impl::Transfer>();
  t->id = impl_->next++;
  t->callbacks = std::move(callbacks);
  t->limit = limit;
  t->scheme = schemeOf(url);
  if (t->scheme == Scheme::Unsupported) {
    t->refused = "only http, https and file addresses are fetched";
  } else if (!impl_->multi) {
    t->refused = "could not start a request";
  } else {
    impl_->start(*t, url);
  }
  const Request id = t->id;
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

void CurlHttp::cancel(Request request) {
  const auto found = impl_->transfers.find(request);
  if (found == impl_->transfers.end()) return;
  impl_->stop(*found->second);
  impl_->transfers.erase(found);
}

void CurlHttp::pump() {
  std::vector<Impl::Event> events = impl_->advance();
  impl_->deliver(events);
}

bool CurlHttp::busy() const {
  return !impl_->transfers.empty();
}

}  // namespace qv
