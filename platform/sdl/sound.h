// qv::Sound over SDL's mixer: Ogg Vorbis from package bytes. An effect is decoded once per file
// into a cache bounded by bytes (a sound that is playing is never evicted) and played on its own
// channel; a looped sound is decoded as it plays, one at a time, a new loop replacing the one
// before. When the audio device cannot open, every call is a harmless no-op.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/device/device.h"

namespace qv::sdl {

inline constexpr std::size_t kSoundCacheBytes = 64u << 20;

class MixerSound : public Sound {
 public:
  enum class Start {
    Now,    // opens the audio device at once
    Later,  // on `open`: sounds asked for before then start when it opens, so that probing the
            // audio device need not delay the first frame
    Never,  // a silent device that never touches the audio driver
  };
  explicit MixerSound(Start start = Start::Now, std::size_t cacheBytes = kSoundCacheBytes);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  Handle play(const PackageFiles& package, const std::string& file, double volume, bool loop) override;
  void setVolume(Handle sound, double volume) override;
  void stop(Handle sound) override;
  void stopAll() override;
  // True until the device has been tried and could not open.
  bool available() const override;
  // Opens the audio device if it was not tried yet and starts what was asked for meanwhile.
  void open();

  bool playing(Handle sound) const;   // still audible: neither ended nor stopped
  double volume(Handle sound) const;  // 0 when it no longer plays
  std::size_t decodedBytes() const;   // the samples the effects' cache holds

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv::sdl
