// Files in a private folder: read and written whole, replaced atomically, never outside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <random>
#include <set>

#include "platform/device/file_storage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

Bytes bytesOf(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

class FileStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    outer_ = pattern;
    folder_ = outer_ / "private";
    fs::create_directory(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(outer_);
  }

  std::set<std::string> filesIn(const fs::path& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  static void put(const fs::path& file, const std::string& content) { std::ofstream(file) << content; }

  fs::path outer_;   // holds the private folder and a file beside it
  fs::path folder_;  // the private folder
};

TEST_F(FileStorageTest, WritesAndReadsWhole) {
  FileStorage storage(folder_);
  EXPECT_EQ(storage.read("quorvel3.conf"), std::nullopt);
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("a longer first record")));
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("a longer first record"));
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("short")));
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("short"));
  ASSERT_TRUE(storage.write("empty", {}));
  EXPECT_EQ(storage.read("empty"), Bytes{});
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf", "empty"}));
}

// A name never reaches outside the folder, nor a hidden file in it.
TEST_F(FileStorageTest, NamesThatAreNotPlainAreRefused) {
  put(outer_ / "beside", "not ours");
  put(folder_ / ".hidden", "not ours either");
  FileStorage storage(folder_);
  const std::string names[] = {"",
                               ".",
                               "..",
                               "../beside",
                               "a/b",
                               "/tmp/x",
                               "a\\b",
                               ".hidden",
                               ".x.part",
                               std::string("a\0b", 3),
                               "beside/",
                               "./quorvel1",
                               "private/../beside"};
  for (const std::string& name : names) {
    EXPECT_FALSE(storage.write(name, bytesOf("overwritten"))) << name;
    EXPECT_EQ(storage.read(name), std::nullopt) << name;
  }
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{".hidden"}));
  EXPECT_EQ(filesIn(outer_), (std::set<std::string>{"private", "beside"}));
  EXPECT_EQ(FileStorage(outer_).read("beside"), bytesOf("not ours"));
  EXPECT_EQ(FileStorage(outer_).read("beside.."), std::nullopt);  // plain, and simply missing
}

// A link planted in the folder is neither followed on read nor written through.
TEST_F(FileStorageTest, LinksAreNotFollowed) {
  put(outer_ / "beside", "not ours");
  fs::create_symlink(outer_ / "beside", folder_ / "quorvel4.conf");
  fs::create_directory(folder_ / "quorvel5.conf");
  FileStorage storage(folder_);
  EXPECT_EQ(storage.read("quorvel4.conf"), std::nullopt);
  EXPECT_EQ(storage.read("quorvel5.conf"), std::nullopt);
  ASSERT_TRUE(storage.write("quorvel4.conf", bytesOf("ours")));
  EXPECT_EQ(storage.read("quorvel4.conf"), bytesOf("ours"));
  EXPECT_EQ(FileStorage(outer_).read("beside"), bytesOf("not ours"));
  EXPECT_FALSE(storage.write("quorvel5.conf", bytesOf("ours")));
}

TEST_F(FileStorageTest, OversizedFileReadsAsNothing) {
  FileStorage storage(folder_, 100);
  ASSERT_TRUE(storage.write("big", Bytes(101, 7)));
  EXPECT_EQ(storage.read("big"), std::nullopt);
  ASSERT_TRUE(storage.write("big", Bytes(100, 7)));
  EXPECT_EQ(storage.read("big"), Bytes(100, 7));
}

TEST_F(FileStorageTest, MissingFolderFailsTheWriteAndSaysWhy) {
  FileStorage storage(folder_ / "gone");
  EXPECT_FALSE(storage.write("quorvel3.conf", bytesOf("record")));
  EXPECT_EQ(storage.writeProblem(), "the storage folder is missing");
  EXPECT_FALSE(fs::exists(folder_ / "gone"));
  EXPECT_FALSE(storage.write("../x", {}));
  EXPECT_EQ(storage.writeProblem(), "\"../x\" is not a plain file name");
}

// The disk fills part-way through (a file size limit stands in for it, since it binds even
// the superuser): the write reports false, says why, and the old record is still there, alone.
TEST_F(FileStorageTest, WriteThatFailsPartWayKeepsTheOldFile) {
  FileStorage storage(folder_);
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("old record")));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = storage.write("quorvel3.conf", Bytes(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(storage.writeProblem(), "the disk is full");
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("old record"));
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf"}));
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("new record")));
  EXPECT_EQ(storage.writeProblem(), "");
}

// No file can be opened at all (the lowest free descriptor is made the limit).
TEST_F(FileStorageTest, UnopenableTemporaryKeepsTheOldFile) {
  FileStorage storage(folder_);
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("old record")));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  const int lowest = ::dup(0);
  ASSERT_GE(lowest, 0);
  ::close(lowest);
  rlimit none = saved;
  none.rlim_cur = static_cast<rlim_t>(lowest);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const bool written = storage.write("quorvel3.conf", bytesOf("new record"));
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_FALSE(written);
  EXPECT_FALSE(storage.writeProblem().empty());
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("old record"));
}

// A pipe under a name the game reads at start (the settings) or at level entry (a save) reads
// as nothing at once; before, the open waited for a writer that never came.
TEST_F(FileStorageTest, SpecialFilesReadAsNothingWithoutWaiting) {
  FileStorage storage(folder_);
  for (const char* name : {"settings.json", "quorvel1.conf"}) {
    const fs::path pipe = folder_ / name;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] { return storage.read(name); });
    const bool waited = reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    // A reader stuck in the open is let go by a writer that comes and goes.
    if (waited) ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_FALSE(waited) << name << ": the read waited on the pipe";
    EXPECT_EQ(reading.get(), std::nullopt) << name;
    ASSERT_TRUE(storage.write(name, bytesOf("{}")));  // a save replaces the pipe
    EXPECT_EQ(storage.read(name), bytesOf("{}"));
  }
}

// Two writers on one folder: each write has a temporary file of its own, so a reader only ever
// sees one whole record (before, both wrote into one shared temporary file).
TEST_F(FileStorageTest, TwoWritersNeverShareATemporaryFile) {
  const Bytes first(200000, 'a');
  const Bytes second(100000, 'b');
  FileStorage storage(folder_);
  ASSERT_TRUE(storage.write("quorvel3.conf", first));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int i = 0; i < 300; ++i)
      if (!storage.write("quorvel3.conf", second)) ::_exit(1);
    ::_exit(0);
  }
  bool whole = true, allWritten = true;
  for (int i = 0; i < 300; ++i) {
    allWritten = storage.write("quorvel3.conf", first) && allWritten;
    const auto left = storage.read("quorvel3.conf");
    whole = whole && (left == first || left == second);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(whole);
  EXPECT_TRUE(allWritten);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf"}));
}

// A writer killed at random moments: what is left reads as one whole record, old or new; the
// temporary files that the dead writers leave are swept by the next write.
TEST_F(FileStorageTest, KilledWriterLeavesAWholeRecord) {
  const Bytes first(300000, 'a');
  const Bytes second(200000, 'b');
  FileStorage storage(folder_);
  ASSERT_TRUE(storage.write("quorvel3.conf", first));
  std::mt19937 random(12345);
  for (int round = 0; round < 15; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) storage.write("quorvel3.conf", i % 2 ? first : second);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto left = storage.read("quorvel3.conf");
    ASSERT_TRUE(left == first || left == second) << "round " << round;
    for (const std::string& name : filesIn(folder_))
      EXPECT_TRUE(name == "quorvel3.conf" ||
                  (name.starts_with(".quorvel3.conf.") && name.ends_with(".part")));
  }
  put(folder_ / ".quorvel3.conf.part", "left by an older build");
  ASSERT_TRUE(storage.write("quorvel3.conf", first));
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf"}));
}

}  // namespace
}  // namespace qv
