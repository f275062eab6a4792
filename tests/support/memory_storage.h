// Storage in memory for the tests: the files as they were last written, and how many writes came.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv::testing {

struct MemoryStorage : Storage {
  std::map<std::string, Bytes> files;
  int writes = 0;

  std::optional<Bytes> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const Bytes& content) override {
    ++writes;
    files[name] = content;
    return true;
  }
};

}  // namespace qv::testing
