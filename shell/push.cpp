#include "shell/push.h"

#include <cctype>

namespace qv {

bool PushClient::validAppId(const std::string& id) {
  static const int groups[] = {8, 4, 4, 4, 12};
  std::size_t at = 0;
  for (int g = 0; g < 5; ++g) {
    if (g > 0) {
      if (at >= id.size() || id[at] != '-') return false;
      ++at;
    }
    for (int i = 0; i < groups[g]; ++i, ++at) {
      if (at >= id.size() || !std::isxdigit(static_cast<unsigned char>(id[at]))) return false;
    }
  }
  return at == id.size();
}

bool PushClient::validProjectNumber(const std::string& number) {
  if (number.size() != 12) return false;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void PushClient::init(const std::string& appId, const std::string& projectNumber, bool autoRegister) {
  if (!autoRegister) return;
  bool ok = validAppId(appId) && validProjectNumber(projectNumber);
  if (ok) {
    registered_ = true;
    token_ = "local:" + appId;
  }
  // The service answers later, never inside the call that registered.
  stage_.delay(
      0, life_.guard([this, ok] { emit(ok ? PushEvent::TokenRegistered : PushEvent::TokenFailed, token_); }));
}

void PushClient::on(PushEvent event, std::function<void(const std::string&)> handler) {
  handlers_[event] = std::move(handler);
}

void PushClient::emit(PushEvent event, const std::string& payload) {
  auto it = handlers_.find(event);
  if (it != handlers_.end() && it->second) it->second(payload);
}

}  // namespace qv
