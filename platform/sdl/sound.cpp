#include "platform/sdl/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_ptr.h"

namespace qv::sdl {

namespace {

constexpr int kChannels = 32;

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerSound::State {
  bool open = false;
  LruCache<ChunkPtr> chunks;
  // Which handle each channel plays now; a handle whose channel moved on is no longer heard.
  std::vector<Handle> owner = std::vector<Handle>(kChannels, 0);
  Handle last = 0;

  explicit State(std::size_t bytes) : chunks(bytes) {}

  int channelOf(Handle h) const {
    if (!open || h <= 0) return -1;
    for (int c = 0; c < kChannels; ++c) {
      if (owner[c] == h && Mix_Playing(c)) return c;
    }
    return -1;
  }

  bool inUse(const Mix_Chunk* chunk) const {
    for (int c = 0; c < kChannels; ++c) {
      if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    }
    return false;
  }

  Mix_Chunk* load(const PackageFiles& package, const std::string& file) {
    const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(&package)) + ':' + file;
    if (ChunkPtr* hit = chunks.find(key)) return hit->get();
    auto bytes = package.read(file);
    if (!bytes || bytes->empty()) return nullptr;
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!chunk) return nullptr;
    const std::size_t size = chunk->alen;
    return chunks.put(key, std::move(chunk), size).get();
  }
};

MixerSound::MixerSound(bool enabled, std::size_t cacheBytes) : state_(std::make_unique<State>(cacheBytes)) {
  State& s = *state_;
  s.chunks.setPinned([&s](const ChunkPtr& c) { return s.inUse(c.get()); });
  if (!enabled || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  s.open = true;
}

MixerSound::~MixerSound() {
  if (!state_->open) return;
  Mix_HaltChannel(-1);
  state_->chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::available() const {
  return state_->open;
}

Sound::Handle MixerSound::play(const PackageFiles& package, const std::string& file, double volume,
                               bool loop) {
  State& s = *state_;
  if (!s.open) return 0;
  Mix_Chunk* chunk = s.load(package, file);
  if (!chunk) return 0;
  int channel = 0;
  while (channel < kChannels && Mix_Playing(channel)) ++channel;
  if (channel == kChannels) return 0;  // every channel busy: this effect is dropped
  // The volume is set before playing starts, so not one sample is heard at another volume.
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  s.owner[channel] = ++s.last;
  return s.last;
}

void MixerSound::setVolume(Handle sound, double volume) {
  if (int c = state_->channelOf(sound); c >= 0) Mix_Volume(c, mixerVolume(volume));
}

void MixerSound::stop(Handle sound) {
  if (int c = state_->channelOf(sound); c >= 0) Mix_HaltChannel(c);
}

void MixerSound::stopAll() {
  if (state_->open) Mix_HaltChannel(-1);
}

bool MixerSound::playing(Handle sound) const {
  return state_->channelOf(sound) >= 0;
}

double MixerSound::volume(Handle sound) const {
  const int c = state_->channelOf(sound);
  return c < 0 ? 0 : Mix_Volume(c, -1) / static_cast<double>(MIX_MAX_VOLUME);
}

}  // namespace qv::sdl
