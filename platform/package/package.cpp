#include "platform/package/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/package/timeline.h"

namespace qv {
namespace {

constexpr const char* kTimelineEntry = "timeline.json";
constexpr zip_uint64_t kTimelineLimit = 32u << 20;  // far above any real level
constexpr zip_uint64_t kEntryLimit = 64u << 20;

bool startsLikeZip(const std::uint8_t* head, std::size_t size) {
  static const std::uint8_t kLocalHeader[] = {'P', 'K', 3, 4};
  return size >= 4 && std::equal(kLocalHeader, kLocalHeader + 4, head);
}

// A file that starts like a zip archive but is not one is a cut-off or damaged archive.
std::string zipFailure(int code, bool looksLikeZip) {
  switch (code) {
    case ZIP_ER_NOZIP:
      return looksLikeZip ? "the package is truncated or damaged" : "the package is not a zip archive";
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
      return "the package is truncated or damaged";
    default: {
      zip_error_t error;
      zip_error_init_with_code(&error, code);
      std::string why = std::string("the package cannot be read: ") + zip_error_strerror(&error);
      zip_error_fini(&error);
      return why;
    }
  }
}

// The whole of one entry, or nothing if it is missing, too large or damaged.
std::optional<Bytes> readEntry(zip_t* zip, const std::string& name, zip_uint64_t limit) {
  zip_int64_t index = zip_name_locate(zip, name.c_str(), ZIP_FL_ENC_RAW);
  zip_stat_t st;
  if (index < 0 || zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0) return std::nullopt;
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > limit) return std::nullopt;
  zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
  if (!file) return std::nullopt;
  Bytes out(static_cast<std::size_t>(st.size));
  zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
  // One more read reaches the end, where the checksum is compared.
  std::uint8_t extra;
  bool whole = got == static_cast<zip_int64_t>(out.size()) && zip_fread(file, &extra, 1) == 0;
  zip_fclose(file);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace

// An archive on disk, read through a stream of its own, or in memory when it could not be put there.
struct Package::State {
  Bytes archive;  // for an archive in memory: libzip reads from it in place
  zip_t* zip = nullptr;
  Library library;
  mutable std::mutex mutex;  // one zip handle, whoever reads
  ~State() {
    if (zip) zip_discard(zip);
  }
};

Package::Package() : state_(std::make_unique<State>()) {}
Package::~Package() = default;

// Opens the archive that `source` reads (taking it), then its timeline, and checks the files that
// the timeline names.
Package::Opened Package::openSource(std::unique_ptr<Package> package, zip_source_t* source,
                                    bool looksLikeZip) {
  State& st = *package->state_;
  zip_error_t error;
  zip_error_init(&error);
  st.zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  const int code = zip_error_code_zip(&error);
  zip_error_fini(&error);
  if (!st.zip) {
    zip_source_free(source);
    return zipFailure(code, looksLikeZip);
  }

  if (zip_name_locate(st.zip, kTimelineEntry, ZIP_FL_ENC_RAW) < 0)
    return std::string("the package has no timeline.json");
  auto json = readEntry(st.zip, kTimelineEntry, kTimelineLimit);
  if (!json) return std::string("the package's timeline.json is damaged or too large");
  auto decoded = decodeTimeline(std::string_view(reinterpret_cast<const char*>(json->data()), json->size()));
  if (auto* why = std::get_if<std::string>(&decoded)) return "the package is not usable: " + *why;
  st.library = std::move(std::get<Library>(decoded));

  std::set<std::string> entries;
  zip_int64_t count = zip_get_num_entries(st.zip, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(st.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
      entries.insert(name);
  for (const auto& [name, symbol] : st.library.symbols)
    if (symbol.picture && !entries.count(symbol.picture->id))
      return "the timeline names the picture " + symbol.picture->id + ", which the package lacks";
  for (const auto& [name, file] : st.library.sounds)
    if (!entries.count(file))
      return "the timeline names the sound file " + file + ", which the package lacks";
  return package;
}

Package::Opened Package::openStream(std::FILE* file) {
  std::uint8_t head[4];
  const std::size_t got = std::fread(head, 1, sizeof head, file);
  if (got == 0) {
    std::fclose(file);
    return std::string("the package is empty");
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
  zip_error_fini(&error);
  if (!source) {
    std::fclose(file);
    return std::string("the package cannot be read");
  }
  return openSource(std::unique_ptr<Package>(new Package()), source, startsLikeZip(head, got));
}

Package::Opened Package::open(Bytes archive) {
  if (archive.empty()) return std::string("the package is empty");
  std::unique_ptr<Package> package(new Package());
  State& st = *package->state_;
  st.archive = std::move(archive);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(st.archive.data(), st.archive.size(), 0, &error);
  zip_error_fini(&error);
  if (!source) return std::string("the package cannot be read");
  const bool looksLikeZip = startsLikeZip(st.archive.data(), st.archive.size());
  return openSource(std::move(package), source, looksLikeZip);
}

Package::Opened Package::openDownloaded(Bytes archive) {
  if (archive.empty()) return std::string("the package is empty");
  // A file of no name, readable by this process alone, that goes when it is closed.
  std::FILE* file = std::tmpfile();
  if (!file) return open(std::move(archive));
  // Nor by a program the game starts (a browser for a link would keep it, and its disk space).
  ::fcntl(::fileno(file), F_SETFD, FD_CLOEXEC);
  const bool written = std::fwrite(archive.data(), 1, archive.size(), file) == archive.size() &&
                       std::fflush(file) == 0 && std::fseek(file, 0, SEEK_SET) == 0;
  if (!written) {
    std::fclose(file);
    return open(std::move(archive));  // a full disk costs memory, not the level
  }
  archive = Bytes();
  return openStream(file);
}

Package::Opened Package::openFile(const std::string& path) {
  // Without blocking, so that a pipe or a device under the package's name cannot hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return "the package " + path + (missing ? " is missing" : " cannot be read");
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return "the package " + path + " is not a file";
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    return "the package " + path + " cannot be read";
  }
  return openStream(file);
}

const Library& Package::library() const {
  return state_->library;
}

std::optional<Bytes> Package::read(const std::string& file) const {
  std::lock_guard lock(state_->mutex);
  return readEntry(state_->zip, file, kEntryLimit);
}

const std::string* Package::soundFile(const std::string& name) const {
  auto it = state_->library.sounds.find(name);
  return it == state_->library.sounds.end() ? nullptr : &it->second;
}

}  // namespace qv
