// Decodes pictures on a thread of its own, from copies of their files' bytes, while the main
// thread draws other frames. The package is read on the caller's thread (its archive reader
// serves one thread) and the textures are made there too, from the surfaces this hands back.
// The thread starts with the first job and ends with the decoder.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/device.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/stretch.h"

namespace qv::sdl {

// The reach of an inner glow's rim, in the declared picture's pixels; none when 0.
struct Rim {
  int x = 0;
  int y = 0;
  bool any() const { return x > 0 || y > 0; }
};

// The picture in `file` at `wanted` pixels, white where `silhouette` asks (a glow tints it) and
// then only its inner `rim` where one is given, or null with the reason in `why`. Safe on any
// thread.
SurfacePtr decodeSurface(const Bytes& file, Size declared, Size wanted, bool silhouette, Rim rim,
                         std::string& why);

class PictureDecoder {
 public:
  struct Job {
    std::string key;
    Bytes file;
    Size declared;
    Size wanted;
    bool silhouette = false;
    Rim rim = {};
    double scale = 1;  // of the declared size, handed back with the surface
  };
  struct Done {
    std::string key;
    SurfacePtr surface;  // null when the picture cannot be decoded
    double scale = 1;
  };

  PictureDecoder() = default;
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Queues a picture; a key already queued, being decoded or done is not queued again.
  void add(Job job);
  // Whether the key is queued, being decoded, or done and not yet taken.
  bool pending(const std::string& key) const;
  // The key's picture now: one still queued is decoded on the caller's thread, one being decoded
  // is waited for. Nothing when the key is not pending.
  std::optional<Done> take(const std::string& key);
  // Every picture done so far, oldest first.
  std::vector<Done> takeFinished();
  // Drops the keys `which` holds: queued, done, and the one being decoded, whose result goes.
  void cancel(const std::function<bool(const std::string&)>& which);

 private:
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job queued, or the end
  std::condition_variable finished_;  // the job in hand is done
  std::deque<Job> queue_;
  std::vector<Done> done_;
  std::optional<std::string> busy_;  // the key being decoded
  bool dropBusy_ = false;            // its result is not wanted any more
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace qv::sdl
