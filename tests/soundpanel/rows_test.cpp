#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel_fixture.h"

namespace qv::testing {
namespace {

TEST(SoundPanelRows, EveryLevelHasItsOwnLoopAndClassName) {
  const std::pair<int, const char*> samples[] = {
      {1, "quor1_soundBg"}, {2, "quorvel2"},   {5, "quor5soundBg"},   {9, "quor_9soundBg"},
      {16, "quorvels16"},   {18, "quorvel18"}, {19, "quor19soundBg"}, {20, "quorvel20"}};
  for (const auto& [level, loop] : samples) {
    ASSERT_NE(soundPanelRow(level), nullptr) << level;
    EXPECT_STREQ(soundPanelRow(level)->loopSound, loop) << level;
  }
  std::set<std::string> names;
  for (int level = 1; level <= kSoundPanelLevels; ++level) {
    EXPECT_EQ(soundPanelRow(level)->level, level);
    names.insert(soundPanelRow(level)->loopSound);
  }
  EXPECT_EQ(names.size(), 20u);
  EXPECT_EQ(soundPanelClassName(9), "soundMc9");
}

TEST(SoundPanelRows, NoPanelOutsideTheTwentyLevels) {
  Stage stage;
  FakeSound sound;
  for (int level : {0, -1, 21}) {
    EXPECT_EQ(soundPanelRow(level), nullptr);
    EXPECT_EQ(makeSoundPanel(level, stage, sound), nullptr);
  }
}

// Every name the requires list gives is one that binding takes from the skin or the package.
TEST_F(PanelTest, RequiresListNamesWhatBindingTakes) {
  const auto lines = soundPanelRequires(9);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back(), "sound quor_9soundBg");
  for (const std::string& line : lines) {
    if (line.rfind("child game _soundmc.", 0) != 0) continue;
    EXPECT_NO_THROW(skin().at(line.substr(std::string("child game _soundmc.").size()))) << line;
  }
  EXPECT_TRUE(soundPanelRequires(21).empty());
}

// The row is the only thing that differs: each level's panel plays its own loop on the same skin.
TEST_F(PanelTest, EachLevelsPanelPlaysItsOwnLoop) {
  for (int level = 1; level <= kSoundPanelLevels; ++level) {
    auto panel = enter(level);
    EXPECT_EQ(loops(level).size(), 1u) << level;
    EXPECT_EQ(sound.playing.size(), 1u) << level;
    EXPECT_EQ(sound.lastPackage, &files);
    leave();
    comeBack();
  }
}

TEST_F(PanelTest, EffectsPlayOnlyWhileSwitchedOnAtTheCurrentVolume) {
  settings.volumse = 0.25;
  EXPECT_EQ(playEffect(sound, settings, domain(), "quor_click"), 0);  // off until a game entry
  settings.switchOn();
  const Sound::Handle h = playEffect(sound, settings, domain(), "quor_click");
  ASSERT_NE(h, 0);
  EXPECT_EQ(sound.playing.at(h).volume, 0.25);
  EXPECT_FALSE(sound.playing.at(h).loop);

  // A sound the package lacks, no package, or no sound device: nothing plays, nothing fails.
  EXPECT_EQ(playEffect(sound, settings, domain(), "quor_missing"), 0);
  EXPECT_EQ(playEffect(sound, settings, SoundDomain{}, "quor_click"), 0);
  sound.isAvailable = false;
  EXPECT_EQ(playEffect(sound, settings, domain(), "quor_click"), 0);
  EXPECT_EQ(sound.count("play sounds/quor_click.ogg"), 1);
}

TEST(SoundSettingsTest, ResetAndGameEntry) {
  SoundSettings s{0.3, true, false};
  s.switchOn();
  EXPECT_EQ(s.volumse, 0.3);  // the volume lasts across game entries
  EXPECT_TRUE(s.bgsoundon);
  EXPECT_TRUE(s.effctsound);
  s.reset();
  EXPECT_EQ(s.volumse, 1);
  EXPECT_FALSE(s.bgsoundon);
  EXPECT_FALSE(s.effctsound);
}

}  // namespace
}  // namespace qv::testing
