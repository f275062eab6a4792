// The devices that the app's tests give it beside the headless display: storage in memory, and a
// system that opens nothing and remembers a request to quit.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv::app::test {

class MemoryStorage : public Storage {
 public:
  std::map<std::string, Bytes> files;
  std::optional<Bytes> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const Bytes& content) override {
    files[name] = content;
    return true;
  }
};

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
