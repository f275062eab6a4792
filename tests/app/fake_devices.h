// The devices that the app's tests give it beside the headless display: storage in memory, and a
// system that opens nothing and remembers a request to quit.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"
#include "support/memory_storage.h"

namespace qv::app::test {

using MemoryStorage = qv::testing::MemoryStorage;

class TestSystem : public System {
 public:
  void openUrl(const std::string&) override {}
  std::string version() const override { return "0.1.0"; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace qv::app::test
