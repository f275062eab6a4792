// Files in a private folder: read and written whole, replaced atomically, never outside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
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

TEST_F(FileStorageTest, MissingFolderFailsTheWrite) {
  FileStorage storage(folder_ / "gone");
  EXPECT_FALSE(storage.write("quorvel3.conf", bytesOf("record")));
  EXPECT_FALSE(fs::exists(folder_ / "gone"));
}

// The disk fills part-way through (a file size limit stands in for it, since it binds even
// the superuser): the write reports false and the old record is still there, alone.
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
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("old record"));
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf"}));
}

TEST_F(FileStorageTest, UnopenableTemporaryKeepsTheOldFile) {
  FileStorage storage(folder_);
  ASSERT_TRUE(storage.write("quorvel3.conf", bytesOf("old record")));
  // A folder where the temporary file must go: opening it fails for every user, root included.
  fs::create_directory(folder_ / ".quorvel3.conf.part");
  EXPECT_FALSE(storage.write("quorvel3.conf", bytesOf("new record")));
  EXPECT_EQ(storage.read("quorvel3.conf"), bytesOf("old record"));
}

// A writer killed at random moments: what is left reads as one whole record, old or new, and at
// most one temporary file lies beside it, which the next write takes over.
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
      EXPECT_TRUE(name == "quorvel3.conf" || name == ".quorvel3.conf.part");
  }
  ASSERT_TRUE(storage.write("quorvel3.conf", first));
  EXPECT_EQ(filesIn(folder_), (std::set<std::string>{"quorvel3.conf"}));
}

}  // namespace
}  // namespace qv
