#include "platform/package/package.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "platform/package/timeline.h"

namespace qv {
namespace {

constexpr const char* kTimelineEntry = "timeline.json";
constexpr zip_uint64_t kTimelineLimit = 32u << 20;  // far above any real level
constexpr zip_uint64_t kEntryLimit = 64u << 20;

// A file that starts like a zip archive but is not one is a cut-off or damaged archive.
std::string zipFailure(int code, const Bytes& archive) {
  static const std::uint8_t kLocalHeader[] = {'P', 'K', 3, 4};
  bool looksLikeZip = archive.size() >= 4 && std::equal(kLocalHeader, kLocalHeader + 4, archive.begin());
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

struct Package::State {
  Bytes archive;  // libzip reads from it in place
  zip_t* zip = nullptr;
  Library library;
  mutable std::mutex mutex;  // one zip handle, whoever reads
  ~State() {
    if (zip) zip_discard(zip);
  }
};

Package::Package() : state_(std::make_unique<State>()) {}
Package::~Package() = default;

std::variant<std::unique_ptr<Package>, std::string> Package::open(Bytes archive) {
  if (archive.empty()) return std::string("the package is empty");
  std::unique_ptr<Package> package(new Package());
  State& st = *package->state_;
  st.archive = std::move(archive);

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(st.archive.data(), st.archive.size(), 0, &error);
  if (source) st.zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  int code = zip_error_code_zip(&error);
  zip_error_fini(&error);
  if (!st.zip) {
    if (source) zip_source_free(source);
    return zipFailure(code, st.archive);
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

std::variant<std::unique_ptr<Package>, std::string> Package::openFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "the package " + path + " is missing";
  if (!std::filesystem::is_regular_file(path, error)) return "the package " + path + " is not a file";
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "the package " + path + " cannot be read";
  const std::streamoff size = in.tellg();
  if (size < 0) return "the package " + path + " cannot be read";
  Bytes bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return "the package " + path + " cannot be read";
  return open(std::move(bytes));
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
