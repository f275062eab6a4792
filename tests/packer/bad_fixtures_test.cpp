// Every layout in bad/ is refused, each with the faults its "# refused:" lines name (file, line
// and reason), and nothing else. A new fixture is one more file there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"
#include "tools/packer/packer.h"

namespace qv::packer {
namespace {

namespace fs = std::filesystem;
const fs::path kBad = QV_SOURCE_DIR "/tests/packer/bad";

std::vector<std::string> badLayouts() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kBad))
    if (e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> expectedFaults(const fs::path& layout) {
  std::vector<std::string> out;
  std::ifstream in(layout);
  const std::string tag = "# refused: ";
  for (std::string line; std::getline(in, line) && line.rfind(tag, 0) == 0;)
    out.push_back(line.substr(tag.size()));
  return out;
}

class BadLayout : public testing::TestWithParam<std::string> {};

TEST_P(BadLayout, IsRefusedWithFileLineAndReason) {
  const fs::path layout = kBad / (GetParam() + ".yaml");
  const auto expected = expectedFaults(layout);
  ASSERT_FALSE(expected.empty()) << layout << " names no fault";
  test::TempDir work;
  work.write("sounds/quor_click.ogg", "OggS");
  PackOptions options;
  options.outDir = (work / "out").string();
  options.cacheDir = (work / "cache").string();
  options.soundDirs = {(work / "sounds").string()};
  options.checkOnly = true;
  try {
    pack({layout.string()}, options);
    FAIL() << GetParam() << " was not refused";
  } catch (const SourceError& e) {
    std::vector<testing::Matcher<std::string>> each;
    for (const std::string& f : expected) each.push_back(testing::HasSubstr("/" + f));
    EXPECT_THAT(e.faults(), testing::UnorderedElementsAreArray(each));
  }
  EXPECT_FALSE(fs::exists(work / "out")) << "a refused package writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadLayout, testing::ValuesIn(badLayouts()), [](const auto& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace qv::packer
