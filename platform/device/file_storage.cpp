#include "platform/device/file_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

namespace qv {
namespace {

// Closes on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool writeAll(int fd, const Bytes& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;  // a device that takes nothing more is full
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// What a failed call means to the player, from its errno.
std::string problemOf(int error) {
  switch (error) {
    case EROFS:
      return "the storage folder is read-only";
    case EACCES:
    case EPERM:
      return "the storage folder is not writable";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "the disk is full";
    case ENOENT:
    case ENOTDIR:
      return "the storage folder is missing";
    default: {
      std::string text = std::strerror(error);
      if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
}

// Makes the rename itself durable; a folder that cannot be opened or synced is no failure of
// the write, which has already replaced the file.
void syncFolder(const std::filesystem::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

// Temporary files of `name` are "." + name + "." + a unique part + ".part"; an older build used
// "." + name + ".part", which the same prefix covers.
std::string temporaryPrefix(const std::string& name) {
  return "." + name + ".";
}

bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
  if (entry.size() < prefix.size() + 4 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = entry.substr(prefix.size());
  return rest == "part" || (rest.size() > 5 && rest.compare(rest.size() - 5, 5, ".part") == 0);
}

// A temporary file that nobody holds: its writer was killed or crashed. Each writer holds a lock
// on its own temporary file until it has been renamed, and the system drops the locks of a dead
// process, so a lock we can take marks a file we may remove.
void sweepTemporaries(const std::filesystem::path& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = temporaryPrefix(name);
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, prefix)) continue;
    const std::filesystem::path path = folder / entry->d_name;
    Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat held {
    }, named{};
    if (!file.ok() || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is still at work
    // The name may have been renamed away meanwhile: remove it only while it is this file.
    if (::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

std::string uniquePart() {
  static std::mt19937_64 random{std::random_device{}()};
  static const char* hex = "0123456789abcdef";
  std::string part = std::to_string(::getpid()) + "-";
  for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4) part += hex[bits & 15];
  return part;
}

// A new temporary file of our own for `name`, created and locked; not ok when none could be made
// (errno says why).
Fd makeTemporary(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& path) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    path = folder / (temporaryPrefix(name) + uniquePart() + ".part");
    Fd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.ok()) {
      if (errno == EEXIST) continue;
      return file;
    }
    struct stat info {};
    // Swept before we held it (a sweep can take the lock in the instant after the create): the
    // name is gone, so take another.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(file.get(), &info) != 0 || info.st_nlink == 0)
      continue;
    return file;
  }
  errno = EEXIST;
  return Fd(-1);
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder, std::size_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

bool FileStorage::plainName(const std::string& name) {
  return !name.empty() && name.front() != '.' &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<Bytes> FileStorage::read(const std::string& name) const {
  if (!plainName(name)) return std::nullopt;
  const std::filesystem::path path = folder_ / name;
  // Only a regular file is opened: opening a pipe waits for a writer, and a device may act on
  // being opened. The open itself never waits, and what it opened is checked again.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes_) return std::nullopt;
  Bytes content(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::read(file.get(), content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // it shrank since fstat
    done += static_cast<std::size_t>(n);
  }
  content.resize(done);
  return content;
}

bool FileStorage::fail(std::string problem) {
  problem_ = std::move(problem);
  return false;
}

bool FileStorage::write(const std::string& name, const Bytes& content) {
  if (!plainName(name)) return fail("\"" + name + "\" is not a plain file name");
  sweepTemporaries(folder_, name);
  std::filesystem::path temporary;
  Fd file = makeTemporary(folder_, name, temporary);
  if (!file.ok()) return fail(problemOf(errno));
  // The rename comes while the lock is held, so that no sweep takes a finished file for a
  // dead one; the flush before it is what makes a late write error show.
  if (!writeAll(file.get(), content) || ::fsync(file.get()) != 0 ||
      ::rename(temporary.c_str(), (folder_ / name).c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return fail(problemOf(error));
  }
  syncFolder(folder_);
  problem_.clear();
  return true;
}

}  // namespace qv
