// Small devices for shell tests: storage in memory, a system that records what it opened.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device/device.h"

namespace qv::test {

class MemoryStorage : public Storage {
 public:
  std::optional<Bytes> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const Bytes& content) override {
    ++writes[name];
    if (failWrites) return false;
    files[name] = content;
    return true;
  }
  void put(const std::string& name, const std::string& text) {
    files[name] = Bytes(text.begin(), text.end());
  }
  std::string text(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? "" : std::string(it->second.begin(), it->second.end());
  }

  std::map<std::string, Bytes> files;
  std::map<std::string, int> writes;
  bool failWrites = false;
};

class RecordingSystem : public System {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::string version() const override { return appVersion; }
  void quit() override { quits++; }
  bool quitRequested() const override { return quits > 0; }

  std::vector<std::string> opened;
  std::string appVersion = "1";
  int quits = 0;
};

inline Bytes bytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace qv::test
