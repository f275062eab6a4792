#include "shell/rating.h"

namespace qv {

RatingService::RatingService(Storage& storage, System& system, std::string storeUrl, std::string appVersion,
                             std::string text, std::string title, std::string message)
    : storage_(storage),
      system_(system),
      storeUrl_(std::move(storeUrl)),
      appVersion_(std::move(appVersion)),
      text_(std::move(text)),
      title_(std::move(title)),
      message_(std::move(message)) {}

bool RatingService::ratedThisVersion() const {
  auto record = storage_.read(kRatingFile);
  return record && std::string(record->begin(), record->end()) == appVersion_;
}

void RatingService::showPrompt(const std::string& title, const std::string& message) {
  if (!show_) return;
  show_(title.empty() ? title_ : title, message.empty() ? message_ : message);
}

void RatingService::openRatingPage() {
  system_.openUrl(storeUrl_);
  // A record that cannot be written only means the prompt may be offered again.
  storage_.write(kRatingFile, Bytes(appVersion_.begin(), appVersion_.end()));
}

}  // namespace qv
