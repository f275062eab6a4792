// A level object's sound settings and the one way effects are played through them. The level
// object owns one SoundSettings; its sound panel and its effects read and write it by reference.
// None of it is ever saved.
#pragma once

#include <string>

#include "platform/device/device.h"
#include "platform/package/package.h"
#include "platform/runtime/symbol.h"

namespace qv {

struct SoundSettings {
  double volumse = 1;       // volume, 0 to 1; the slider sets whole multiples of 1/200
  bool bgsoundon = false;   // background music on
  bool effctsound = false;  // sound effects on

  // A fresh state (new game, Play, end screen): volume 1, music and effects off.
  void reset() { *this = SoundSettings{}; }
  // Every entry to the game screen switches music and effects on; the volume stays.
  void switchOn() {
    bgsoundon = true;
    effctsound = true;
  }
};

// Where a package's sounds are found by name: its library's sound table and its files.
struct SoundDomain {
  const Library* library = nullptr;
  const PackageFiles* files = nullptr;
  static SoundDomain of(const Package& package) { return SoundDomain{&package.library(), &package}; }
  // The file of the sound `name`, or null when the package lacks it (or there is no package).
  const std::string* fileOf(const std::string& name) const;
};

// Plays the effect `name` once at the current volume, only while effects are on and sound is
// available. Returns its handle, or 0 when nothing plays (effects off, no such sound, no sound).
Sound::Handle playEffect(Sound& sound, const SoundSettings& settings, const SoundDomain& domain,
                         const std::string& name);

}  // namespace qv
