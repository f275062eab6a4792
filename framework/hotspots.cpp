// Puzzle clips and the three hotspot kinds. Each armed hotspot keeps its own state, held by the
// reactions of the clips it armed, so any number are live at once and none acts for another.
#include "framework/hotspots.h"

#include "framework/inventory.h"
#include "framework/level.h"
#include "framework/puzzles/dials.h"

namespace qv::fw {

namespace {

constexpr const char* kLockKey = "qv.lock";
constexpr const char* kShotKey = "qv.oneshot";
constexpr const char* kPickupKey = "qv.pickup";

// A descendant by its path, or null: a solved clip's end frame may hold fewer parts.
Clip* findPart(Clip& root, const std::string& path) {
  try {
    return &root.at(path);
  } catch (const ScriptError&) {
    return nullptr;
  }
}

}  // namespace

// Dials play their faces unless something stops them: an open lock shows its answer (or its
// first faces), standing, and its turn buttons stand too.
void stillDials(Clip& lockClip, const Lock& lock, bool onAnswer) {
  for (std::size_t i = 0; i < lock.answer.size(); ++i) {
    const std::string k = std::to_string(i + 1);
    if (Clip* dial = findPart(lockClip, lock.dials + k)) dial->jumpTo(onAnswer ? lock.answer[i].first() : 1);
    if (Clip* button = lock.buttons.empty() ? nullptr : findPart(lockClip, lock.buttons + k)) button->stop();
  }
}

struct LockState {
  std::weak_ptr<Clip> lock;
  Lock config;
  std::vector<std::weak_ptr<Clip>> dials;
  std::vector<std::weak_ptr<Clip>> turns;  // the clip whose click turns dial k: the dial or its button
  std::weak_ptr<Clip> button;
  bool open = false;
};

Clip& Level::puzzle(std::string_view path, Puzzle config) {
  Clip& c = clip(path);
  puzzle(c, std::move(config));
  return c;
}

void Level::puzzle(Clip& c, Puzzle config) {
  if (c.totalFrames() < 2) throw ScriptError("the puzzle clip " + c.name() + " has one frame only");
  c.stop();
  auto shared = std::make_shared<Puzzle>(std::move(config));
  onFrame(c, 0, [this, shared](Clip& p) {
    p.stop();
    if (shared->solved && shared->solved->value()) {
      p.jumpTo(p.totalFrames());
      if (shared->atEnd) shared->atEnd(p);
      return;
    }
    if (shared->freesInput) enabletrue();
    if (shared->arm) shared->arm(p);
  });
  onFrame(c, c.totalFrames() - 1, [this, shared](Clip& p) {
    p.stop();
    enabletrue();
    if (shared->opened) shared->opened(p);
    offer(p, shared->rewards);
    if (!shared->leadsTo.empty()) {
      leadOn(shared->way.empty() ? p : p.at(shared->way), shared->leadsTo);
      if (shared->handOnClip) p.setHandCursor(true);
    }
  });
}

Clip& Level::lockedContainer(std::string_view path, Lock lock, Rewards prizes,
                             std::function<void(Clip&)> opened) {
  FlagRef solved = lock.solved;
  return puzzle(path, Puzzle{.solved = solved,
                             .arm = [this, lock](Clip& c) { openLock(c, lock); },
                             .opened = std::move(opened),
                             .rewards = std::move(prizes),
                             .atEnd =
                                 [lock](Clip& c) {
                                   if (lock.showsAnswer) stillDials(c, lock, true);
                                 }});
}

void Level::onLabel(Clip& c, std::string_view label, Script script) {
  auto frame = c.frameOf(label);
  if (!frame) throw ScriptError(c.name() + " has no label " + std::string(label));
  c.setFrameScript(*frame - 1, guard(std::move(script)));
}

void Level::onFrame(Clip& c, int frameIndex, Script script) {
  if (frameIndex < 0 || frameIndex >= c.totalFrames())
    throw ScriptError(c.name() + " has no frame " + std::to_string(frameIndex + 1));
  c.setFrameScript(frameIndex, guard(std::move(script)));
}

namespace {
// The script lives on its clip, so it holds the clip weakly.
Script onItself(Clip& c, std::function<void(Clip&)> script) {
  return [weak = std::weak_ptr<Clip>(c.self()), script = std::move(script)] {
    if (auto held = weak.lock()) script(*held);
  };
}
}  // namespace

void Level::onLabel(Clip& c, std::string_view label, ClipScript script) {
  onLabel(c, label, onItself(c, std::move(script)));
}

void Level::onFrame(Clip& c, int frameIndex, ClipScript script) {
  onFrame(c, frameIndex, onItself(c, std::move(script)));
}

Reaction Level::reaction(Reaction f) const {
  return guard(std::move(f));
}

void Level::expectLabelAt(const Clip& c, std::string_view label, int frame) const {
  auto at = c.frameOf(label);
  if (at != frame)
    throw ScriptError(c.name() + " needs its label " + std::string(label) + " on frame " +
                      std::to_string(frame) +
                      (at ? ", not on frame " + std::to_string(*at) : ", and lacks it"));
}

void Level::expectFrames(const Clip& c, int atLeast, int atMost) const {
  const int n = c.totalFrames();
  if (n >= atLeast && (atMost == 0 || n <= atMost)) return;
  const std::string want = atMost == atLeast ? "exactly " + std::to_string(atLeast)
                           : atMost == 0     ? "at least " + std::to_string(atLeast)
                                             : std::to_string(atLeast) + " to " + std::to_string(atMost);
  throw ScriptError(c.name() + " needs " + want + " frames, not " + std::to_string(n));
}

void Level::expectRunTo(const Clip& c, int frame, std::string_view label) const {
  expectRunTo(c, From(frame), label);
}

void Level::expectRunTo(const Clip& c, const From& from, std::string_view label) const {
  int start = from.frame;
  if (!from.label.empty()) {
    const auto at = c.frameOf(from.label);
    if (!at) throw ScriptError(c.name() + " is played from its label " + from.label + ", which it lacks");
    start = *at + 1;
  }
  const std::pair<std::string, int>* first = nullptr;
  for (const auto& l : c.labels())
    if (l.second >= start && (!first || l.second < first->second)) first = &l;
  const std::string where =
      from.label.empty() ? "frame " + std::to_string(from.frame) : "its label " + from.label;
  if (!first || first->first != label)
    throw ScriptError(c.name() + " played from " + where + " must stop at its label " + std::string(label) +
                      (first ? ", not at " + first->first : ", and meets no label"));
}

void Level::openLock(Clip& lockClip, Lock config) {
  if (!config.solved) throw ScriptError("the lock " + lockClip.name() + " has no solved flag");
  if (!config.sound) config.sound = settings_.locks.sound;
  if (!config.stopButton) config.stopButton = settings_.locks.stopButton;
  lockClip.stop();
  auto state = std::make_shared<LockState>();
  state->lock = lockClip.self();
  std::vector<int> frames;
  for (std::size_t i = 1; i <= config.answer.size(); ++i) {
    Clip& dial = lockClip.at(config.dials + std::to_string(i));
    frames.push_back(dial.totalFrames());
    state->dials.push_back(dial.self());
    state->turns.push_back(config.buttons.empty() ? dial.self()
                                                  : lockClip.at(config.buttons + std::to_string(i)).self());
  }
  // A dial of F frames shows only 1 to F-1 (or 1 to F): an answer it cannot show is the package's fault.
  if (auto why = puzzles::unreachableAnswer(frames, config.answer, config.faces))
    throw ScriptError("the lock " + lockClip.name() + " can never open: " + *why);
  state->config = std::move(config);
  for (std::size_t i = 0; i < state->dials.size(); ++i) {
    const std::weak_ptr<Clip> weakDial = state->dials[i];
    weakDial.lock()->stop();
    Clip& turn = *state->turns[i].lock();
    turn.stop();
    turn.setHandCursor(true);
    turn.off(ClipEvent::Click, kLockKey);
    turn.on(ClipEvent::Click, kLockKey, guard([this, state, weakDial](const Event&) {
              auto d = weakDial.lock();
              if (!d || state->open) return;
              const bool soundFirst = !settings_.locks.dialSoundAfterTurn;
              if (soundFirst && !state->config.dialSound.empty()) playsound(state->config.dialSound);
              puzzles::Dial model(d->totalFrames(), d->frame(), state->config.faces);
              model.step();
              d->jumpTo(model.value());
              if (!soundFirst && !state->config.dialSound.empty()) playsound(state->config.dialSound);
              if (state->config.button.empty()) checkLock(state);
            }));
  }
  if (!state->config.button.empty()) {
    Clip& button = lockClip.at(state->config.button);
    state->button = button.self();
    if (*state->config.stopButton) button.stop();
    button.setHandCursor(true);
    button.off(ClipEvent::Click, kLockKey);
    button.on(ClipEvent::Click, kLockKey, guard([this, state](const Event&) { checkLock(state); }));
  }
}

void Level::checkLock(const std::shared_ptr<LockState>& state) {
  auto lockClip = state->lock.lock();
  if (!lockClip || state->open) return;
  onLockCheck(*lockClip);
  const Lock& config = state->config;
  for (std::size_t i = 0; i < state->dials.size(); ++i) {
    auto d = state->dials[i].lock();
    if (!d || i >= config.answer.size() || !config.answer[i].has(d->frame())) return;
  }
  if (!config.needs.holdsOrNone() || (config.when && !config.when())) return;
  state->open = true;
  for (auto& weakTurn : state->turns)
    if (auto t = weakTurn.lock()) {
      t->off(ClipEvent::Click, kLockKey);
      t->setHandCursor(false);
    }
  if (auto b = state->button.lock()) {
    b->off(ClipEvent::Click, kLockKey);
    b->setHandCursor(false);
  }
  auto opens = [this, sound = *config.sound] {
    if (!sound.empty()) playsound(sound);
    enablefalse();
  };
  if (config.openDelayMs == 0) {
    opens();
    config.solved->set(true);
    onLockOpened();
    return playFrom(*lockClip, config.plays);
  }
  config.solved->set(true);
  onLockOpened();
  after(
      config.openDelayMs,
      [opens, weak = state->lock, plays = config.plays] {
        auto c = weak.lock();
        if (!c) return;
        opens();
        playFrom(*c, plays);
      },
      Hold::View);
}

void Level::Click_Movefun(Clip& tap, Clip& plays, Flag& flag, From from, std::string soundName, bool locks,
                          bool keepsHand) {
  armShot(tap, plays,
          {.flag = flag,
           .from = std::move(from),
           .sound = std::move(soundName),
           .locks = locks,
           .keepsHand = keepsHand});
}

void Level::oneShot(Clip& at, OneShot shot) {
  if (!shot.flag) throw ScriptError("the one-shot on " + at.name() + " has no flag");
  Clip& tap = shot.tap.empty() ? at : at.at(shot.tap);
  Clip& plays = shot.plays.empty() ? tap : at.at(shot.plays);
  armShot(tap, plays, std::move(shot));
}

void Level::armShot(Clip& tap, Clip& plays, OneShot shot) {
  tap.setHandCursor(true);
  tap.off(ClipEvent::Click, kShotKey);
  tap.on(ClipEvent::Click, kShotKey,
         guard([this, t = std::weak_ptr<Clip>(tap.self()), p = std::weak_ptr<Clip>(plays.self()),
                shot = std::move(shot)](const Event&) {
           if (shot.locks) enablefalse();
           if (!shot.sound.empty()) playsound(shot.sound);
           shot.flag->set(true);
           if (auto c = t.lock()) {
             c->off(ClipEvent::Click, kShotKey);  // the listener goes with its own copy of `shot`
             if (!shot.keepsHand) c->setHandCursor(false);
           }
           if (auto c = p.lock()) playFrom(*c, shot.from);
           if (shot.goesTo.empty()) return;
           if (shot.goesAfterMs == 0) return goTo(shot.goesTo);
           after(
               shot.goesAfterMs, [this, label = shot.goesTo] { goTo(label); }, Hold::View);
         }));
}

// The flight starts where the pickup's own event fell: a level's own press reaction would only
// know the press point after its reaction has run, once the press has bubbled up.
void Level::object_takenfun(Clip& c, int kind, Flag& flag, ClipEvent on) {
  c.setHandCursor(true);
  c.off(ClipEvent::Click, kPickupKey);
  c.off(ClipEvent::Press, kPickupKey);
  c.on(on, kPickupKey, guard([this, w = std::weak_ptr<Clip>(c.self()), kind, &flag, on](const Event& e) {
         auto clip = w.lock();
         if (!clip) return;
         if (flag || inventory_->holds(kind)) {  // already taken: it gives nothing
           clip->setVisible(false);
           clip->off(on, kPickupKey);
           return;
         }
         if (inventory_->freeSlots() <= 0) return;  // no room: it stays where it is
         playsound(sounds::kCollect);
         clip->setVisible(false);
         inventory_->clickFunction(kind, flag, e.stage);
         clip->off(on, kPickupKey);
       }));
}

void Level::item(std::string_view path, int kind, Flag& flag) {
  Clip& c = clip(path);
  if (flag) return c.setVisible(false);
  object_takenfun(c, kind, flag);
}

void Level::offer(Clip& puzzleClip, const Reward& prize) {
  if (prize.child.empty() || !prize.taken) return;
  Clip& c = puzzleClip.at(prize.child);
  if (prize.taken->value()) return c.setVisible(false);
  object_takenfun(c, prize.kind, *prize.taken);
}

void Level::offer(Clip& puzzleClip, const Rewards& prizes) {
  for (const Reward& r : prizes) offer(puzzleClip, r);
}

void Level::clickFunction(int kind, Flag& flag) {
  inventory_->clickFunction(kind, flag, pointer_);
}
void Level::visiblefalse(int kind) {
  inventory_->visiblefalse(kind);
}
void Level::visibletrue(int kind) {
  inventory_->visibletrue(kind);
}
void Level::rearrange() {
  inventory_->rearrange();
}
bool Level::holds(int kind) const {
  return inventory_->holds(kind);
}

}  // namespace qv::fw
