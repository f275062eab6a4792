// Frames, jumps and the children that each frame places; frame scripts and when they run.
#include <algorithm>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/stage.h"

namespace qv {

using detail::Access;
using detail::Owed;
using detail::Slot;

namespace {

// Deeper than any real package: a symbol that places itself stops growing here.
constexpr int kMaxNesting = 48;

bool stopsAt(const Symbol* symbol, int frame) {
  return symbol && std::find(symbol->stops.begin(), symbol->stops.end(), frame) != symbol->stops.end();
}

bool spans(const Placement& p, int frame) {
  return frame >= 1 && p.from <= frame && frame <= p.to;
}

Pose poseAt(const Placement& placement, int frame) {
  const auto& keys = placement.keys;
  if (keys.empty()) return {};
  std::size_t k = 0;
  while (k + 1 < keys.size() && keys[k + 1].frame <= frame) ++k;
  if (k + 1 == keys.size() || frame <= keys[k].frame) return keys[k].pose;
  const Pose& a = keys[k].pose;
  const Pose& b = keys[k + 1].pose;
  const double t = double(frame - keys[k].frame) / double(keys[k + 1].frame - keys[k].frame);
  auto mix = [t](double u, double v) { return u + (v - u) * t; };
  return {mix(a.x, b.x),
          mix(a.y, b.y),
          mix(a.scaleX, b.scaleX),
          mix(a.scaleY, b.scaleY),
          mix(a.rotation, b.rotation),
          mix(a.alpha, b.alpha),
          a.visible};
}

std::size_t positionOf(const std::vector<ClipPtr>& kids, const Clip* child, std::size_t from) {
  for (std::size_t i = from; i < kids.size(); ++i)
    if (kids[i].get() == child) return i;
  for (std::size_t i = 0; i < from && i < kids.size(); ++i)
    if (kids[i].get() == child) return i;
  return kids.size();
}

ClipPtr instantiate(const detail::ClipState& parent, const Placement& placement, int nesting) {
  const Symbol* symbol = parent.library ? parent.library->find(placement.symbol) : nullptr;
  ClipPtr child = symbol ? detail::build(*parent.library, *symbol, parent.files, nesting) : Access::newClip();
  detail::ClipState& cs = Access::of(*child);
  cs.name = placement.name;
  cs.library = parent.library;
  cs.files = parent.files;
  return child;
}

// Drops the instances whose placement does not reach `to`, builds those that start, and poses
// the ones that stay, which keep their depth order among the timeline's children.
void updateChildren(Clip& clip, int nesting, int from, int to, std::vector<ClipPtr>& dropped) {
  detail::ClipState& st = Access::of(clip);
  if (!st.symbol) return;
  const auto& placements = st.symbol->children;
  bool changed = false;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    Slot& slot = st.slots[i];
    const bool stays = spans(placements[i], from) && spans(placements[i], to);
    if (stays) continue;
    if (slot.state == Slot::State::Live) {
      const std::size_t at = positionOf(st.children, slot.instance, 0);
      ClipPtr gone = st.children[at];
      detail::ClipState& gs = Access::of(*gone);
      gs.parent = nullptr;
      gs.placement = -1;
      st.children.erase(st.children.begin() + static_cast<std::ptrdiff_t>(at));
      dropped.push_back(std::move(gone));
      changed = true;
    }
    slot = {};
  }
  std::size_t cursor = 0;  // where the next new instance goes: above the last one placed
  for (std::size_t i = 0; i < placements.size(); ++i) {
    Slot& slot = st.slots[i];
    const Placement& placement = placements[i];
    if (slot.state == Slot::State::Live) {
      cursor = positionOf(st.children, slot.instance, cursor) + 1;
      if (placement.keys.size() > 1) detail::applyTimelinePose(*slot.instance, poseAt(placement, to));
    } else if (slot.state == Slot::State::None && spans(placement, to) && nesting < kMaxNesting) {
      ClipPtr child = instantiate(st, placement, nesting + 1);
      detail::ClipState& cs = Access::of(*child);
      cs.pose = poseAt(placement, to);
      cs.pose.rotation = detail::normalizeDegrees(cs.pose.rotation);
      cs.pose.alpha = std::clamp(cs.pose.alpha, 0.0, 1.0);
      cs.placement = static_cast<int>(i);
      cs.parent = &clip;
      slot = {Slot::State::Live, child.get()};
      cursor = std::min(cursor, st.children.size());
      st.children.insert(st.children.begin() + static_cast<std::ptrdiff_t>(cursor), std::move(child));
      ++cursor;
      changed = true;
    }
  }
  if (changed) detail::markChanged(clip);
}

int nestingOf(const Clip& clip) {
  int n = 0;
  for (const Clip* up = clip.parent(); up; up = up->parent()) ++n;
  return n;
}

std::shared_ptr<Script> scriptAt(const detail::ClipState& st, int index) {
  for (const auto& [at, script] : st.scripts)
    if (at == index) return script;
  return nullptr;
}

// Moves the clip and runs what the arrival owes, unless it stands there already.
void goTo(Clip& clip, int frame, bool play) {
  detail::ClipState& st = Access::of(clip);
  frame = std::clamp(frame, 1, clip.totalFrames());
  if (frame == st.frame) {
    st.playing = play;
    return;
  }
  ClipPtr keep = clip.self();
  detail::Scope scope;
  const bool wasOnDisplay = clip.onDisplay();
  st.playing = play;
  std::vector<ClipPtr> dropped;
  detail::tickFrame(clip, frame, dropped);
  detail::sendLeaving(dropped, wasOnDisplay, true);
  detail::arrive(clip);
}

}  // namespace

ClipPtr detail::build(const Library& library, const Symbol& symbol, const PackageFiles* files, int nesting) {
  ClipPtr clip = Access::newClip();
  detail::ClipState& st = Access::of(*clip);
  st.symbol = &symbol;
  st.library = &library;
  st.files = files;
  st.slots.resize(symbol.children.size());
  st.takesInput = symbol.takesInput;
  st.passesInput = symbol.passesInput;
  if (symbol.text) st.text = symbol.text->text;
  st.playing = !stopsAt(&symbol, 1);
  st.owed = Owed::Pending;
  std::vector<ClipPtr> none;
  updateChildren(*clip, nesting, 0, 1, none);
  return clip;
}

void detail::tickFrame(Clip& clip, int frame, std::vector<ClipPtr>& dropped) {
  detail::ClipState& st = Access::of(clip);
  const int from = st.frame;
  st.frame = frame;
  ++st.arrival;
  st.owed = Owed::Pending;
  if (stopsAt(st.symbol, frame)) st.playing = false;
  updateChildren(clip, nestingOf(clip), from, frame, dropped);
}

void detail::arrive(Clip& clip) {
  detail::ClipState& st = Access::of(clip);
  if (st.owed != Owed::Pending) return;
  ClipPtr keep = clip.self();
  if (std::shared_ptr<Script> script = scriptAt(st, st.frame - 1)) {
    st.owed = Owed::Done;
    const int frame = st.frame;
    guard(
        &clip, [&] { return "script of '" + clip.name() + "' at frame " + std::to_string(frame); },
        [&] { (*script)(); });
  } else {
    st.owed = Owed::Open;
  }
  std::vector<ClipPtr> fresh;
  for (const ClipPtr& child : st.children)
    if (Access::of(*child).owed == Owed::Pending) fresh.push_back(child);
  for (const ClipPtr& child : fresh) arrive(*child);
}

int detail::nextPlayedFrame(const Clip& clip) {
  const detail::ClipState& st = Access::of(clip);
  const int total = clip.totalFrames();
  if (!st.playing || total <= 1) return 0;
  return st.frame >= total ? 1 : st.frame + 1;
}

bool detail::animates(const Clip& clip) {
  return nextPlayedFrame(clip) != 0;
}

// --- the public timeline

int Clip::frame() const {
  return state_->frame;
}
int Clip::totalFrames() const {
  return state_->symbol ? std::max(1, state_->symbol->frames) : 1;
}
bool Clip::playing() const {
  return state_->playing;
}

const std::vector<std::pair<std::string, int>>& Clip::labels() const {
  static const std::vector<std::pair<std::string, int>> none;
  return state_->symbol ? state_->symbol->labels : none;
}

std::string Clip::label() const {
  const std::pair<std::string, int>* best = nullptr;
  for (const auto& entry : labels())
    if (entry.second <= state_->frame && (!best || entry.second > best->second)) best = &entry;
  return best ? best->first : std::string();
}

std::string Clip::frameLabel() const {
  for (const auto& [name, at] : labels())
    if (at == state_->frame) return name;
  return {};
}

std::optional<int> Clip::frameOf(std::string_view label) const {
  for (const auto& [name, at] : labels())
    if (name == label) return at;
  return std::nullopt;
}

void Clip::play() {
  state_->playing = true;
}
void Clip::stop() {
  state_->playing = false;
}
void Clip::jumpTo(int frame) {
  goTo(*this, frame, false);
}
void Clip::playFrom(int frame) {
  goTo(*this, frame, true);
}

void Clip::jumpTo(std::string_view label) {
  if (std::optional<int> at = frameOf(label)) goTo(*this, *at, false);
}

void Clip::playFrom(std::string_view label) {
  if (std::optional<int> at = frameOf(label)) goTo(*this, *at, true);
}

void Clip::stepForward() {
  goTo(*this, std::min(frame() + 1, totalFrames()), false);
}
void Clip::stepBackward() {
  goTo(*this, std::max(frame() - 1, 1), false);
}

void Clip::setFrameScript(int frameIndex, Script script) {
  if (frameIndex < 0 || frameIndex >= totalFrames()) return;  // no such frame: it could never run
  auto& scripts = state_->scripts;
  auto it =
      std::find_if(scripts.begin(), scripts.end(), [&](const auto& s) { return s.first == frameIndex; });
  if (!script) {
    if (it != scripts.end()) scripts.erase(it);
    return;
  }
  auto shared = std::make_shared<Script>(std::move(script));
  if (it != scripts.end())
    it->second = std::move(shared);
  else
    scripts.emplace_back(frameIndex, std::move(shared));
  // Bound to the frame it stands on, after its arrival ran no script: it owes that arrival one run.
  if (frameIndex == state_->frame - 1 && state_->owed == Owed::Open) {
    state_->owed = Owed::Done;
    detail::oweRun(*this);
  }
}

}  // namespace qv
