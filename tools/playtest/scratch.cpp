#include "tools/playtest/scratch.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace qv::playtest {
namespace fs = std::filesystem;
namespace {

// The folders of the Scratch objects alive, for the ways out that run no destructor.
std::mutex heldMutex;
std::set<fs::path> held;

void removeFolder(const fs::path& folder) {
  // The run may still be writing into it on another thread: a second pass takes what came late.
  for (int pass = 0; pass < 3; ++pass) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!fs::exists(folder, ec)) return;
  }
}

void removeHeld() {
  std::lock_guard lock(heldMutex);
  for (const fs::path& folder : held) removeFolder(folder);
}

sigset_t caughtSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGHUP, SIGQUIT, SIGTERM}) sigaddset(&set, s);
  return set;
}

// The one thread that takes those signals: it cleans up, then ends the process by the signal, so
// that whoever sent it sees the process ended as it asked.
void waitForSignals() {
  const sigset_t set = caughtSignals();
  int signal = 0;
  while (sigwait(&set, &signal) != 0) {
  }
  removeHeld();
  std::signal(signal, SIG_DFL);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  std::_Exit(128 + signal);
}

std::terminate_handler previousTerminate = nullptr;

// "quorvels-playtest-WHAT-PID-NUMBER": the PID.
std::optional<pid_t> ownerOf(const std::string& name) {
  if (name.rfind(kScratchPrefix, 0) != 0) return std::nullopt;
  const std::size_t last = name.rfind('-');
  if (last == std::string::npos || last == 0) return std::nullopt;
  const std::size_t before = name.rfind('-', last - 1);
  if (before == std::string::npos || before < std::string(kScratchPrefix).size()) return std::nullopt;
  const std::string pid = name.substr(before + 1, last - before - 1);
  const std::string number = name.substr(last + 1);
  const auto digits = [](const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(pid) || !digits(number)) return std::nullopt;
  const long value = std::stol(pid);
  if (value <= 0) return std::nullopt;
  return static_cast<pid_t>(value);
}

bool alive(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A folder itself (not a link to one) that this user owns.
bool ownFolder(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

Scratch::Scratch(const std::string& what) {
  std::random_device seed;
  path_ = fs::temp_directory_path() / (kScratchPrefix + what + "-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(seed() % 1000000000));
  fs::create_directories(path_);
  std::lock_guard lock(heldMutex);
  held.insert(path_);
}

Scratch::~Scratch() {
  std::lock_guard lock(heldMutex);
  held.erase(path_);
  removeFolder(path_);
}

void removeScratchOnSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    const sigset_t set = caughtSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(waitForSignals).detach();
    previousTerminate = std::set_terminate([] {
      removeHeld();
      if (previousTerminate) previousTerminate();
      std::abort();
    });
  });
}

void endAtOnce(int status) {
  removeHeld();
  std::_Exit(status);
}

int sweepScratch(const fs::path& dir) {
  std::vector<fs::path> left;
  std::error_code ec;
  for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const auto owner = ownerOf(it->path().filename().string());
    if (owner && *owner != ::getpid() && !alive(*owner) && ownFolder(it->path())) left.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& folder : left) {
    removeFolder(folder);
    if (!fs::exists(folder, ec)) ++removed;
  }
  return removed;
}

}  // namespace qv::playtest
