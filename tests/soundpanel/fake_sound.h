// A sound device that plays nothing and remembers everything: which sounds are playing, at what
// volume, and every call in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device/device.h"

namespace qv::testing {

class FakeSound : public Sound {
 public:
  struct Playing {
    std::string file;
    double volume = 0;
    bool loop = false;
  };

  Handle play(const PackageFiles& package, const std::string& file, double volume, bool loop) override {
    log.push_back("play " + file);
    lastPackage = &package;
    const Handle h = ++lastHandle;
    playing[h] = Playing{file, volume, loop};
    return h;
  }
  void setVolume(Handle sound, double volume) override {
    log.push_back("volume " + std::to_string(sound));
    if (auto it = playing.find(sound); it != playing.end()) it->second.volume = volume;
  }
  void stop(Handle sound) override {
    log.push_back("stop " + std::to_string(sound));
    playing.erase(sound);
  }
  void stopAll() override {
    log.push_back("stopAll");
    playing.clear();
  }
  bool available() const override { return isAvailable; }

  // The handles now playing `file`.
  std::vector<Handle> handlesOf(const std::string& file) const {
    std::vector<Handle> out;
    for (const auto& [h, p] : playing)
      if (p.file == file) out.push_back(h);
    return out;
  }
  int count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
  }

  bool isAvailable = true;
  Handle lastHandle = 0;
  const PackageFiles* lastPackage = nullptr;
  std::map<Handle, Playing> playing;
  std::vector<std::string> log;
};

}  // namespace qv::testing
