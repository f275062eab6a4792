// The rating service: the game's own prompt that asks the player to rate the app, and the
// record of whether this version has been rated (a small file in the private folder).
#pragma once

#include <functional>
#include <string>

#include "platform/device/device.h"

namespace qv {

inline constexpr const char* kRatingFile = "rating.conf";  // holds the version last rated

class RatingService {
 public:
  // Shows the prompt with a title and a message; the shell draws it.
  using ShowPrompt = std::function<void(const std::string& title, const std::string& message)>;

  // `text`, `title` and `message` are the texts the service was created with; the service never
  // prompts by itself, so they serve only a prompt shown without texts of its own.
  RatingService(Storage& storage, System& system, std::string storeUrl, std::string appVersion,
                std::string text, std::string title, std::string message);

  // The game draws its own prompt, so every device supports it.
  static bool isSupported() { return true; }

  void setPromptView(ShowPrompt show) { show_ = std::move(show); }
  bool ratedThisVersion() const;
  void showPrompt(const std::string& title, const std::string& message);
  // Opens the store's rating page at once, and remembers that this version was rated.
  void openRatingPage();

  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }

 private:
  Storage& storage_;
  System& system_;
  std::string storeUrl_;
  std::string appVersion_;
  std::string text_;
  std::string title_;
  std::string message_;
  ShowPrompt show_;
};

}  // namespace qv
