// The push client. The game has no push server: registering is done on the device alone, and
// the client's events are heard and dropped, so nothing is shown, stored or sent.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/runtime/stage.h"
#include "shell/guard.h"

namespace qv {

enum class PushEvent {
  AlertDismissed,
  NotificationForeground,
  NotificationResumed,
  TokenRegistered,
  TokenFailed
};

class PushClient {
 public:
  explicit PushClient(Stage& stage) : stage_(stage) {}
  static bool isSupported() { return true; }
  static bool notificationsAvailable() { return true; }

  // Registers with the service's application id and sender project number. A pair of the
  // right forms gets a device token (on the next turn of the clock, as an event); any other
  // pair gets a failed registration.
  void init(const std::string& appId, const std::string& projectNumber, bool autoRegister);
  void on(PushEvent event, std::function<void(const std::string& payload)> handler);

  bool registered() const { return registered_; }
  const std::string& token() const { return token_; }

  static bool validAppId(const std::string& id);
  static bool validProjectNumber(const std::string& number);

 private:
  void emit(PushEvent event, const std::string& payload);

  Stage& stage_;
  bool registered_ = false;
  std::string token_;
  std::map<PushEvent, std::function<void(const std::string&)>> handlers_;
  LifeToken life_;
};

}  // namespace qv
