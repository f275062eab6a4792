#include "platform/sdl/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace qv::sdl {
namespace {

class MemoryFiles : public PackageFiles {
 public:
  std::map<std::string, Bytes> files;
  std::optional<Bytes> read(const std::string& file) const override {
    auto it = files.find(file);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A quiet mono 16-bit sound of `ms` milliseconds; the mixer reads it like any other file.
Bytes wave(int ms) {
  const std::uint32_t rate = 22050;
  const std::uint32_t data = rate * 2 * static_cast<std::uint32_t>(ms) / 1000;
  Bytes b;
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  put32(b, 36 + data);
  tag("WAVE");
  tag("fmt ");
  put32(b, 16);
  put32(b, 1 | (1u << 16));  // PCM, one channel
  put32(b, rate);
  put32(b, rate * 2);
  put32(b, 2 | (16u << 16));
  tag("data");
  put32(b, data);
  b.resize(b.size() + data, 0);
  return b;
}

TEST(Sound, WithoutAnAudioDeviceEveryCallIsANoOp) {
  MemoryFiles files;
  files.files["a.ogg"] = wave(100);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  for (auto start : {MixerSound::Start::Never, MixerSound::Start::Now}) {
    MixerSound sound(start);
    EXPECT_FALSE(sound.available());
    EXPECT_EQ(sound.play(files, "a.ogg", 1, true), 0);
    sound.setVolume(1, 0.5);
    sound.stop(1);
    sound.stopAll();
    EXPECT_FALSE(sound.playing(1));
  }
}

TEST(Sound, SoundsAskedForBeforeAFailedOpeningAreDropped) {
  MemoryFiles files;
  files.files["a.ogg"] = wave(100);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerSound sound(MixerSound::Start::Later);
  EXPECT_TRUE(sound.available());  // not known to fail yet
  const auto loop = sound.play(files, "a.ogg", 1, true);
  EXPECT_TRUE(sound.playing(loop));
  sound.open();
  EXPECT_FALSE(sound.available());
  EXPECT_FALSE(sound.playing(loop));
  EXPECT_EQ(sound.play(files, "a.ogg", 1, true), 0);
}

class DummyAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    files.files["loop.ogg"] = wave(200);
    files.files["long.ogg"] = wave(5000);
  }
  MemoryFiles files;
};

TEST_F(DummyAudio, PlaysLoopsAndEffectsAtTheirVolumeAndStopsThem) {
  MixerSound sound;
  ASSERT_TRUE(sound.available());
  const auto loop = sound.play(files, "loop.ogg", 0.5, true);
  const auto effect = sound.play(files, "long.ogg", 0.25, false);
  const auto second = sound.play(files, "long.ogg", 1, false);  // each effect is its own instance
  ASSERT_NE(loop, 0);
  ASSERT_NE(effect, 0);
  ASSERT_NE(second, effect);
  EXPECT_NEAR(sound.volume(loop), 0.5, 0.01);
  EXPECT_NEAR(sound.volume(effect), 0.25, 0.01);
  sound.setVolume(loop, 0);
  EXPECT_EQ(sound.volume(loop), 0);
  EXPECT_TRUE(sound.playing(loop));
  SDL_Delay(400);  // longer than the looped file: it goes on
  EXPECT_TRUE(sound.playing(loop));
  sound.stop(effect);
  EXPECT_FALSE(sound.playing(effect));
  EXPECT_TRUE(sound.playing(second));
  sound.stopAll();
  EXPECT_FALSE(sound.playing(loop));
  EXPECT_FALSE(sound.playing(second));
}

// A level's background loop lasts minutes: decoded whole it would hold tens of megabytes.
TEST_F(DummyAudio, ALoopIsDecodedAsItPlaysAndANewLoopReplacesTheOldOne) {
  MixerSound sound;
  ASSERT_TRUE(sound.available());
  const auto first = sound.play(files, "long.ogg", 0.5, true);
  ASSERT_NE(first, 0);
  EXPECT_TRUE(sound.playing(first));
  EXPECT_EQ(sound.decodedBytes(), 0u) << "nothing of the loop is held decoded";
  const auto effect = sound.play(files, "long.ogg", 1, false);
  EXPECT_GT(sound.decodedBytes(), 0u) << "an effect is";
  const auto second = sound.play(files, "loop.ogg", 0.25, true);
  EXPECT_FALSE(sound.playing(first));
  EXPECT_EQ(sound.volume(first), 0);
  EXPECT_TRUE(sound.playing(second));
  EXPECT_NEAR(sound.volume(second), 0.25, 0.01);
  EXPECT_TRUE(sound.playing(effect)) << "effects play on beside the loop";
  sound.stop(first);
  EXPECT_TRUE(sound.playing(second)) << "a replaced loop's handle stops nothing";
  sound.stop(second);
  EXPECT_FALSE(sound.playing(second));
  files.files["junk.ogg"] = Bytes{'O', 'g', 'g', 'S', 0, 0};
  EXPECT_EQ(sound.play(files, "junk.ogg", 1, true), 0);
}

TEST_F(DummyAudio, WhatWasAskedForBeforeTheDeviceOpenedStartsWithItAsLeft) {
  MixerSound sound(MixerSound::Start::Later);
  const auto loop = sound.play(files, "loop.ogg", 1, true);
  const auto stopped = sound.play(files, "long.ogg", 1, false);
  const auto quieter = sound.play(files, "long.ogg", 1, false);
  sound.stop(stopped);
  sound.setVolume(quieter, 0.25);
  sound.open();
  ASSERT_TRUE(sound.available());
  EXPECT_TRUE(sound.playing(loop));
  EXPECT_FALSE(sound.playing(stopped));
  EXPECT_NEAR(sound.volume(quieter), 0.25, 0.01);
  const auto later = sound.play(files, "long.ogg", 1, false);
  EXPECT_GT(later, quieter);  // handles stay unique across the opening
  sound.open();               // a second opening changes nothing
  EXPECT_TRUE(sound.playing(later));
}

TEST_F(DummyAudio, StoppingEverythingBeforeTheOpeningLeavesItSilent) {
  MixerSound sound(MixerSound::Start::Later);
  const auto loop = sound.play(files, "loop.ogg", 1, true);
  sound.stopAll();
  sound.open();
  EXPECT_FALSE(sound.playing(loop));
}

// A package freed and the next one opened in the same memory: its file of the same name is read
// anew, here one that does not play.
TEST_F(DummyAudio, APackageOpenedWhereAFreedOneLayPlaysItsOwnFiles) {
  MixerSound sound;
  ASSERT_TRUE(sound.available());
  std::optional<MemoryFiles> package;
  package.emplace().files["a.ogg"] = wave(100);
  const void* first = &*package;
  EXPECT_NE(sound.play(*package, "a.ogg", 1, false), 0);
  package.reset();
  package.emplace().files["a.ogg"] = Bytes{'O', 'g', 'g', 'S', 0, 0};
  ASSERT_EQ(&*package, first);
  EXPECT_EQ(sound.play(*package, "a.ogg", 1, false), 0);
}

TEST_F(DummyAudio, UnknownFilesAndHandlesAreHarmless) {
  MixerSound sound;
  ASSERT_TRUE(sound.available());
  files.files["junk.ogg"] = Bytes{'O', 'g', 'g', 'S', 0, 0};
  EXPECT_EQ(sound.play(files, "absent.ogg", 1, false), 0);
  EXPECT_EQ(sound.play(files, "junk.ogg", 1, false), 0);
  sound.setVolume(12345, 1);
  sound.stop(12345);
  const auto h = sound.play(files, "long.ogg", 1, false);
  sound.stop(h);
  sound.stop(h);
  // A stopped handle stays dead, even once its channel carries a newer sound.
  const auto next = sound.play(files, "long.ogg", 0.5, false);
  sound.setVolume(h, 1);
  EXPECT_NEAR(sound.volume(next), 0.5, 0.01);
}

}  // namespace
}  // namespace qv::sdl
