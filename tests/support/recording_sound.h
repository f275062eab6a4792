// A sound device for the tests that plays nothing and records: the files played, in order, and
// how often everything was stopped.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/device.h"

namespace qv::testing {

struct RecordingSound : Sound {
  std::vector<std::string> played;  // files, in order
  int stops = 0;                    // calls of stopAll

  Handle play(const PackageFiles&, const std::string& file, double, bool) override {
    played.push_back(file);
    return static_cast<Handle>(played.size());
  }
  void setVolume(Handle, double) override {}
  void stop(Handle) override {}
  void stopAll() override { ++stops; }
  bool available() const override { return true; }

  int count(const std::string& file) const {
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
};

}  // namespace qv::testing
