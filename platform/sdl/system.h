// The outside services over SDL: links open in the browser, the app's version, quitting.
#pragma once

#include <string>

#include "platform/device/device.h"

namespace qv::sdl {

class SdlSystem : public System {
 public:
  explicit SdlSystem(std::string version) : version_(std::move(version)) {}
  // Opens http and https links only; anything else is refused, so no text can start a program.
  void openUrl(const std::string& url) override;
  std::string version() const override { return version_; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  std::string version_;
  bool quit_ = false;
};

bool isWebLink(const std::string& url);

// The app's private folder ("org", "app"), created if missing; empty when there is none.
std::string privateFolder(const std::string& org, const std::string& app);
// The folder that holds the executable, ending in a slash; empty when it cannot be told.
std::string programFolder();

}  // namespace qv::sdl
