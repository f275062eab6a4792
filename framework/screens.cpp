// The screens every level passes: start, instructions, the game screen with its heads-up
// display, the play clock and pause, and the end screen.
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/inventory.h"
#include "framework/level.h"
#include "framework/scrollbar.h"
#include "soundpanel/sound_panel.h"

namespace qv::fw {
namespace {

constexpr std::uint64_t kClockMs = 1000;
constexpr std::uint64_t kScrollMs = 500;
constexpr double kScoreTop = 1000000;

std::string twoDigits(int n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The last-frame script of a start screen button: from then on it reacts to a press as one piece.
void armWhenPlayed(Clip& button, bool stopThere, std::function<void()> armed) {
  button.setFrameScript(button.totalFrames() - 1, [b = std::weak_ptr<Clip>(button.self()), stopThere, armed] {
    auto clip = b.lock();
    if (!clip) return;
    if (stopThere) clip->stop();
    clip->setPassesInput(false);
    clip->setHandCursor(true);
    armed();
  });
}

}  // namespace

void Level::addHandler() {
  goTo("start");
}

// Every arrival at "start" begins a new visit: later steps of the last one hold back.
void Level::startHandler() {
  leaveLevel();
  enabletrue();
  Clip& cont = clip("btnContinue");
  Clip& play = clip("btnPlay");
  armWhenPlayed(play, true, guard([this, p = std::weak_ptr<Clip>(play.self())] {
                  if (auto c = p.lock())
                    c->on(ClipEvent::Press, "qv.play", guard([this, p](const Event&) {
                            if (auto b = p.lock()) b->off(ClipEvent::Press, "qv.play");
                            resets();
                            sharedobj_.clear();
                            goTo("inst");
                          }));
                }));
  if (!sharedobj_.saved()) {
    resets();
    cont.setVisible(false);
    return;
  }
  sharedfun();
  cont.setVisible(true);
  // Continue keeps playing its animation; the press is registered once however often it loops.
  armWhenPlayed(cont, false, guard([this, p = std::weak_ptr<Clip>(cont.self())] {
                  if (auto c = p.lock())
                    c->on(ClipEvent::Press, "qv.continue", guard([this, p](const Event&) {
                            if (auto b = p.lock()) b->off(ClipEvent::Press, "qv.continue");
                            goTo("game");
                          }));
                }));
}

void Level::instHandler() {
  Clip& back = clip("backbtn");
  armWhenPlayed(back, true, guard([this, p = std::weak_ptr<Clip>(back.self())] {
                  if (auto c = p.lock())
                    c->on(ClipEvent::Press, "qv.back", guard([this, p](const Event&) {
                            if (auto b = p.lock()) b->off(ClipEvent::Press, "qv.back");
                            if (settings_.instructionsDelayMs == 0) return goTo("game");
                            after(settings_.instructionsDelayMs, [this] { goTo("game"); });
                          }));
                }));
}

void Level::gameHandler() {
  props_->sount = true;
  hud("mcContent");
  hud("_soundmc");
  hud("timeText");
  Clip& pause = hud("pauseMc");
  pause.jumpTo(1);  // no pause screen left over from an earlier game
  Clip& home = hud("Home_btn");
  home.setHandCursor(true);
  home.on(ClipEvent::Press, "qv.home", guard([this](const Event&) { Homeclickfun(); }));
  Clip& mute = hud("btnMute");
  mute.jumpTo(1);
  mute.setHandCursor(true);
  Clip& pauseButton = hud("pausebut");
  pauseButton.jumpTo(1);
  pauseButton.setHandCursor(true);
  Clip& walk = hud("WalkThroughMc");
  walk.jumpTo(1);
  walk.setHandCursor(true);
  walk.on(ClipEvent::Click, "qv.walk",
          guard([this](const Event&) { shell_->walk_url_Array(settings_.number); }));
  Clip& rate = hud("rateMc1");
  rate.setHandCursor(true);
  rate.on(ClipEvent::Press, "qv.rate", guard([this](const Event&) { shell_->rateusfunction(); }));
  startgame();
}

void Level::startgame() {
  // A game starts unlocked, unpaused and with nothing pressed, whatever the last one left.
  pausevar_ = false;
  ending_ = false;
  pressed_ = 0;
  dragging_ = false;
  innerOpen_ = false;
  enabletrue();
  scrollbar_.reset();  // the bar of an earlier entry lets its skin go
  scrollbar_ = std::make_unique<ScrollBar>(
      devices_.stage, hud("_mcScrollbar"), guard([this](double f) {
        Clip& c = inventory_->container();
        const double d = std::floor((c.height() - settings_.scrollRange) * f + 0.5);
        devices_.stage.tween(c, TweenProperty::Y, -d, kScrollMs, Ease::ExpoOut);
      }));
  backFrame_.clear();
  lastFrame_.clear();
  sound_.switchOn();
  soundmc_.reset();  // the earlier panel lets its skin go before the new one binds it
  if (settings_.soundPanel) {
    soundmc_ = settings_.soundPanel(hud("_soundmc"), sound_);
  } else if (auto panel = makeSoundPanel(settings_.number, devices_.stage, devices_.sound)) {
    panel->init(hud("_soundmc"), sound_);
    soundmc_ = std::move(panel);
  }
  if (!soundmc_) hud("_soundmc").setVisible(false);
  interaction();
  const bool newGame = !sharedobj_.saved();
  inventory_->hideinventary(newGame);
  for (int k = 1; k <= inventory_->count(); ++k) {
    Clip& s = inventory_->slot(k);
    s.setPassesInput(false);
    s.setHandCursor(true);
    s.on(ClipEvent::Press, "qv.slot", guard([this, k](const Event&) { downFun(k); }));
    s.on(ClipEvent::Move, "qv.slot", guard([this, k](const Event&) { showName(k); }));
    s.on(ClipEvent::Release, "qv.slot", guard([this](const Event&) {
           if (Clip* t = findHud("txtObject")) t->setText("");
         }));
  }
  for (const Starting& item : startingItems_)
    if (!item.when || item.when()) inventory_->putStartingItem(item.slot, item.kind);
  onInventoryRestored();
  if (!settings_.entryHookAfterJump) {
    applyItemEnds();
    applyUsedUp(std::nullopt);
    inerwindowfun();
  }
  devices_.stage.on(StageEvent::Release, releaseKey(), guard([this] { upFun(); }));
  levelClip().on(ClipEvent::Click, "qv.nav", guard([this](const Event& e) { zoomFun(e); }));
  levelClip().setHandCursor(false);
  if (settings_.firstViewDelayMs == 0)
    jumpToCurrentView();
  else
    // Holds back once the player is elsewhere: an inner view opened on the game frame is not
    // abandoned under their finger.
    after(
        settings_.firstViewDelayMs, [this] { jumpToCurrentView(); }, Hold::View);
}

void Level::jumpToCurrentView() {
  goTo(currentlabel_);
  if (settings_.entryHookAfterJump) {
    applyItemEnds();
    applyUsedUp(std::nullopt);
    inerwindowfun();
  }
  afterGameEntry();
}

void Level::interaction() {
  // One play clock: a game entry stops the one before it, whoever forgot to.
  if (clockRunning_) devices_.stage.stopInterval(id_);
  id_ = devices_.stage.startInterval(kClockMs, guard([this] { timerfun(); }));
  clockRunning_ = true;
  if (!sharedobj_.saved()) hud("timeText").setText("0:0");
  Clip& mute = hud("btnMute");
  mute.setHandCursor(true);
  mute.on(ClipEvent::Click, "qv.mute", guard([this](const Event&) { soundActions(); }));
  hud("pausebut").on(ClipEvent::Press, "qv.pause", guard([this](const Event&) { pauseGame(); }));
}

void Level::timerfun() {
  if (pausevar_) return;
  if (timeCount_ < std::numeric_limits<std::int32_t>::max()) ++timeCount_;
  sharedobj_.setTimeCount(timeCount_);
  const int minutes = timeCount_ / 60;
  const int seconds = timeCount_ % 60;
  shell_->timerFun(minutes, seconds);
  if (Clip* text = findHud("timeText")) text->setText(twoDigits(minutes) + ":" + twoDigits(seconds));
}

void Level::pauseGame() {
  pausevar_ = true;
  Clip& pause = hud("pauseMc");
  pause.jumpTo(2);
  devices_.sound.stopAll();
  pause.at("MC").on(ClipEvent::Click, "qv.resume", guard([this](const Event&) { resetpause(); }));
}

void Level::resetpause() {
  Clip& pause = hud("pauseMc");
  if (Clip* mc = pause.child("MC")) mc->off(ClipEvent::Click, "qv.resume");
  pause.jumpTo(1);
  pausevar_ = false;  // soundreset
  if (soundmc_) soundmc_->Soundinit();
}

// Only a panel closes its skin again: without one, the skin would cover the game for good.
void Level::soundActions() {
  if (soundmc_) hud("_soundmc").setVisible(true);
}

void Level::Homeclickfun() {
  props_->removegame = true;
  leaveLevel();
  shell_->rootcallfunction();
}

// The player leaves (or begins again): steps still due from this visit hold back.
void Level::leaveLevel() {
  ++levelVisit_;
  ++viewVisit_;
  if (dragging_ && pressed_ != 0) inventory_->slot(pressed_).endDrag();
  dragging_ = false;
  pressed_ = 0;
  devices_.stage.off(StageEvent::Release, releaseKey());  // another level's releases are not ours
  if (clockRunning_) devices_.stage.stopInterval(id_);
  clockRunning_ = false;
}

void Level::removel() {
  ending_ = true;
  devices_.sound.stopAll();
  if (clockRunning_) devices_.stage.stopInterval(id_);
  clockRunning_ = false;
  if (inventory_->onScreen())  // else its slots went with it
    for (int k = 1; k <= inventory_->count(); ++k) inventory_->slot(k).off(ClipEvent::Press, "qv.slot");
  if (Clip* mute = findHud("btnMute")) mute->off(ClipEvent::Click, "qv.mute");
  if (Clip* p = findHud("pausebut")) p->off(ClipEvent::Press, "qv.pause");
  devices_.stage.off(StageEvent::Release, releaseKey());
  levelClip().off(ClipEvent::Click, "qv.nav");
  // A turn still held when the level ends (a knob that follows the pointer until its release):
  // the level's own release and per-frame listeners go with the rest.
  offStage(StageEvent::Release);
  unreact(levelClip(), ClipEvent::Tick);
}

void Level::completeLevel(std::uint64_t delayMs, Ending ending) {
  removel();
  if (ending == Ending::KeepsRecord) {
    // Nothing takes a press until the end screen, which frees input and clears the record itself:
    // Home cannot hold it back, and a save meanwhile still writes the whole game.
    enablefalse();
  } else {
    sharedobj_.clear();
    if (ending == Ending::ClearsRecord)
      enabletrue();
    else
      enablefalse();  // Home included: the end screen is not missed
  }
  if (delayMs == 0) return goTo("cong");
  after(delayMs, [this, ending] {
    if (ending == Ending::ClearsRecordHeld) enabletrue();
    goTo("cong");
  });
}

namespace {
// 1000000 divided by the seconds played, halves rounded up; no time at all reads Infinity.
std::string scoreText(std::int32_t seconds) {
  if (seconds <= 0) return "Infinity";
  const double q = kScoreTop / seconds;
  return std::to_string(static_cast<long long>(std::floor(q + 0.5)));
}
}  // namespace

void Level::congHandler() {
  props_->sount = false;
  enabletrue();
  if (clockRunning_) devices_.stage.stopInterval(id_);  // the end screen counts no time
  clockRunning_ = false;
  Clip& again = clip("playagnbtn");
  again.setHandCursor(true);
  const std::string score = scoreText(timeCount_);
  clip("score").setText(score);
  devices_.sound.stopAll();
  resets();
  sharedobj_.clear();
  again.on(ClipEvent::Click, "qv.again", guard([this](const Event&) {
             resets();
             sharedobj_.clear();
             goTo("start");
           }));
  Clip& home = clip("Homebtn");
  home.setHandCursor(true);
  home.on(ClipEvent::Click, "qv.home", guard([this, h = std::weak_ptr<Clip>(home.self())](const Event&) {
            props_->removegame = true;  // Homeplayfun
            if (auto c = h.lock()) c->off(ClipEvent::Click, "qv.home");
            leaveLevel();
            shell_->rootcallfunction();
          }));
  shell_->checkRFun();
  Clip& share = clip("ShareGameMc");
  share.setHandCursor(true);
  // sfFun: the share button answers the click and does nothing; the game offers no sharing.
  share.on(ClipEvent::Click, "qv.share", [](const Event&) {});
}

}  // namespace qv::fw
