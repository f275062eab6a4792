#include "tools/packer/bake.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <sched.h>
#include <unistd.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace qv::packer {
namespace fs = std::filesystem;
namespace {

constexpr float kWebpQuality = 88;  // lossy, good quality; alpha is kept losslessly

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surface(int w, int h) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
}

Surface render(const PictureJob& job) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(job.svg.data()), job.svg.size(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    throw SourceError(Mark{job.file, 0}, "librsvg cannot read it: " + why);
  }
  Surface out = surface(job.width, job.height);
  cairo_t* cr = cairo_create(out.get());
  RsvgRectangle viewport{0, 0, static_cast<double>(job.width), static_cast<double>(job.height)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string why = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    throw SourceError(Mark{job.file, 0}, "librsvg cannot render it: " + why);
  }
  cairo_surface_flush(out.get());
  return out;
}

Surface shrink(cairo_surface_t* full, int w, int h) {
  Surface out = surface(w, h);
  cairo_t* cr = cairo_create(out.get());
  cairo_scale(cr, static_cast<double>(w) / cairo_image_surface_get_width(full),
              static_cast<double>(h) / cairo_image_surface_get_height(full));
  cairo_set_source_surface(cr, full, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(out.get());
  return out;
}

// Cairo keeps premultiplied native-endian ARGB; WebP wants straight RGBA.
Bytes encode(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t px = row[x];
      std::uint32_t a = px >> 24;
      std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      auto straight = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      };
      o[0] = straight((px >> 16) & 0xff);
      o[1] = straight((px >> 8) & 0xff);
      o[2] = straight(px & 0xff);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  std::uint8_t* out = nullptr;
  std::size_t size = WebPEncodeRGBA(rgba.data(), w, h, w * 4, kWebpQuality, &out);
  Bytes bytes(out, out + size);
  WebPFree(out);
  if (bytes.empty()) throw std::runtime_error("libwebp could not encode a picture");
  return bytes;
}

void writeCache(const fs::path& file, const Bytes& bytes) {
  // A unique temporary name, then a rename: other packers may bake into the same cache.
  fs::path temp = file;
  temp += ".tmp" + std::to_string(::getpid()) + "-" +
          std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, file);
}

std::string clock(double seconds) {
  int s = static_cast<int>(std::lround(seconds));
  char buf[32];
  if (s >= 60)
    std::snprintf(buf, sizeof buf, "%d min %02d s", s / 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%d s", s);
  return buf;
}

}  // namespace

std::map<std::pair<int, int>, Bytes> renderPicture(const PictureJob& job) {
  Surface full = render(job);
  std::map<std::pair<int, int>, Bytes> out;
  for (const auto& [w, h] : job.sizes) {
    if (w == job.width && h == job.height)
      out[{w, h}] = encode(full.get());
    else
      out[{w, h}] = encode(shrink(full.get(), w, h).get());
  }
  return out;
}

namespace {

// The jobs that the cache lacks one of the sizes of.
std::vector<const PictureJob*> uncached(const std::map<std::string, PictureJob>& jobs,
                                        const std::string& cacheDir) {
  std::vector<const PictureJob*> todo;
  for (const auto& [key, job] : jobs) {
    bool cached = true;
    for (const auto& [w, h] : job.sizes)
      cached = cached && fs::exists(fs::path(cacheDir) / bakedName(key, w, h));
    if (!cached) todo.push_back(&job);
  }
  return todo;
}

}  // namespace

int coresGiven() {
  // The process's core mask, not the machine's cores: a build or a test runner may give it fewer.
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

BakeStats bakeAll(const std::map<std::string, PictureJob>& jobs, const std::string& cacheDir, int threads,
                  bool progress) {
  const auto start = std::chrono::steady_clock::now();
  fs::create_directories(cacheDir);
  BakeStats stats;
  for (const auto& [key, job] : jobs) stats.pictures += static_cast<int>(job.sizes.size());
  const std::vector<const PictureJob*> todo = uncached(jobs, cacheDir);
  double totalWork = 0;  // in pixels, the measure of how long a render takes
  for (const PictureJob* j : todo) {
    stats.baked += static_cast<int>(j->sizes.size());
    totalWork += static_cast<double>(j->width) * j->height;
  }
  if (todo.empty()) return stats;

  if (threads <= 0) threads = coresGiven();
  threads = std::min<int>(threads, static_cast<int>(todo.size()));
  std::atomic<std::size_t> next{0};
  std::atomic<int> done{0};
  std::mutex mutex;  // guards workDone, faults and firstFault
  double workDone = 0;
  std::vector<std::string> faults;  // SVGs that librsvg refused: every one is reported
  std::exception_ptr firstFault;    // anything else stops the bake
  std::atomic<bool> failed{false};

  auto worker = [&] {
    for (std::size_t i; (i = next++) < todo.size();) {
      const PictureJob& job = *todo[i];
      try {
        for (const auto& [size, bytes] : renderPicture(job))
          writeCache(fs::path(cacheDir) / bakedName(job.key, size.first, size.second), bytes);
      } catch (const SourceError& e) {
        std::lock_guard lock(mutex);
        faults.insert(faults.end(), e.faults().begin(), e.faults().end());
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!firstFault) firstFault = std::current_exception();
        failed = true;
        next = todo.size();
      }
      std::lock_guard lock(mutex);
      workDone += static_cast<double>(job.width) * job.height;
      ++done;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);

  const bool tty = ::isatty(STDERR_FILENO);
  auto lastLine = start;
  while (progress && done < static_cast<int>(todo.size()) && !failed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A terminal gets a line that rewrites itself; a log gets one line every few seconds.
    auto now = std::chrono::steady_clock::now();
    if (now - lastLine < std::chrono::milliseconds(tty ? 250 : 5000)) continue;
    lastLine = now;
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double fraction;
    {
      std::lock_guard lock(mutex);
      fraction = workDone / totalWork;
    }
    std::string left =
        fraction > 0.02 ? "about " + clock(elapsed * (1 - fraction) / fraction) + " left" : "timing";
    std::fprintf(stderr, "%sbaking pictures: %d of %zu, %s%s", tty ? "\r\033[K" : "", done.load(),
                 todo.size(), left.c_str(), tty ? "" : "\n");
  }
  for (std::thread& t : pool) t.join();
  stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (progress)
    std::fprintf(stderr, "%sbaked %zu pictures in %s on %d threads\n", tty ? "\r\033[K" : "", todo.size(),
                 clock(stats.seconds).c_str(), threads);
  if (firstFault) std::rethrow_exception(firstFault);
  if (!faults.empty()) {
    std::sort(faults.begin(), faults.end());  // in the same order whichever thread found them
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    throw SourceError(faults);
  }
  return stats;
}

}  // namespace qv::packer
