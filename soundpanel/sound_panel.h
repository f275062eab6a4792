// The level sound panel: music switch, effects switch, volume slider and close button, drawn in
// each level package as the level clip's child `_soundmc` (the skin) and driven from here. The
// twenty levels share this one class; what differs per level is a row of the table below.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/game/level_api.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "soundpanel/sound_settings.h"

namespace qv {

inline constexpr int kSoundPanelLevels = 20;
inline constexpr double kSliderLength = 200;  // the knob's track, in the slider's units

// What differs between the levels' panels.
struct SoundPanelRow {
  int level = 0;
  const char* loopSound = "";  // the background loop's sound name in the level package
};

std::span<const SoundPanelRow> soundPanelRows();
// The row of level 1 to 20, or null for any other number.
const SoundPanelRow* soundPanelRow(int level);
// The panel's class name for a level: "soundMc" followed by its number.
std::string soundPanelClassName(int level);

// The skin's instance name on the level clip.
inline constexpr const char* kSoundPanelSkin = "_soundmc";
// What a level's panel needs of its package, as lines of the packer's requires list: the skin's
// children on the "game" frame and the level's loop ("sound quor1_soundBg").
std::vector<std::string> soundPanelRequires(int level);

class SoundPanel : public SoundPanelApi {
 public:
  SoundPanel(const SoundPanelRow& row, Stage& stage, Sound& sound);
  // Drops every reaction the panel still holds and stops its loop, so a replaced panel never
  // serves a skin or plays on beside its successor.
  ~SoundPanel() override;
  SoundPanel(const SoundPanel&) = delete;
  SoundPanel& operator=(const SoundPanel&) = delete;

  // Binds the panel to its skin (a direct child of the level clip, whose package holds the
  // sounds) and to the level's settings, places the knob at the current volume, applies the
  // music setting and hides the skin. The settings must outlive the panel.
  void init(Clip& skin, SoundSettings& settings);

  // Music on: restarts the loop from its beginning at the current volume. Music off: stops the
  // loop and every other sound. Either way the music button and indicator show the setting.
  void Soundinit() override;
  // Shows the effects setting on the effects button and indicator.
  void effectfun();

  const SoundPanelRow& row() const { return row_; }
  bool bound() const { return skin_ != nullptr; }
  bool listening() const { return listening_; }  // false once the skin left the display

 private:
  void bgcontrol();
  void effectcontrol();
  void checkSlider();
  void detach();
  std::string key(const char* what) const;

  const SoundPanelRow& row_;
  Stage& stage_;
  Sound& sound_;
  int serial_;  // keeps this panel's reactions apart from an earlier panel's on the same skin

  SoundSettings* settings_ = nullptr;
  SoundDomain domain_;
  Sound::Handle mySoundChanel_ = 0;  // the loop's channel; 0 while idle
  double num1_ = 0;                  // the last knob offset taken over, in whole units
  Rect bounds_;                      // the knob's drag range
  bool dragging_ = false;
  bool listening_ = false;

  ClipPtr skin_;
  ClipPtr volumeslider_, knob_, effectsoundBtn_, bgsoundBtn_, closeBtn_, effectMc_, musicMc_;
};

// The panel of level `levelNumber` (1 to 20), or null for any other number.
std::unique_ptr<SoundPanel> makeSoundPanel(int levelNumber, Stage& stage, Sound& sound);

}  // namespace qv
