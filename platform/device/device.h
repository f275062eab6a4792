// The one narrow interface between the game and the machine it runs on. The clip runtime and
// everything above it see only these types; the SDL folder implements them for a window, the
// headless device for a virtual clock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/symbol.h"

namespace qv {

using Bytes = std::vector<std::uint8_t>;

// What the device reports between two frames. Positions are in stage units (800 x 500),
// already mapped through the window's stretch.
struct DeviceEvent {
  enum class Kind { Press, Release, Move, Deactivate, Activate, Quit };
  Kind kind = Kind::Move;
  Point stage;
};

// One thing to draw, in stage units. `corners` go top-left, top-right, bottom-right,
// bottom-left of the source, so rotation and scale are already applied.
struct DrawItem {
  enum class Kind { Picture, Text };
  Kind kind = Kind::Picture;
  const void* package = nullptr;  // which package the picture or font belongs to
  std::string picture;            // picture file inside that package
  int pictureWidth = 0;           // its size in pixels, as the package declares it
  int pictureHeight = 0;
  Point corners[4];
  double alpha = 1;
  std::uint32_t glowColor = 0;  // 0xRRGGBBAA; 0 means no glow
  double glowStrength = 0;
  bool glowInner = false;
  double glowBlurX = 0;  // an inner glow's reach, in stage units
  double glowBlurY = 0;
  const TextStyle* style = nullptr;  // for text: size, colour, alignment
  std::string text;
};
using DrawList = std::vector<DrawItem>;

// Reads the pictures and sounds of a package by file name; the renderer and the sound device
// pull from it on first use.
class PackageFiles {
 public:
  PackageFiles() : serial_(nextSerial()) {}
  PackageFiles(const PackageFiles&) : serial_(nextSerial()) {}  // a copy is another package
  PackageFiles& operator=(const PackageFiles&) { return *this; }
  virtual ~PackageFiles() = default;
  virtual std::optional<Bytes> read(const std::string& file) const = 0;
  // Never the same for two packages of one run, even when a new one takes a freed one's
  // address: caches of decoded files key on it.
  std::uint64_t serial() const { return serial_; }

 private:
  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  std::uint64_t serial_;
};

class Sound {
 public:
  virtual ~Sound() = default;
  using Handle = int;  // 0 is no sound
  virtual Handle play(const PackageFiles& package, const std::string& file, double volume, bool loop) = 0;
  virtual void setVolume(Handle sound, double volume) = 0;
  virtual void stop(Handle sound) = 0;
  virtual void stopAll() = 0;
  virtual bool available() const = 0;
};

// Files in the app's private folder, each read and written whole. A write goes to a new file
// that replaces the old one only once it is complete.
class Storage {
 public:
  virtual ~Storage() = default;
  // The whole file; nothing when there is none, or when the device refused the one there (see
  // `readProblem`).
  virtual std::optional<Bytes> read(const std::string& name) const = 0;
  // Why the last read gave nothing although something is under the name ("it is larger than
  // ..."); empty after a read that found the file or found nothing there.
  virtual std::string readProblem() const { return {}; }
  virtual bool write(const std::string& name, const Bytes& content) = 0;
  // Gives the file `name` the name `newName`, which must be free: false, and nothing moved, when
  // something is under `newName` already, or the device refused (a device that cannot move files
  // always refuses).
  virtual bool rename(const std::string& name, const std::string& newName) {
    (void)name, (void)newName;
    return false;
  }
  // Why the last write or rename failed, in a few plain words for the player ("the disk is
  // full"); empty when the device cannot tell.
  virtual std::string writeProblem() const { return {}; }
};

// Requests that never block a frame: progress, completion and errors arrive from `pump`.
class Http {
 public:
  virtual ~Http() = default;
  struct Callbacks {
    std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;  // total 0: unknown
    std::function<void(Bytes body)> done;
    std::function<void(std::string reason)> failed;
  };
  using Request = int;
  // `url` is http://, https:// or file://. `limit` bounds the body; a longer one fails.
  virtual Request get(const std::string& url, Callbacks callbacks, std::uint64_t limit) = 0;
  virtual void cancel(Request request) = 0;
  virtual void pump() = 0;
  virtual bool busy() const = 0;
};

// The outside services: links, the app's version, quitting.
class System {
 public:
  virtual ~System() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual std::string version() const = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

// The screen and the clock. `now` is milliseconds since start, real or virtual.
class Display {
 public:
  virtual ~Display() = default;
  virtual std::uint64_t now() const = 0;
  // Returns what happened since the last call; sleeps up to `waitMs` if nothing did.
  virtual std::vector<DeviceEvent> wait(int waitMs) = 0;
  virtual void draw(const DrawList& items) = 0;
  // The pictures of a screen about to show: a display may decode them beforehand, while other
  // frames are drawn. Nothing shown changes.
  virtual void preload(const DrawList& items) { (void)items; }
};

}  // namespace qv
