// Storage in memory for the tests: the files as they were last written, how many writes came, and
// a switch that makes writes fail as a full disk does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv::testing {

struct MemoryStorage : Storage {
  std::map<std::string, Bytes> files;
  int writes = 0;  // attempts, failed ones too
  bool failWrites = false;
  std::string failure = "the disk is full";  // what a failed write says

  std::optional<Bytes> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const Bytes& content) override {
    ++writes;
    if (failWrites) return false;
    files[name] = content;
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
};

}  // namespace qv::testing
