// Storage in memory for the tests: the files as they were last written, how many writes came, a
// switch that makes writes fail as a full disk does, and names whose file the device refuses.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv::testing {

struct MemoryStorage : Storage {
  std::map<std::string, Bytes> files;
  int writes = 0;                            // attempts, failed ones too
  bool failWrites = false;                   // writes and renames
  std::string failure = "the disk is full";  // what a failed write says

  std::map<std::string, std::string> refused;  // name: why its file cannot be read

  std::optional<Bytes> read(const std::string& name) const override {
    lastRefusal = refused.contains(name) ? refused.at(name) : "";
    auto it = files.find(name);
    if (it == files.end() || !lastRefusal.empty()) return std::nullopt;
    return it->second;
  }
  std::string readProblem() const override { return lastRefusal; }
  bool write(const std::string& name, const Bytes& content) override {
    ++writes;
    if (failWrites) return false;
    files[name] = content;
    return true;
  }

  bool rename(const std::string& name, const std::string& newName) override {
    if (failWrites || !files.contains(name) || files.contains(newName)) return false;
    files[newName] = std::move(files[name]);
    files.erase(name);
    if (refused.contains(name)) refused[newName] = refused[name];
    refused.erase(name);
    return true;
  }

  std::string writeProblem() const override { return failWrites ? failure : ""; }

  void put(const std::string& name, const std::string& text) {
    files[name] = Bytes(text.begin(), text.end());
  }
  std::string text(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? "" : std::string(it->second.begin(), it->second.end());
  }

 private:
  mutable std::string lastRefusal;
};

}  // namespace qv::testing
