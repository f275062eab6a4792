// Each kind of step, as pointer input.
#include <algorithm>
#include <set>

#include "tools/playtest/links.h"
#include "tools/playtest/player.h"
#include "tools/playtest/screen_names.h"

namespace qv::playtest {
namespace {

constexpr std::uint64_t kHoldLimitMs = 30'000;  // the longest `hold ... until`
constexpr int kScrollTries = 11;                // points along the scroll bar's track
constexpr int kMostHops = 40;                   // the longest way `go` walks

[[noreturn]] void miss(int line, const std::string& why) {
  throw Failure(Failure::Kind::Miss, line, why);
}

Aim need(const Aimed& a, int line) {
  if (const Miss* m = std::get_if<Miss>(&a)) miss(line, m->reason);
  return std::get<Aim>(a);
}

std::string kindList(const std::vector<int>& kinds) {
  std::string out;
  for (int k : kinds) out += (out.empty() ? "" : "|") + std::to_string(k);
  return out;
}

}  // namespace

void Player::perform(const Step& s) {
  stepLine_ = s.line;
  settledThisStep_ = false;
  using K = Step::Kind;
  switch (s.kind) {
    case K::Go:
      goTo(s.label, s.line);
      break;
    case K::Tap: {
      awaitInput(s.line);
      const Aim a = need(aim(*game_, s.target), s.line);
      tapAt(a.at);
      settle(s.line);
      break;
    }
    case K::Turn:
      turn(s);
      break;
    case K::Use:
      use(s);
      break;
    case K::Open:
      open(s);
      break;
    case K::Drag:
      drag(s);
      break;
    case K::HoldFor:
    case K::HoldUntil:
      hold(s);
      break;
    case K::Wait:
      settle(s.line);
      break;
    case K::WaitFor:
      advanceBy(s.ms);
      checkRules(s.line);
      break;
    case K::Expect:
      settle(s.line);
      if (!holds(s.condition, s.line)) miss(s.line, "expected " + s.condition.text + ", which does not hold");
      break;
    case K::Background:
      background(s.line);
      break;
    case K::Restart:
      restart(s.line);
      break;
  }
  checkRules(s.line);
  if (afterStep) afterStep(s);
}

void Player::turn(const Step& s) {
  Clip* clip = s.target.point ? nullptr : resolve(*game_, s.target.path);
  if (!clip) miss(s.line, "no clip '" + s.target.text + "' on the screen");
  if (s.frame > clip->totalFrames())
    miss(s.line, "'" + s.target.text + "' has " + std::to_string(clip->totalFrames()) + " frames, not " +
                     std::to_string(s.frame));
  std::weak_ptr<Clip> kept = clip->self();
  for (int taps = 0; clip->frame() != s.frame; ++taps) {
    if (taps >= clip->totalFrames())
      miss(s.line, "'" + s.target.text + "' still shows frame " + std::to_string(clip->frame()) + " after " +
                       std::to_string(taps) + " taps");
    tap(*clip, s.line);
    // A tap may rebuild the view; the path is looked up again.
    if (kept.expired()) {
      clip = resolve(*game_, s.target.path);
      if (!clip) miss(s.line, "'" + s.target.text + "' went away while it was turned");
      kept = clip->self();
    }
  }
}

Clip& Player::container(int line) {
  Clip* c = shown(names::kSlots);
  if (!c) miss(line, std::string("there is no inventory bar (") + names::kSlots + ") on the screen");
  return *c;
}

Clip& Player::slotHolding(const std::vector<int>& kinds, int line) {
  Clip& bar = container(line);
  for (int kind : kinds) {
    for (int k = 1;; ++k) {
      Clip* slot = bar.child("i" + std::to_string(k));
      if (!slot) break;
      if (slot->visible() && slot->frame() == kind) return *slot;
    }
  }
  miss(line, "no slot holds item " + kindList(kinds));
}

// Presses along the scroll bar's track until the slot can be tapped.
void Player::bringIntoView(Clip& slot, int line) {
  if (tappable(*game_, slot)) return;
  Clip* track = shown(std::string(names::kScrollBar) + "." + names::kScrollTrack);
  if (track && track->visible()) {
    const Rect b = track->bounds(nullptr);
    const bool down = b.h > b.w;
    for (int k = 0; k < kScrollTries && !tappable(*game_, slot); ++k) {
      const double t = static_cast<double>(k) / (kScrollTries - 1);
      const Point p = down ? Point{b.x + b.w / 2, b.y + b.h * t} : Point{b.x + b.w * t, b.y + b.h / 2};
      const Clip* hit = game_->stage().clipAt(p);
      if (!hit || (hit != track && hit->parent() != track->parent())) continue;
      tapAt(p);
      settle(line);
    }
  }
  need(aimAt(*game_, slot), line);
}

void Player::use(const Step& s) {
  awaitInput(s.line);
  Clip& slot = slotHolding(s.kinds, s.line);
  std::weak_ptr<Clip> kept = slot.self();
  bringIntoView(slot, s.line);
  if (kept.expired()) miss(s.line, "the slot of item " + kindList(s.kinds) + " went away");
  Clip* target = s.target.point ? nullptr : resolve(*game_, s.target.path);
  Point to;
  if (s.target.point) {
    to = need(aim(*game_, s.target, Check::Place), s.line).at;
  } else {
    if (!target) miss(s.line, "no clip '" + s.target.text + "' on the screen");
    to = need(aimAt(*game_, *target, Check::Drop), s.line).at;
  }
  const Point from = need(aimAt(*game_, slot), s.line).at;
  press(from);
  moveTo(from, to);
  release(to);
  settle(s.line);
}

void Player::open(const Step& s) {
  awaitInput(s.line);
  Clip& slot = slotHolding(s.kinds, s.line);
  bringIntoView(slot, s.line);
  tap(slot, s.line);
}

void Player::drag(const Step& s) {
  awaitInput(s.line);
  const Point from = need(aim(*game_, s.target), s.line).at;
  const Point to = need(aim(*game_, s.to, Check::Place), s.line).at;
  press(from);
  moveTo(from, to);
  release(to);
  settle(s.line);
}

void Player::hold(const Step& s) {
  awaitInput(s.line);
  const Point at = need(aim(*game_, s.target), s.line).at;
  press(at);
  if (s.kind == Step::Kind::HoldFor) {
    advanceBy(s.ms);
  } else {
    const bool came = waitFor([&] { return holds(s.condition, s.line); }, kHoldLimitMs);
    if (!came) {
      release(at);
      miss(s.line, s.condition.text + " did not come true while holding for 30 s");
    }
  }
  release(at);
  settle(s.line);
}

// Why the links that the timeline places on this view cannot be tapped, for the message.
std::string Player::whyNot(const std::string& here, const LinkGraph& graph) {
  std::string out;
  const auto edges = graph.find(here);
  if (edges == graph.end()) return out;
  for (const std::string& name : edges->second) {
    Clip* c = game_->levelClip()->child(name);
    if (!c) continue;
    const Aimed a = aimAt(*game_, *c);
    if (const Miss* m = std::get_if<Miss>(&a)) out += (out.empty() ? " (" : "; ") + m->reason;
  }
  return out.empty() ? out : out + ")";
}

void Player::goTo(const std::string& label, int line) {
  Clip* level = game_->levelClip();
  if (!level) miss(line, "no level is on the screen");
  if (!level->frameOf(label)) miss(line, "the level has no label '" + label + "'");
  LinkGraph graph = linkGraph(*game_, *level);
  for (const auto& [from, links] : learned_)
    for (const auto& [name, to] : links) graph[from].insert(to);
  std::set<std::pair<std::string, std::string>> blocked;
  std::map<std::string, int> visits;
  for (int hops = 0; game_->levelClip() && game_->levelClip()->label() != label; ++hops) {
    awaitInput(line);
    level = game_->levelClip();
    const std::string here = level->label();
    if (hops >= kMostHops || ++visits[here] > 3) miss(line, "no way to '" + label + "' from '" + here + "'");
    std::vector<Link> links = linksShown(*game_, *level);
    if (auto known = learned_.find(here); known != learned_.end())
      for (const auto& [name, to] : known->second)
        if (Clip* c = resolve(*game_, name); c && c->onDisplay() && tappable(*game_, *c))
          links.push_back({c, to});
    std::set<std::string> first;
    for (const Link& l : links)
      if (!l.to.empty()) first.insert(l.to);
    const std::optional<std::string> hop = firstHop(graph, here, first, label, blocked);
    const Link* chosen = nullptr;
    for (const Link& l : links) {
      if (hop ? l.to == *hop : (l.to.empty() && !blocked.contains({here, ""}))) {
        chosen = &l;
        break;
      }
    }
    if (!chosen)
      miss(line,
           "no way to '" + label + "' from '" + here + "' through the links on screen" + whyNot(here, graph));
    tap(*chosen->clip, line);
    if (game_->levelClip() && game_->levelClip()->label() == here) blocked.insert({here, chosen->to});
  }
  if (!game_->levelClip()) miss(line, "the level left the screen on the way to '" + label + "'");
}

}  // namespace qv::playtest
