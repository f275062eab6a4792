#include <array>
#include <string>

#include "soundpanel/sound_panel.h"

namespace qv {

namespace {

// Each level's loop name, matched exactly: they follow no single pattern.
constexpr std::array<SoundPanelRow, kSoundPanelLevels> kRows{{
    {1, "quor1_soundBg"},  {2, "quorvel2"},        {3, "quor3_soundBg"},   {4, "quor4_soundBg"},
    {5, "quor5soundBg"},   {6, "quor6_soundBg"},   {7, "quor7_soundBg"},   {8, "quor8_soundBg"},
    {9, "quor_9soundBg"},  {10, "quor10_soundBg"}, {11, "quor11_soundBg"}, {12, "quor12soundBg"},
    {13, "quor13soundBg"}, {14, "quor14soundBg"},  {15, "quor15_soundBg"}, {16, "quorvels16"},
    {17, "quorvels17"},    {18, "quorvel18"},      {19, "quor19soundBg"},  {20, "quorvel20"},
}};

}  // namespace

std::span<const SoundPanelRow> soundPanelRows() {
  return kRows;
}

const SoundPanelRow* soundPanelRow(int level) {
  if (level < 1 || level > kSoundPanelLevels) return nullptr;
  return &kRows[static_cast<std::size_t>(level - 1)];
}

std::string soundPanelClassName(int level) {
  return "soundMc" + std::to_string(level);
}

std::unique_ptr<SoundPanel> makeSoundPanel(int levelNumber, Stage& stage, Sound& sound) {
  const SoundPanelRow* row = soundPanelRow(levelNumber);
  if (row == nullptr) return nullptr;
  return std::make_unique<SoundPanel>(*row, stage, sound);
}

}  // namespace qv
