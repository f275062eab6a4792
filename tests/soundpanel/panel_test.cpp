#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace qv::testing {
namespace {

TEST_F(PanelTest, BindingStartsTheLoopShowsOnAndHidesTheSkin) {
  part("bgsoundBtn").jumpTo(2);
  part("effectMc").jumpTo(2);
  settings.volumse = 0.4;
  auto panel = enter();

  ASSERT_EQ(loops().size(), 1u);
  EXPECT_TRUE(sound.playing.at(loops()[0]).loop);
  EXPECT_DOUBLE_EQ(loopVolume(), 0.4);
  for (const char* name : {"bgsoundBtn", "musicMc", "effectsoundBtn", "effectMc"})
    EXPECT_EQ(part(name).frame(), 1) << name;
  EXPECT_DOUBLE_EQ(knob().x(), 80);  // the knob shows the volume
  EXPECT_FALSE(skin().visible());
  EXPECT_TRUE(panel->listening());
}

TEST_F(PanelTest, MusicSwitchStopsEverySoundAndRestartsTheLoop) {
  auto panel = enter();
  skin().setVisible(true);
  const Sound::Handle effect = playEffect(sound, settings, domain(), "quor_click");

  tap(part("bgsoundBtn"));
  EXPECT_FALSE(settings.bgsoundon);
  EXPECT_TRUE(sound.playing.empty()) << "an effect still playing goes quiet with the music";
  EXPECT_EQ(sound.count("stopAll"), 1);
  EXPECT_EQ(part("bgsoundBtn").frame(), 2);
  EXPECT_EQ(part("musicMc").frame(), 2);
  EXPECT_EQ(sound.playing.count(effect), 0u);

  tap(part("bgsoundBtn"));
  EXPECT_TRUE(settings.bgsoundon);
  ASSERT_EQ(loops().size(), 1u);
  EXPECT_EQ(sound.count("play sounds/quor1_soundBg.ogg"), 2);
  EXPECT_EQ(part("bgsoundBtn").frame(), 1);
  EXPECT_EQ(part("musicMc").frame(), 1);
}

// The shell's continue and the level's pause screen both come back through Soundinit.
TEST_F(PanelTest, SoundinitRestartsFromTheBeginningOrKeepsSilence) {
  auto panel = enter();
  const Sound::Handle first = loops().at(0);
  sound.stopAll();  // the pause
  panel->Soundinit();
  ASSERT_EQ(loops().size(), 1u);
  EXPECT_NE(loops()[0], first) << "a fresh start, not a resume";
  panel->Soundinit();
  EXPECT_EQ(loops().size(), 1u) << "never two loops at once";

  settings.bgsoundon = false;
  panel->Soundinit();
  playEffect(sound, settings, domain(), "quor_click");
  panel->Soundinit();
  EXPECT_TRUE(sound.playing.empty());
  EXPECT_EQ(part("bgsoundBtn").frame(), 2);
  EXPECT_EQ(part("musicMc").frame(), 2);
}

TEST_F(PanelTest, EffectsSwitchGatesLaterEffectsOnly) {
  auto panel = enter();
  skin().setVisible(true);
  const Sound::Handle ringing = playEffect(sound, settings, domain(), "quor_click");

  tap(part("effectsoundBtn"));
  EXPECT_FALSE(settings.effctsound);
  EXPECT_EQ(part("effectsoundBtn").frame(), 2);
  EXPECT_EQ(part("effectMc").frame(), 2);
  EXPECT_EQ(sound.playing.count(ringing), 1u) << "a playing effect runs to its end";
  EXPECT_EQ(loops().size(), 1u) << "the music is not touched";
  EXPECT_EQ(playEffect(sound, settings, domain(), "quor_click"), 0);

  tap(part("effectsoundBtn"));
  EXPECT_TRUE(settings.effctsound);
  EXPECT_EQ(part("effectsoundBtn").frame(), 1);
  EXPECT_EQ(part("effectMc").frame(), 1);
  EXPECT_NE(playEffect(sound, settings, domain(), "quor_click"), 0);
}

TEST_F(PanelTest, CloseHidesTheSkinAndLeavesTheLoop) {
  auto panel = enter();
  skin().setVisible(true);
  tap(part("_closeBtn"));
  EXPECT_FALSE(skin().visible());
  EXPECT_EQ(loops().size(), 1u);
  skin().setVisible(true);  // the sound button shows it again, still working
  tap(part("bgsoundBtn"));
  EXPECT_FALSE(settings.bgsoundon);
}

// Music switched off in one visit is on again at the next game entry; the volume carries over.
TEST_F(PanelTest, EveryGameEntrySwitchesOnAndKeepsTheVolume) {
  auto panel = enter();
  settings.volumse = 0.3;
  settings.bgsoundon = false;
  settings.effctsound = false;
  panel->Soundinit();
  leave();
  EXPECT_FALSE(panel->listening()) << "the skin left the display";
  comeBack();

  panel = enter();
  EXPECT_TRUE(settings.effctsound);
  ASSERT_EQ(loops().size(), 1u);
  EXPECT_DOUBLE_EQ(loopVolume(), 0.3);
  EXPECT_DOUBLE_EQ(knob().x(), 60);
  frame();
  EXPECT_DOUBLE_EQ(settings.volumse, 0.3) << "the first sample takes the same volume back";

  settings.reset();  // Play: a fresh game, here on the same skin, its knob already moved
  panel = enter();
  EXPECT_DOUBLE_EQ(loopVolume(), 1);
  EXPECT_DOUBLE_EQ(knob().x(), 200);
  skin().setVisible(true);
  slide(300);
  EXPECT_DOUBLE_EQ(knob().x(), 200) << "the track keeps its range";
}

TEST_F(PanelTest, ALeftSkinNoLongerDrivesTheSettingsButTheLoopPlaysOn) {
  auto panel = enter();
  Clip& oldSkin = skin();
  ClipPtr keep = oldSkin.self();
  level->removeChild(oldSkin);
  EXPECT_FALSE(panel->listening());
  EXPECT_EQ(loops().size(), 1u);
  // Its reactions are gone from the skin: back on the display, the skin drives nothing.
  level->addChild(keep);
  oldSkin.at("volumeslider.mc").setX(10);
  frame();
  EXPECT_DOUBLE_EQ(settings.volumse, 1);
  EXPECT_FALSE(panel->listening());
}

// A replaced panel lets go of the skin, so one click toggles a setting once, not twice.
TEST_F(PanelTest, AReplacedPanelNoLongerServesTheSkin) {
  auto first = enter();
  auto second = makeSoundPanel(1, stage, sound);
  second->init(skin(), settings);
  first.reset();
  EXPECT_EQ(loops().size(), 1u) << "the replaced panel's loop does not play on beside the new one";
  skin().setVisible(true);
  tap(part("bgsoundBtn"));
  EXPECT_FALSE(settings.bgsoundon);
  tap(part("effectsoundBtn"));
  EXPECT_FALSE(settings.effctsound);
}

// No loop in the package, or no sound on the machine: the panel works all the same.
TEST_F(PanelTest, MissingLoopOrNoSoundStillShowsAWorkingPanel) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant == 0 ? "no loop" : "no sound");
    if (variant == 0) lib.sounds.erase("quor1_soundBg");
    sound.isAvailable = variant == 0;
    settings.reset();
    auto panel = enter();
    EXPECT_EQ(sound.count("play sounds/quor1_soundBg.ogg"), 0);
    EXPECT_EQ(part("bgsoundBtn").frame(), 1);
    EXPECT_TRUE(settings.bgsoundon);
    EXPECT_DOUBLE_EQ(settings.volumse, 1);

    skin().setVisible(true);
    slide(-100);
    EXPECT_DOUBLE_EQ(settings.volumse, 0.5);
    tap(part("bgsoundBtn"));
    EXPECT_EQ(part("musicMc").frame(), 2);
    tap(part("bgsoundBtn"));
    EXPECT_EQ(sound.count("play sounds/quor1_soundBg.ogg"), 0);
    leave();
    comeBack();
    lib.sounds["quor1_soundBg"] = "sounds/quor1_soundBg.ogg";
  }
}

TEST_F(PanelTest, CallsBeforeBindingDoNothing) {
  auto panel = makeSoundPanel(3, stage, sound);
  panel->Soundinit();
  panel->effectfun();
  EXPECT_TRUE(sound.log.empty());
  EXPECT_FALSE(panel->bound());
}

}  // namespace
}  // namespace qv::testing
