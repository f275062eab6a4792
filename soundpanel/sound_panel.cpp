#include "soundpanel/sound_panel.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int nextSerial() {
  static int serial = 0;
  return ++serial;
}

// The skin's children, by their paths in the skin.
constexpr const char* kSlider = "volumeslider";
constexpr const char* kKnob = "mc";  // inside the slider
constexpr const char* kEffectsButton = "effectsoundBtn";
constexpr const char* kMusicButton = "bgsoundBtn";
constexpr const char* kClose = "_closeBtn";
constexpr const char* kEffectsIcon = "effectMc";
constexpr const char* kMusicIcon = "musicMc";

// Frames of the two switches and their indicators.
constexpr int kOn = 1;
constexpr int kOff = 2;

}  // namespace

std::vector<std::string> soundPanelRequires(int level) {
  const SoundPanelRow* row = soundPanelRow(level);
  if (row == nullptr) return {};
  std::vector<std::string> lines;
  const std::string skin = std::string("child game ") + kSoundPanelSkin + ".";
  lines.push_back(skin + kSlider + "." + kKnob);
  for (const char* name : {kEffectsButton, kMusicButton, kClose, kEffectsIcon, kMusicIcon})
    lines.push_back(skin + name);
  lines.push_back(std::string("sound ") + row->loopSound);
  return lines;
}

SoundPanel::SoundPanel(const SoundPanelRow& row, Stage& stage, Sound& sound)
    : row_(row), stage_(stage), sound_(sound), serial_(nextSerial()) {}

SoundPanel::~SoundPanel() {
  detach();
  if (mySoundChanel_ != 0) sound_.stop(mySoundChanel_);
}

std::string SoundPanel::key(const char* what) const {
  return "soundpanel" + std::to_string(serial_) + "." + what;
}

void SoundPanel::init(Clip& skin, SoundSettings& settings) {
  // Take every child before touching anything: a skin that lacks one stops the binding here,
  // with the runtime's report naming it, and leaves the panel as it was.
  ClipPtr slider = skin.at(kSlider).self();
  ClipPtr knob = slider->at(kKnob).self();
  ClipPtr effectBtn = skin.at(kEffectsButton).self();
  ClipPtr bgBtn = skin.at(kMusicButton).self();
  ClipPtr close = skin.at(kClose).self();
  ClipPtr effectIcon = skin.at(kEffectsIcon).self();
  ClipPtr musicIcon = skin.at(kMusicIcon).self();

  detach();  // binding again leaves no reaction of the earlier binding behind
  skin_ = skin.self();
  settings_ = &settings;
  volumeslider_ = slider;
  knob_ = knob;
  effectsoundBtn_ = effectBtn;
  bgsoundBtn_ = bgBtn;
  closeBtn_ = close;
  effectMc_ = effectIcon;
  musicMc_ = musicIcon;

  for (Clip* c : {effectsoundBtn_.get(), effectMc_.get(), bgsoundBtn_.get(), musicMc_.get()}) c->jumpTo(kOn);
  // The track runs 200 units from x 0 of the slider wherever the skin draws the knob, so a skin
  // bound again (its knob already moved) keeps the same range.
  bounds_ = Rect{0, knob_->y(), kSliderLength, 0};

  // The sounds live in the level clip's package.
  const Clip* home = skin.parent() != nullptr ? skin.parent() : &skin;
  domain_ = SoundDomain{home->library(), home->files()};
  mySoundChanel_ = 0;
  num1_ = 0;

  bgsoundBtn_->setHandCursor(true);
  effectsoundBtn_->setHandCursor(true);

  effectsoundBtn_->on(ClipEvent::Click, key("effects"), [this](const Event&) { effectcontrol(); });
  bgsoundBtn_->on(ClipEvent::Click, key("music"), [this](const Event&) { bgcontrol(); });
  skin_->on(ClipEvent::Removed, key("removed"), [this](const Event&) { detach(); });
  skin_->on(ClipEvent::Tick, key("tick"), [this](const Event&) { checkSlider(); });
  knob_->on(ClipEvent::Press, key("drag"), [this](const Event&) {
    dragging_ = true;
    knob_->beginDrag(bounds_);
  });
  stage_.on(StageEvent::Release, key("drop"), [this] {
    if (!dragging_) return;
    dragging_ = false;
    knob_->endDrag();
  });
  listening_ = true;

  knob_->setX(std::clamp(settings_->volumse, 0.0, 1.0) * kSliderLength);  // shows the volume
  closeBtn_->on(ClipEvent::Click, key("close"), [this](const Event&) { skin_->setVisible(false); });

  Soundinit();
  skin_->setVisible(false);
}

void SoundPanel::Soundinit() {
  if (!bound()) return;
  if (mySoundChanel_ != 0) sound_.stop(mySoundChanel_);
  mySoundChanel_ = 0;
  if (settings_->bgsoundon) {
    // No loop in the package, or no sound on the machine: the switch still shows music on.
    const std::string* file = domain_.fileOf(row_.loopSound);
    if (file != nullptr && sound_.available())
      mySoundChanel_ = sound_.play(*domain_.files, *file, settings_->volumse, true);
    bgsoundBtn_->jumpTo(kOn);
    musicMc_->jumpTo(kOn);
  } else {
    sound_.stopAll();  // effects still playing go quiet with the music
    bgsoundBtn_->jumpTo(kOff);
    musicMc_->jumpTo(kOff);
  }
}

void SoundPanel::effectfun() {
  if (!bound()) return;
  const int frame = settings_->effctsound ? kOn : kOff;
  effectsoundBtn_->jumpTo(frame);
  effectMc_->jumpTo(frame);
}

void SoundPanel::bgcontrol() {
  settings_->bgsoundon = !settings_->bgsoundon;
  Soundinit();
}

// Effects already playing run to their end; only later ones obey the switch.
void SoundPanel::effectcontrol() {
  settings_->effctsound = !settings_->effctsound;
  effectfun();
}

// Sampled on every frame; the volume changes only when the knob's whole-unit offset does.
void SoundPanel::checkSlider() {
  const double v = std::floor(knob_->x() - bounds_.x + 0.5);
  if (v == num1_) return;
  num1_ = v;
  settings_->volumse = v / kSliderLength;
  if (mySoundChanel_ != 0) sound_.setVolume(mySoundChanel_, settings_->volumse);
}

// The skin left the display: the panel stops listening. Its loop plays on.
void SoundPanel::detach() {
  if (!listening_) return;
  listening_ = false;
  if (dragging_) knob_->endDrag();
  dragging_ = false;
  effectsoundBtn_->off(ClipEvent::Click, key("effects"));
  bgsoundBtn_->off(ClipEvent::Click, key("music"));
  closeBtn_->off(ClipEvent::Click, key("close"));
  knob_->off(ClipEvent::Press, key("drag"));
  stage_.off(StageEvent::Release, key("drop"));
  skin_->off(ClipEvent::Tick, key("tick"));
  skin_->off(ClipEvent::Removed, key("removed"));
}

}  // namespace qv
