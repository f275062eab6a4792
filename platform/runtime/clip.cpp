// A clip's identity and its children: the display list that the timeline and scripts share.
#include <algorithm>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/stage.h"

namespace qv {

using detail::Access;

Clip::Clip() : state_(std::make_unique<State>()) {}

Clip::~Clip() {
  // Children that someone else still holds stay valid, only parentless.
  for (const ClipPtr& child : state_->children) {
    child->state_->parent = nullptr;
    child->state_->placement = -1;
  }
}

ClipPtr detail::Access::newClip() {
  return ClipPtr(new Clip());
}

ClipPtr Clip::make(const Library& library, const std::string& symbol, const PackageFiles* files) {
  const Symbol* found = library.find(symbol);
  if (!found) throw ScriptError("the package has no symbol '" + symbol + "'");
  ClipPtr clip = detail::build(library, *found, files, 0);
  detail::Scope scope;
  detail::arrive(*clip);  // nothing is bound yet: this only settles the first arrivals
  return clip;
}

ClipPtr Clip::makeEmpty(std::string name) {
  ClipPtr clip = Access::newClip();
  clip->state_->name = std::move(name);
  return clip;
}

const std::string& Clip::name() const {
  return state_->name;
}
void Clip::setName(std::string name) {
  state_->name = std::move(name);
}
const Symbol* Clip::symbol() const {
  return state_->symbol;
}
const Library* Clip::library() const {
  return state_->library;
}
const PackageFiles* Clip::files() const {
  return state_->files;
}
Clip* Clip::parent() const {
  return state_->parent;
}

Stage* Clip::stage() const {
  const Clip* top = this;
  while (top->state_->parent) top = top->state_->parent;
  return top->state_->rootOf;
}

// --- children

int Clip::numChildren() const {
  return static_cast<int>(state_->children.size());
}

Clip* Clip::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return state_->children[static_cast<std::size_t>(index)].get();
}

int Clip::indexOf(const Clip* child) const {
  const auto& kids = state_->children;
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == child) return static_cast<int>(i);
  return -1;
}

Clip* Clip::child(std::string_view name) const {
  const auto& kids = state_->children;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if ((*it)->state_->name == name) return it->get();
  return nullptr;
}

Clip& Clip::at(std::string_view path) const {
  const Clip* here = this;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    Clip* next = here->child(step);
    if (!next) {
      throw ScriptError("no child '" + std::string(step) + "' on the way to '" + std::string(path) +
                        "' under '" + name() + "'");
    }
    if (dot == std::string_view::npos) return *next;
    here = next;
    start = dot + 1;
  }
}

void detail::detachChild(Clip& parent, std::size_t index) {
  detail::ClipState& ps = Access::of(parent);
  ClipPtr child = ps.children[index];
  detail::ClipState& cs = Access::of(*child);
  if (cs.placement >= 0) {
    ps.slots[static_cast<std::size_t>(cs.placement)] = {Slot::State::Gone, nullptr};
    cs.placement = -1;
  }
  cs.parent = nullptr;
  ps.children.erase(ps.children.begin() + static_cast<std::ptrdiff_t>(index));
  markChanged(parent);
}

Clip& Clip::addChild(ClipPtr child) {
  return insertChild(std::move(child), numChildren());
}

Clip& Clip::insertChild(ClipPtr child, int index) {
  if (!child) throw ScriptError("no clip to add to '" + name() + "'");
  for (const Clip* up = this; up; up = up->state_->parent)
    if (up == child.get()) throw ScriptError("'" + child->name() + "' cannot hold itself");
  Clip& added = *child;
  if (added.state_->parent == this) {
    moveChild(added, index);
    return added;
  }
  const bool wasOnDisplay = added.onDisplay();
  if (Clip* old = added.state_->parent)
    detail::detachChild(*old, static_cast<std::size_t>(old->indexOf(&added)));
  auto& kids = state_->children;
  const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, numChildren()));
  kids.insert(kids.begin() + at, child);
  added.state_->parent = this;
  detail::markChanged(*this);
  if (wasOnDisplay && !onDisplay()) {
    std::vector<ClipPtr> left{std::move(child)};
    detail::sendLeaving(left, true, false);
  }
  return added;
}

ClipPtr Clip::removeChild(Clip& child) {
  const int index = indexOf(&child);
  if (index < 0) return nullptr;
  ClipPtr kept = state_->children[static_cast<std::size_t>(index)];
  const bool wasOnDisplay = onDisplay();
  detail::detachChild(*this, static_cast<std::size_t>(index));
  std::vector<ClipPtr> left{kept};
  detail::sendLeaving(left, wasOnDisplay, false);
  return kept;
}

void Clip::moveChild(Clip& child, int index) {
  const int from = indexOf(&child);
  if (from < 0) return;
  auto& kids = state_->children;
  const int to = std::clamp(index, 0, numChildren() - 1);
  if (from == to) return;
  ClipPtr moving = kids[static_cast<std::size_t>(from)];
  kids.erase(kids.begin() + from);
  kids.insert(kids.begin() + to, std::move(moving));
  detail::markChanged(*this);
}

void Clip::bringToFront(Clip& child) {
  moveChild(child, numChildren() - 1);
}

namespace {

void collectSubtree(const ClipPtr& clip, std::vector<ClipPtr>& out) {
  out.push_back(clip);
  for (const ClipPtr& child : Access::of(*clip).children) collectSubtree(child, out);
}

}  // namespace

void detail::sendLeaving(std::vector<ClipPtr>& left, bool wereOnDisplay, bool fromTimeline) {
  if (left.empty() || (!wereOnDisplay && !fromTimeline)) return;
  Scope scope;
  std::vector<ClipPtr> all;
  for (const ClipPtr& clip : left) collectSubtree(clip, all);
  if (wereOnDisplay) {
    for (const ClipPtr& clip : all) {
      if (!hasReaction(*clip, ClipEvent::Removed)) continue;
      dispatch(*clip, Event{ClipEvent::Removed, clip.get(), clip.get(), {}});
    }
  }
  if (fromTimeline) {
    // No placement ever brings a dropped instance back, so what it was bound to can go: a
    // script that held its own clip would otherwise keep it alive for good.
    for (const ClipPtr& clip : all) {
      detail::ClipState& st = Access::of(*clip);
      st.scripts.clear();
      st.reactions.clear();
    }
  }
}

}  // namespace qv
