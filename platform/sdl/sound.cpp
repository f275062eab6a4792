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

struct MusicDeleter {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

// A looped sound, decoded as it plays from its Ogg file (a few hundred kilobytes) rather than
// held decoded (minutes of samples). The mixer streams one such sound at a time.
struct Stream {
  Sound::Handle handle = 0;
  Bytes file;  // the music reads from it while it plays
  std::unique_ptr<Mix_Music, MusicDeleter> music;
};

}  // namespace

struct MixerSound::State {
  bool tried = false;
  bool open = false;
  // What was asked for before the device was tried, in order.
  struct Pending {
    Handle handle;
    const PackageFiles* package;
    std::string file;
    double volume;
    bool loop;
  };
  std::vector<Pending> pending;
  LruCache<ChunkPtr> chunks;
  Stream stream;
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

  Pending* pendingOf(Handle h) {
    for (Pending& p : pending) {
      if (p.handle == h) return &p;
    }
    return nullptr;
  }
  const Pending* pendingOf(Handle h) const { return const_cast<State*>(this)->pendingOf(h); }

  Handle start(const PackageFiles& package, const std::string& file, double volume, bool loop,
               Handle handle) {
    if (loop) return startLoop(package, file, volume, handle);
    Mix_Chunk* chunk = load(package, file);
    if (!chunk) return 0;
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return 0;  // every channel busy: this effect is dropped
    // The volume is set before playing starts, so not one sample is heard at another volume.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    owner[channel] = handle;
    return handle;
  }

  // The loop that plays now replaces the one before, which is then no longer heard.
  Handle startLoop(const PackageFiles& package, const std::string& file, double volume, Handle handle) {
    stopLoop();
    auto bytes = package.read(file);
    if (!bytes || bytes->empty()) return 0;
    stream.file = std::move(*bytes);
    stream.music.reset(
        Mix_LoadMUS_RW(SDL_RWFromConstMem(stream.file.data(), static_cast<int>(stream.file.size())), 1));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!stream.music || Mix_PlayMusic(stream.music.get(), -1) != 0) {
      stopLoop();
      return 0;
    }
    stream.handle = handle;
    return handle;
  }

  bool loopPlays(Handle h) const { return open && h > 0 && stream.handle == h && Mix_PlayingMusic(); }

  void stopLoop() {
    if (stream.music) Mix_HaltMusic();
    stream.music.reset();  // before the bytes it reads from
    stream.file = Bytes();
    stream.handle = 0;
  }

  void openDevice() {
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
  }

  Mix_Chunk* load(const PackageFiles& package, const std::string& file) {
    const std::string key = std::to_string(package.serial()) + ':' + file;
    if (ChunkPtr* hit = chunks.find(key)) return hit->get();
    auto bytes = package.read(file);
    if (!bytes || bytes->empty()) return nullptr;
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!chunk) return nullptr;
    const std::size_t size = chunk->alen;
    return chunks.put(key, std::move(chunk), size).get();
  }
};

MixerSound::MixerSound(Start start, std::size_t cacheBytes) : state_(std::make_unique<State>(cacheBytes)) {
  State& s = *state_;
  s.chunks.setPinned([&s](const ChunkPtr& c) { return s.inUse(c.get()); });
  if (start == Start::Now) s.openDevice();
  if (start == Start::Never) s.tried = true;
}

MixerSound::~MixerSound() {
  if (!state_->open) return;
  state_->stopLoop();
  Mix_HaltChannel(-1);
  state_->chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::available() const {
  return state_->open || !state_->tried;
}

void MixerSound::open() {
  State& s = *state_;
  if (s.tried) return;
  s.openDevice();
  std::vector<State::Pending> waiting;
  waiting.swap(s.pending);
  if (!s.open) return;
  for (const auto& p : waiting) s.start(*p.package, p.file, p.volume, p.loop, p.handle);
}

Sound::Handle MixerSound::play(const PackageFiles& package, const std::string& file, double volume,
                               bool loop) {
  State& s = *state_;
  if (!s.tried) {
    s.pending.push_back({++s.last, &package, file, volume, loop});
    return s.last;
  }
  if (!s.open) return 0;
  const Handle handle = s.start(package, file, volume, loop, s.last + 1);
  if (handle != 0) s.last = handle;
  return handle;
}

void MixerSound::setVolume(Handle sound, double volume) {
  if (auto* p = state_->pendingOf(sound)) p->volume = volume;
  if (state_->loopPlays(sound)) Mix_VolumeMusic(mixerVolume(volume));
  if (int c = state_->channelOf(sound); c >= 0) Mix_Volume(c, mixerVolume(volume));
}

void MixerSound::stop(Handle sound) {
  std::erase_if(state_->pending, [sound](const State::Pending& p) { return p.handle == sound; });
  if (state_->loopPlays(sound)) state_->stopLoop();
  if (int c = state_->channelOf(sound); c >= 0) Mix_HaltChannel(c);
}

void MixerSound::stopAll() {
  state_->pending.clear();
  if (!state_->open) return;
  state_->stopLoop();
  Mix_HaltChannel(-1);
}

bool MixerSound::playing(Handle sound) const {
  return state_->pendingOf(sound) || state_->loopPlays(sound) || state_->channelOf(sound) >= 0;
}

double MixerSound::volume(Handle sound) const {
  if (const auto* p = state_->pendingOf(sound)) return p->volume;
  if (state_->loopPlays(sound)) return Mix_VolumeMusic(-1) / static_cast<double>(MIX_MAX_VOLUME);
  const int c = state_->channelOf(sound);
  return c < 0 ? 0 : Mix_Volume(c, -1) / static_cast<double>(MIX_MAX_VOLUME);
}

std::size_t MixerSound::decodedBytes() const {
  return state_->chunks.bytes();
}

}  // namespace qv::sdl
