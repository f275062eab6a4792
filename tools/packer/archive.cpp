#include "tools/packer/archive.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qv::packer {
namespace {

constexpr time_t kFixedTime = 1262304000;  // 2010-01-01, any constant will do

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
  std::string why = what + ": " + zip_error_strerror(error);
  zip_error_fini(error);
  throw std::runtime_error(why);
}

void fill(zip_t* zip, const std::map<std::string, ArchiveEntry>& entries) {
  for (const auto& [name, entry] : entries) {
    zip_source_t* src = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    zip_int64_t index = src ? zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (src) zip_source_free(src);
      throw std::runtime_error("cannot add " + name + " to the archive: " + zip_strerror(zip));
    }
    auto i = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(zip, i, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    zip_file_set_mtime(zip, i, kFixedTime, 0);
  }
}

}  // namespace

// libzip writes into a buffer source that is kept past zip_close and then read back.
Bytes archiveBytes(const std::map<std::string, ArchiveEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!src) fail("cannot make an archive", &error);
  zip_t* zip = zip_open_from_source(src, ZIP_TRUNCATE, &error);
  if (!zip) {
    zip_source_free(src);
    fail("cannot make an archive", &error);
  }
  zip_source_keep(src);
  try {
    fill(zip, entries);
  } catch (...) {
    zip_discard(zip);
    zip_source_free(src);
    throw;
  }
  if (zip_close(zip) != 0) {
    std::string why = zip_strerror(zip);
    zip_discard(zip);
    zip_source_free(src);
    throw std::runtime_error("cannot write the archive: " + why);
  }
  Bytes out;
  zip_stat_t st;
  if (zip_source_stat(src, &st) == 0 && zip_source_open(src) == 0) {
    out.resize(static_cast<std::size_t>(st.size));
    zip_int64_t got = out.empty() ? 0 : zip_source_read(src, out.data(), out.size());
    zip_source_close(src);
    if (got != static_cast<zip_int64_t>(out.size())) out.clear();
  }
  zip_source_free(src);
  if (out.empty()) throw std::runtime_error("cannot read back the archive just written");
  return out;
}

void writeArchive(const std::string& path, const std::map<std::string, ArchiveEntry>& entries) {
  Bytes bytes = archiveBytes(entries);
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, path);
}

}  // namespace qv::packer
