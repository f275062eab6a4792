// The packer's test package, packed afresh into a folder of the test's own, with its root clip
// on a stage; a script that fails there fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "platform/package/package.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "temp_dir.h"
#include "tools/packer/packer.h"

namespace qv::packer::test {

class TestPackageOnStage : public testing::Test {
 protected:
  void SetUp() override {
    work_.write("sounds/quor_click.ogg", "OggS");
    PackOptions options;
    options.outDir = (work_ / "out").string();
    options.cacheDir = (work_ / "cache").string();
    options.soundDirs = {(work_ / "sounds").string()};
    options.threads = 4;
    pack({QV_SOURCE_DIR "/tests/fixtures/testlevel/package.yaml"}, options);
    auto opened = Package::openFile((work_ / "out" / "testlevel.pack").string());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Package>>(opened)) << std::get<std::string>(opened);
    package_ = std::move(std::get<std::unique_ptr<Package>>(opened));
    stage_.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    level_ = Clip::make(package_->library(), package_->library().root, package_.get());
    stage_.root().addChild(level_);
  }

  TempDir work_;
  std::unique_ptr<Package> package_;
  Stage stage_;
  ClipPtr level_;
};

}  // namespace qv::packer::test
