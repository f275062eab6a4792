#include "platform/sdl/picture_decoder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/sdl/inner_rim.h"
#include "platform/sdl/picture_file.h"

namespace qv::sdl {

namespace {

// Every colour channel set to white; only the alpha is kept.
void whiten(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
  }
}

PictureDecoder::Done decodeJob(const PictureDecoder::Job& job) {
  std::string why;
  return {job.key, decodeSurface(job.file, job.declared, job.wanted, job.silhouette, job.rim, why),
          job.scale};
}

}  // namespace

SurfacePtr decodeSurface(const Bytes& file, Size declared, Size wanted, bool silhouette, Rim rim,
                         std::string& why) {
  SurfacePtr surface = decodePicture(file, declared, wanted, why);
  if (!surface || !silhouette) return surface;
  if (!rim.any()) {
    whiten(surface.get());
  } else {
    // The rim's reach follows the scale the picture is decoded at.
    const auto scaled = [](int reach, int got, int of) { return of > 0 ? reach * got / of : reach; };
    makeInnerRim(surface.get(), scaled(rim.x, surface->w, declared.w), scaled(rim.y, surface->h, declared.h));
  }
  return surface;
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureDecoder::add(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    // The caller asks `pending` first; a repeat is dropped here all the same.
    if (busy_ == job.key ||
        std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == job.key; }) ||
        std::any_of(done_.begin(), done_.end(), [&](const Done& d) { return d.key == job.key; }))
      return;
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

bool PictureDecoder::pending(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return busy_ == key ||
         std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; }) ||
         std::any_of(done_.begin(), done_.end(), [&](const Done& d) { return d.key == key; });
}

std::optional<PictureDecoder::Done> PictureDecoder::take(const std::string& key) {
  std::unique_lock lock(mutex_);
  // Waiting behind the other jobs would cost more than decoding it here.
  if (auto q = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
      q != queue_.end()) {
    const Job job = std::move(*q);
    queue_.erase(q);
    lock.unlock();
    return decodeJob(job);
  }
  finished_.wait(lock, [&] { return busy_ != key; });
  auto d = std::find_if(done_.begin(), done_.end(), [&](const Done& x) { return x.key == key; });
  if (d == done_.end()) return std::nullopt;
  Done out = std::move(*d);
  done_.erase(d);
  return out;
}

std::vector<PictureDecoder::Done> PictureDecoder::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void PictureDecoder::cancel(const std::function<bool(const std::string&)>& which) {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const Job& j) { return which(j.key); });
  std::erase_if(done_, [&](const Done& d) { return which(d.key); });
  if (busy_ && which(*busy_)) dropBusy_ = true;
}

void PictureDecoder::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = job.key;
    dropBusy_ = false;
    lock.unlock();
    Done done = decodeJob(job);
    job.file = {};  // its bytes go on this thread, not under the lock
    lock.lock();
    if (!dropBusy_) done_.push_back(std::move(done));
    busy_.reset();
    finished_.notify_all();
  }
}

}  // namespace qv::sdl
