// The package reader: what it gives back from a sound archive, and the one-sentence refusal of
// every kind of broken one.
#include "platform/package/package.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/package/timeline.h"
#include "tools/packer/archive.h"

namespace qv {
namespace {

using packer::ArchiveEntry;
using Entries = std::map<std::string, ArchiveEntry>;

Bytes bytesOf(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// A two-symbol library that uses every field of the timeline.
Library sample() {
  Library lib;
  lib.root = "gameMc";
  Symbol root;
  root.name = "gameMc";
  root.frames = 3;
  root.labels = {{"start", 2}, {"main1", 3}};
  root.stops = {1, 2, 3};
  Placement p;
  p.name = "chest1";
  p.symbol = "chest";
  p.from = 2;
  p.to = 3;
  Pose a;
  a.x = 180;
  a.y = 360;
  a.scaleX = a.scaleY = 0.4;
  Pose b = a;
  b.rotation = -30;
  b.alpha = 0.5;
  b.visible = false;
  p.keys = {{2, a}, {3, b}};
  root.children = {p};
  Symbol chest;
  chest.name = "chest";
  chest.frames = 2;
  chest.picture = Picture{"pictures/chest.webp", {-150, -200, 300, 200}, 600, 400};
  chest.text = TextStyle{"0:0", {0, 0, 120, 30}, 22, 0xf4ecd6ff, TextStyle::Align::Right, true};
  chest.hit.kind = HitShape::Kind::Polygon;
  chest.hit.polygon = {{0, 0}, {10, 0}, {5, 8}};
  chest.passesInput = false;
  chest.denseBoard = true;
  lib.symbols = {{"gameMc", root}, {"chest", chest}};
  lib.sounds = {{"quor_click", "sounds/quor_click.ogg"}};
  return lib;
}

Entries entriesWith(const std::string& timeline) {
  return {{"timeline.json", {bytesOf(timeline), true}},
          {"pictures/chest.webp", {bytesOf("RIFF....WEBP"), false}},
          {"sounds/quor_click.ogg", {bytesOf("OggS"), false}}};
}

Bytes archive(const Entries& entries) {
  return packer::archiveBytes(entries);
}

// A file name of this process alone, so that runs side by side never meet.
std::string scratch(const std::string& name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

std::string refusal(Bytes bytes) {
  auto opened = Package::open(std::move(bytes));
  auto* why = std::get_if<std::string>(&opened);
  return why ? *why : "(opened)";
}

TEST(Package, GivesBackTheLibraryItWasPackedWith) {
  const Library lib = sample();
  auto opened = Package::open(archive(entriesWith(encodeTimeline(lib))));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Package>>(opened)) << std::get<std::string>(opened);
  const Package& pkg = *std::get<std::unique_ptr<Package>>(opened);
  const Library& got = pkg.library();

  EXPECT_EQ(got.root, "gameMc");
  EXPECT_EQ(got.sounds, lib.sounds);
  const Symbol& root = *got.find("gameMc");
  EXPECT_EQ(root.frames, 3);
  EXPECT_EQ(root.labels, lib.symbols.at("gameMc").labels);
  EXPECT_EQ(root.stops, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(root.children.size(), 1u);
  const Placement& p = root.children[0];
  EXPECT_EQ(p.name, "chest1");
  EXPECT_EQ(p.symbol, "chest");
  EXPECT_EQ(p.from, 2);
  EXPECT_EQ(p.to, 3);
  ASSERT_EQ(p.keys.size(), 2u);
  EXPECT_EQ(p.keys[1].frame, 3);
  EXPECT_EQ(p.keys[1].pose, lib.symbols.at("gameMc").children[0].keys[1].pose);

  const Symbol& chest = *got.find("chest");
  ASSERT_TRUE(chest.picture);
  EXPECT_EQ(chest.picture->id, "pictures/chest.webp");
  EXPECT_EQ(chest.picture->rect, (Rect{-150, -200, 300, 200}));
  EXPECT_EQ(chest.picture->pixelWidth, 600);
  ASSERT_TRUE(chest.text);
  EXPECT_EQ(chest.text->text, "0:0");
  EXPECT_EQ(chest.text->color, 0xf4ecd6ffu);
  EXPECT_EQ(chest.text->align, TextStyle::Align::Right);
  EXPECT_TRUE(chest.text->bold);
  EXPECT_EQ(chest.hit, lib.symbols.at("chest").hit);
  EXPECT_TRUE(chest.takesInput);
  EXPECT_FALSE(chest.passesInput);
  EXPECT_TRUE(chest.denseBoard);

  EXPECT_EQ(pkg.read("sounds/quor_click.ogg"), bytesOf("OggS"));
  EXPECT_EQ(pkg.read("pictures/none.webp"), std::nullopt);
  ASSERT_NE(pkg.soundFile("quor_click"), nullptr);
  EXPECT_EQ(*pkg.soundFile("quor_click"), "sounds/quor_click.ogg");
  EXPECT_EQ(pkg.soundFile("quor_none"), nullptr);
}

// A timeline with one symbol whose JSON is `gameMc`.
std::string timeline(const std::string& gameMc, const std::string& extra = "") {
  return R"({"format": 1, "root": "gameMc", "symbols": {"gameMc": )" + gameMc + extra + "}}";
}

struct BadCase {
  const char* what;
  std::string timeline;
  const char* message;
};

TEST(Package, RefusesABrokenTimelineInOneSentence) {
  const std::string kid = R"(, "kid": {"frames": 1})";
  const BadCase cases[] = {
      {"not JSON", "{\"format\": 1,", "the package is not usable: the timeline is not valid JSON"},
      {"unknown format", R"({"format": 2, "root": "gameMc", "symbols": {}})",
       "the package is not usable: the package has format 2; this game reads format 1"},
      {"no format", R"({"root": "gameMc", "symbols": {}})", "the timeline has no \"format\""},
      {"root missing", R"({"format": 1, "root": "gameMc", "symbols": {}})",
       "root \"gameMc\" is not one of its symbols"},
      {"child symbol missing",
       timeline(
           R"({"frames": 1, "children": [{"symbol": "x", "from": 1, "to": 1, "keys": [{"frame": 1}]}]})"),
       "symbol \"gameMc\" places \"x\", which the timeline lacks"},
      {"range past the end",
       timeline(
           R"({"frames": 2, "children": [{"symbol": "kid", "from": 1, "to": 3, "keys": [{"frame": 1}]}]})",
           kid),
       "symbol \"gameMc\" child 1.to is 3, outside 1..2"},
      {"keys not from the start",
       timeline(
           R"({"frames": 2, "children": [{"symbol": "kid", "from": 1, "to": 2, "keys": [{"frame": 2}]}]})",
           kid),
       "keys do not start at frame 1"},
      {"keys out of order",
       timeline(
           R"({"frames": 3, "children": [{"symbol": "kid", "from": 1, "to": 3, "keys": [{"frame": 1}, {"frame": 3}, {"frame": 2}]}]})",
           kid),
       "keys are not in ascending frames"},
      {"no keys",
       timeline(R"({"frames": 1, "children": [{"symbol": "kid", "from": 1, "to": 1, "keys": []}]})", kid),
       "has no keys"},
      {"label past the end", timeline(R"({"frames": 2, "labels": [["main1", 5]]})"),
       "labels is 5, outside 1..2"},
      {"zero frames", timeline(R"({"frames": 0})"), "frames is 0, outside 1..100000"},
      {"a number as text", timeline(R"({"frames": "3"})"), "frames is not a whole number"},
      {"a symbol in itself",
       timeline(
           R"({"frames": 1, "children": [{"symbol": "gameMc", "from": 1, "to": 1, "keys": [{"frame": 1}]}]})"),
       "symbol \"gameMc\" contains itself"},
      {"hit shape of two points", timeline(R"({"frames": 1, "hit": {"polygon": [[0, 0], [1, 1]]}})"),
       "fewer than 3 points"},
      {"bad colour", timeline(R"({"frames": 1, "text": {"rect": [0, 0, 1, 1], "color": "red"}})"),
       "is not a colour #rrggbbaa"},
  };
  for (const BadCase& c : cases) {
    Entries entries = entriesWith(c.timeline);
    EXPECT_THAT(refusal(archive(entries)), testing::HasSubstr(c.message)) << c.what;
  }
}

// A key the reader does not know is parsed all the same: what it holds is bounded while parsing,
// before the document it builds can take the memory.
TEST(Package, RefusesATimelineThatNestsTooDeepOrHoldsTooMuch) {
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string shallow = std::string(20, '[') + std::string(20, ']');
  std::string many = "[0";
  for (int i = 0; i < 1'000'000; ++i) many += ",0";
  many += "]";
  const BadCase cases[] = {
      {"arrays nested in an unknown key", timeline(R"({"frames": 1, "later": )" + deep + "}"),
       "the package is not usable: the timeline nests more than 32 deep"},
      {"a long list in an unknown key", timeline(R"({"frames": 1, "later": )" + many + "}"),
       "the package is not usable: the timeline holds more than 1000000 values"},
  };
  for (const BadCase& c : cases) EXPECT_EQ(refusal(archive(entriesWith(c.timeline))), c.message) << c.what;
  EXPECT_EQ(refusal(archive(entriesWith(timeline(R"({"frames": 1, "later": )" + shallow + "}")))), "(opened)")
      << "nesting well within the bound is read";
  // Checking the bounds costs a time in line with the text: a list of many objects once took hours.
  std::string objects = "[{}";
  for (int i = 0; i < 900'000; ++i) objects += ",{}";
  objects += "]";
  EXPECT_EQ(refusal(archive(entriesWith(timeline(R"({"frames": 1, "later": )" + objects + "}")))),
            "(opened)");
}

TEST(Package, RefusesAnArchiveThatIsNotWhole) {
  const std::string good = encodeTimeline(sample());
  const Bytes whole = archive(entriesWith(good));

  EXPECT_EQ(refusal({}), "the package is empty");
  EXPECT_EQ(refusal(bytesOf("<html>not found</html>")), "the package is not a zip archive");
  for (std::size_t keep : {whole.size() / 2, whole.size() - 10, std::size_t{30}}) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<long>(keep));
    EXPECT_EQ(refusal(cut), "the package is truncated or damaged") << "kept " << keep << " bytes";
  }

  Entries noTimeline = entriesWith(good);
  noTimeline.erase("timeline.json");
  EXPECT_EQ(refusal(archive(noTimeline)), "the package has no timeline.json");

  Entries noPicture = entriesWith(good);
  noPicture.erase("pictures/chest.webp");
  EXPECT_EQ(refusal(archive(noPicture)),
            "the timeline names the picture pictures/chest.webp, which the package lacks");

  Entries noSound = entriesWith(good);
  noSound.erase("sounds/quor_click.ogg");
  EXPECT_EQ(refusal(archive(noSound)),
            "the timeline names the sound file sounds/quor_click.ogg, which the package lacks");
}

TEST(Package, RefusesADamagedTimelineAndReadsNoDamagedFile) {
  Entries entries = entriesWith(encodeTimeline(sample()));
  entries["timeline.json"].compress = false;  // so that its bytes can be found and spoilt in place
  entries["sounds/quor_click.ogg"] = {bytesOf("OggS-a-sound-to-spoil"), false};
  const Bytes good = archive(entries);
  auto spoil = [&](const std::string& marker) {
    Bytes b = good;
    auto at = std::search(b.begin(), b.end(), marker.begin(), marker.end());
    EXPECT_NE(at, b.end());
    *(at + 2) ^= 0x20;
    return b;
  };
  EXPECT_EQ(refusal(spoil("\"frames\"")), "the package's timeline.json is damaged or too large");

  auto opened = Package::open(spoil("a-sound-to-spoil"));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Package>>(opened));
  EXPECT_EQ(std::get<std::unique_ptr<Package>>(opened)->read("sounds/quor_click.ogg"), std::nullopt);
}

// A package on disk is read from as its files are asked for, not copied into memory: what the
// file holds at the moment of reading is what counts.
TEST(Package, ReadsItsFilesFromTheArchiveOnDiskWhenAskedFor) {
  Entries entries = entriesWith(encodeTimeline(sample()));
  // Long enough that its end lies past any buffer of the file's first bytes.
  const Bytes sound = bytesOf("OggS" + std::string(256 << 10, '-') + "a-sound-to-spoil");
  entries["sounds/quor_click.ogg"] = {sound, false};
  const Bytes bytes = archive(entries);
  const std::string path = scratch("on-disk.pack");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto opened = Package::openFile(path);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Package>>(opened)) << std::get<std::string>(opened);
  const Package& package = *std::get<std::unique_ptr<Package>>(opened);
  EXPECT_EQ(package.read("sounds/quor_click.ogg"), sound);

  const std::string marker = "a-sound-to-spoil";
  const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) - bytes.begin();
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).seekp(at).put('A');
  EXPECT_EQ(package.read("sounds/quor_click.ogg"), std::nullopt) << "the damage is seen at the next read";
  EXPECT_EQ(package.library().root, "gameMc");
  std::filesystem::remove(path);
}

// The descriptors this process holds open now, with what each one reaches.
std::map<int, std::string> openDescriptors() {
  std::map<int, std::string> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;  // the listing's own descriptor is closed by the time it is read
    fds[std::stoi(entry.path().filename().string())] = std::filesystem::read_symlink(entry.path(), gone);
  }
  return fds;
}

TEST(Package, ADownloadedArchiveOpensAsFromMemory) {
  const Bytes bytes = archive(entriesWith(encodeTimeline(sample())));
  const auto before = openDescriptors();
  auto opened = Package::openDownloaded(bytes);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Package>>(opened)) << std::get<std::string>(opened);
  for (const auto& [fd, target] : openDescriptors())
    if (before.count(fd) == 0 || before.at(fd) != target)
      EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << target << " would pass to a program the game starts";
  const Package& package = *std::get<std::unique_ptr<Package>>(opened);
  EXPECT_EQ(package.library().symbols.size(), 2u);
  EXPECT_EQ(package.read("sounds/quor_click.ogg"), bytesOf("OggS"));
  Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  EXPECT_EQ(std::get<std::string>(Package::openDownloaded(cut)), "the package is truncated or damaged");
  EXPECT_EQ(std::get<std::string>(Package::openDownloaded(bytesOf("<html>"))),
            "the package is not a zip archive");
  EXPECT_EQ(std::get<std::string>(Package::openDownloaded({})), "the package is empty");
}

TEST(Package, SaysWhenTheFileIsMissing) {
  auto opened = Package::openFile("/nonexistent/quorvel3.pack");
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_EQ(std::get<std::string>(opened), "the package /nonexistent/quorvel3.pack is missing");
  auto folder = Package::openFile("/tmp");
  ASSERT_TRUE(std::holds_alternative<std::string>(folder));
  EXPECT_EQ(std::get<std::string>(folder), "the package /tmp is not a file");
  // A pipe under the package's name is refused at once; no writer is waited for.
  const std::string pipe = scratch("quorvel4.pack");
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto fifo = Package::openFile(pipe);
  ASSERT_TRUE(std::holds_alternative<std::string>(fifo));
  EXPECT_EQ(std::get<std::string>(fifo), "the package " + pipe + " is not a file");
  std::filesystem::remove(pipe);
  const std::string empty = scratch("quorvel5.pack");
  std::ofstream{empty};
  EXPECT_EQ(std::get<std::string>(Package::openFile(empty)), "the package is empty");
  std::filesystem::remove(empty);
}

}  // namespace
}  // namespace qv
