// The engine's time, input and checks; the steps are in steps.cpp, the way into a level in
// entry.cpp.
#include "tools/playtest/player.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/playtest/screen_names.h"

namespace qv::playtest {

Player::Player(GameMaker make, int level) : make_(std::move(make)), level_(level) {}
Player::~Player() = default;

void Player::start() {
  if (game_) kill();
  if (trace) trace("the app starts");
  game_ = make_();
  failuresSeen_ = 0;
}

void Player::kill() {
  if (!game_) return;
  pastGamesMs_ += game_->stage().now();
  game_.reset();
}

std::uint64_t Player::gameTimeMs() const {
  return pastGamesMs_ + (game_ ? game_->stage().now() : 0);
}

void Player::advanceBy(std::uint64_t ms) {
  const std::uint64_t end = game_->stage().now() + ms;
  while (game_->stage().now() < end) {
    std::uint64_t next = game_->nextDue();
    if (next <= game_->stage().now()) next = game_->stage().now() + kFrameMs;
    game_->advanceTo(std::min(next, end));
  }
}

bool Player::waitFor(const std::function<bool()>& ready, std::uint64_t limitMs) {
  const std::uint64_t end = game_->stage().now() + limitMs;
  while (!ready()) {
    if (game_->stage().now() >= end || game_->quitting()) return false;
    advanceBy(kFrameMs);
  }
  return true;
}

void Player::armMidStep(std::uint64_t afterMs, std::function<void()> hook) {
  midAfter_ = afterMs;
  midHook_ = std::move(hook);
}

void Player::settle(int line) {
  Game& g = *game_;
  const std::uint64_t start = g.stage().now();
  const std::uint64_t end = start + kInputBackMs;
  while ((g.waiting() || inputLocked(g) || animating(g.stage().root())) && !g.quitting()) {
    const std::uint64_t now = g.stage().now();
    if (midAfter_ && now >= start + *midAfter_) {
      midAfter_.reset();
      auto hook = std::move(midHook_);
      hook();
      throw Restarted{};
    }
    if (now >= end) {
      if (inputLocked(g))
        throw Failure(Failure::Kind::Fault, line, "input did not come back within 10 s of game time");
      if (trace) trace("still busy after 10 s:" + playingClips(g.stage().root()));
      break;  // something keeps playing; the game takes input again
    }
    std::uint64_t next = g.nextDue();
    if (next <= now) next = now + kFrameMs;
    next = std::min(next, end);
    if (midAfter_) next = std::min(next, std::max(now + 1, start + *midAfter_));
    g.advanceTo(next);
    checkRules(line);
  }
  if (!settledThisStep_) {
    settledThisStep_ = true;
    settleTimes_.try_emplace(line, g.stage().now() - start);
  }
  // The mid-step moment only applies to the action that armed it.
  midAfter_.reset();
  midHook_ = nullptr;
  checkRules(line);
}

// Whether a clip on the display plays towards a frame where its timeline stops: an animation
// with an end. A clip that plays with no stop ahead loops for good and is not waited for.
bool Player::animating(const Clip& clip) {
  for (int i = 0; i < clip.numChildren(); ++i) {
    const Clip& c = *clip.childAt(i);
    if (c.playing() && c.totalFrames() > 1 && c.symbol()) {
      for (int stop : c.symbol()->stops)
        if (stop > c.frame()) return true;
    }
    if (animating(c)) return true;
  }
  return false;
}

// The clips on the display that play, for the trace of a game that does not come to rest.
std::string Player::playingClips(Clip& clip) {
  std::string out;
  for (int i = 0; i < clip.numChildren() && out.size() < 200; ++i) {
    Clip& c = *clip.childAt(i);
    if (c.playing() && c.totalFrames() > 1) out += " '" + describe(*game_, c) + "'";
    out += playingClips(c);
  }
  return out;
}

void Player::awaitInput(int line) {
  if (!inputLocked(*game_)) return;
  if (!waitFor([this] { return !inputLocked(*game_); }, kInputBackMs))
    throw Failure(Failure::Kind::Fault, line, "input did not come back within 10 s of game time");
}

void Player::checkRules(int line) {
  const std::vector<std::string> failures = game_->scriptFailures();
  if (failures.size() > failuresSeen_) {
    const std::string what = failures[failuresSeen_];
    failuresSeen_ = failures.size();
    throw Failure(Failure::Kind::Fault, line, "a script failed: " + what);
  }
  Clip* slots = shown(names::kSlots);
  if (!slots) return;
  std::map<int, std::string> held;
  for (int i = 0; i < slots->numChildren(); ++i) {
    const Clip& s = *slots->childAt(i);
    if (s.name().size() < 2 || s.name()[0] != 'i' || !s.visible()) continue;
    auto [it, fresh] = held.emplace(s.frame(), s.name());
    if (!fresh)
      throw Failure(Failure::Kind::Fault, line,
                    "item " + std::to_string(s.frame()) + " is held twice (slots " + it->second + " and " +
                        s.name() + ")");
  }
}

Clip* Player::shown(std::string_view path) {
  return resolve(*game_, path);
}

void Player::traceAt(const char* what, Point p) {
  if (!trace) return;
  const Clip* hit = game_->stage().clipAt(p);
  Clip* level = game_->levelClip();
  trace(std::string(what) + " at (" + std::to_string(std::lround(p.x)) + ", " +
        std::to_string(std::lround(p.y)) + ") on " + (hit ? "'" + describe(*game_, *hit) + "'" : "nothing") +
        ", " + std::to_string(game_->stage().now()) + " ms" + (level ? ", view " + level->label() : ""));
}

void Player::press(Point p) {
  ++actions_;
  traceAt("press", p);
  game_->feed({DeviceEvent::Kind::Move, p});
  game_->feed({DeviceEvent::Kind::Press, p});
}

void Player::release(Point p) {
  traceAt("release", p);
  game_->feed({DeviceEvent::Kind::Release, p});
}

void Player::moveTo(Point from, Point to) {
  const double distance = std::hypot(to.x - from.x, to.y - from.y);
  const int moves = std::max(4, static_cast<int>(std::ceil(distance / kDragStep)));
  for (int k = 1; k <= moves; ++k) {
    const double t = static_cast<double>(k) / moves;
    game_->feed({DeviceEvent::Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    advanceBy(kFrameMs);
  }
}

void Player::tapAt(Point p) {
  Clip* level = game_->levelClip();
  const std::string before = level ? level->label() : "";
  const Clip* hit = game_->stage().clipAt(p);
  const std::string name = hit && level && hit != level ? hit->name() : "";
  press(p);
  advanceBy(kTapMs);
  release(p);
  // A tap that led to another view at once teaches `go` a link that is not named after its
  // label, whoever tapped it.
  level = game_->levelClip();
  const std::string after = level ? level->label() : "";
  if (!name.empty() && !before.empty() && !after.empty() && before != after && !level->frameOf(name))
    learned_[before][name] = after;
}

void Player::tap(Clip& clip, int line) {
  awaitInput(line);
  const Aimed a = aimAt(*game_, clip);
  if (const Miss* m = std::get_if<Miss>(&a)) throw Failure(Failure::Kind::Miss, line, m->reason);
  tapAt(std::get<Aim>(a).at);
  settle(line);
}

bool Player::holds(const Condition& c, int line) {
  Game& g = *game_;
  if (c.kind == Condition::Kind::Word) {
    if (const auto flag = g.flag(c.word)) return *flag;
    Clip* level = g.levelClip();
    if (level && level->frameOf(c.word)) return level->label() == c.word;
    throw Failure(Failure::Kind::Miss, line, "the level has no flag or label '" + c.word + "'");
  }
  Clip* clip = nullptr;
  if (c.target.point) {
    clip = g.stage().clipAt(*c.target.point);
  } else {
    clip = resolve(g, c.target.path);
  }
  if (!clip) return false;
  switch (c.kind) {
    case Condition::Kind::Frame:
      return clip->frame() == c.frame;
    case Condition::Kind::Label:
      return clip->label() == c.word;
    case Condition::Kind::Rotation:
      return clip->rotation() >= c.low && clip->rotation() <= c.high;
    case Condition::Kind::Word:
      break;
  }
  return false;
}

}  // namespace qv::playtest
