// levelneeds: writes what each level's rules need of its package, one "kind name" line each, into
// <dir>/<package>.txt, where the packer reads it and refuses a package that lacks a name. The
// list is the rules' own: the level is built without a package and asked.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/level_classes.h"
#include "framework/level.h"
#include "platform/runtime/stage.h"
#include "tools/command_line.h"
#ifdef QV_LEVELNEEDS_TESTLEVEL
#include "testlevel/test_level.h"
#endif

namespace {

struct Silent : qv::Sound {
  Handle play(const qv::PackageFiles&, const std::string&, double, bool) override { return 0; }
  void setVolume(Handle, double) override {}
  void stop(Handle) override {}
  void stopAll() override {}
  bool available() const override { return false; }
};

struct Nowhere : qv::Storage {
  std::optional<qv::Bytes> read(const std::string&) const override { return std::nullopt; }
  bool write(const std::string&, const qv::Bytes&) override { return false; }
};

bool write(const qv::fw::Level& level, const std::filesystem::path& dir) {
  const auto file = dir / ("quorvel" + std::to_string(level.settings().number) + ".txt");
  std::ofstream out(file);
  out << "# Written by the build from the level's rules: what they need of the package.\n";
  for (const std::string& line : level.requires_(level.settings().hud)) out << line << "\n";
  if (!out) std::cerr << "levelneeds: cannot write " << file << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes what each level's rules need of its package"};
  std::string dir;
  bool testLevel = false;
  app.add_option("--out", dir, "folder of <package>.txt")->required();
  app.add_flag("--test-level", testLevel, "the framework's test level instead of the game's levels");
  if (auto refused = qv::tools::parseCommandLine(app, argc, argv, "levelneeds"))
    return qv::tools::answer(*refused);
  std::filesystem::create_directories(dir);
  qv::Stage stage;
  Silent sound;
  Nowhere storage;
  const qv::LevelDevices devices{stage, sound, storage};
  bool ok = true;
  if (testLevel) {
#ifdef QV_LEVELNEEDS_TESTLEVEL
    ok = write(qv::fw::testlevel::TestLevel(devices), dir);
#else
    return qv::tools::answer(qv::tools::usageError("levelneeds", "built without the test level"));
#endif
  } else {
    for (const auto& [name, make] : qv::app::gameLevelClasses()) {
      auto object = make(devices);
      if (const auto* level = dynamic_cast<const qv::fw::Level*>(object.get())) ok &= write(*level, dir);
    }
  }
  return ok ? 0 : 1;
}
