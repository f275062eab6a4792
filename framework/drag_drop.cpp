// Pressing, dragging and releasing inventory items; inner views opening; the drop rules.
#include <algorithm>

#include "framework/inventory.h"
#include "framework/level.h"
#include "framework/puzzles/sockets.h"

namespace qv::fw {
namespace {

bool inState(const Clip& c, const From& accepts) {
  if (accepts.empty()) return true;
  if (!accepts.label.empty()) return c.label() == accepts.label;
  return c.frame() == accepts.frame;
}

std::vector<bool> valuesOf(const std::vector<FlagRef>& flags) {
  std::vector<bool> out;
  for (const FlagRef& f : flags) out.push_back(f->value());
  return out;
}

bool takes(const std::vector<int>& items, int kind) {
  return std::find(items.begin(), items.end(), kind) != items.end();
}

}  // namespace

void Level::showName(int k) {
  Clip* text = findHud("txtObject");
  if (!text) return;
  const int kind = inventory_->kindIn(k);
  const auto& names = settings_.itemNames;
  text->setText(kind >= 0 && kind < static_cast<int>(names.size()) ? names[kind] : "");
}

void Level::downFun(int k) {
  if (pressed_ != 0) return;  // one slot at a time
  if (settings_.nameOnPress) showName(k);
  pressed_ = k;
  Clip& s = inventory_->slot(k);
  inventory_->container().bringToFront(s);
  if (auto inner = viewItems_.find(inventory_->strName(k)); inner != viewItems_.end()) {
    // A view item opens its inner view, and inside an inner view does nothing more.
    if (isInnerLabel(levelClip().label())) return;
    // Opened on the game frame, before the entry's jump: closing it leads to the view the entry
    // was on its way to, never to the game frame, which would run the game entry again.
    const std::string here = levelClip().label();
    lastFrame_ = views_.contains(here) ? here : currentlabel_;
    inventory_->hide(k);
    inventory_->viewedSlot = k;
    innerOpen_ = true;
    goTo(inner->second);
    return;
  }
  s.beginDrag();
  dragging_ = true;
}

// Every release ends the press, wherever it falls: no rule holds outside every target, and the
// item goes back to its slot.
void Level::upFun() {
  if (pressed_ == 0) return;
  const int k = pressed_;
  pressed_ = 0;
  if (settings_.clearNameOnRelease)
    if (Clip* text = findHud("txtObject")) text->setText("");
  Clip& s = inventory_->slot(k);
  if (dragging_ && !locked_ && inventory_->placed(k)) {
    const int kind = inventory_->kindIn(k);
    for (const auto& rule : rules_) {
      const bool held = std::visit([&](const auto& r) { return tryDrop(r, kind, k, s); }, rule);
      if (held) break;  // one item, one use
    }
  }
  if (dragging_) s.endDrag();
  dragging_ = false;
  inventory_->home(k);
}

bool Level::tryDrop(const Drop& rule, int kind, int k, Clip& dragged) {
  if (!takes(rule.items, kind)) return false;
  if (levelClip().label() != rule.view) return false;
  if (rule.hit && rule.hit->value()) return false;
  if (rule.when && !rule.when()) return false;
  // The target's state first: a drop zone may stand only on the frame that accepts the item.
  Clip& target = clip(rule.target.empty() ? rule.onto : rule.target);
  if (!inState(target, rule.accepts)) return false;
  Clip& onto = clip(rule.onto);
  if (!onto.overlaps(dragged)) return false;
  useSlot(k, rule.keepsItem);
  if (rule.hit) rule.hit->set(true);
  const bool locksLast = settings_.dropLocksLast;
  if (rule.locks && !locksLast) enablefalse();
  if (rule.sets) rule.sets->set(true);
  Clip& plays = rule.plays.empty() ? target : clip(rule.plays);
  if (rule.action == DropAction::PlayFrom) playFrom(plays, rule.from);
  if (rule.action == DropAction::JumpAndStop) jumpTo(plays, rule.from);
  dragged.endDrag();
  dragging_ = false;
  if (!rule.keepsItem) inventory_->rearrange();
  if (rule.locks && locksLast) enablefalse();
  if (rule.then) rule.then();
  return true;
}

bool Level::tryDrop(const SocketDrop& rule, int kind, int k, Clip& dragged) {
  if (!takes(rule.items, kind)) return false;
  if (levelClip().label() != rule.view) return false;
  if (rule.when && !rule.when()) return false;
  Clip& box = clip(rule.box);
  if (!inState(box, rule.accepts)) return false;
  puzzles::SocketSet sockets = rule.fits.empty()
                                   ? puzzles::SocketSet::anyOrder(static_cast<int>(rule.hits.size()))
                                   : puzzles::SocketSet(rule.fits);
  sockets.setFilled(valuesOf(rule.hits));
  const auto socket = sockets.socketFor(kind);
  if (!socket || !(rule.onto.empty() ? box : clip(rule.onto)).overlaps(dragged)) return false;
  useSlot(k, false);
  rule.hits[*socket - 1]->set(true);
  if (rule.locksEach && !settings_.dropLocksLast) enablefalse();
  Clip& filled = box.at(rule.socket + std::to_string(*socket + rule.firstSocket - 1));
  if (rule.stillSockets)
    filled.setVisible(true);
  else
    filled.playFrom(2);
  dragged.endDrag();
  dragging_ = false;
  const bool fills = sockets.place(*socket) && sockets.full();
  if (fills)
    for (int used : rule.usesUp)
      if (const int slot = inventory_->slotOf(used)) useSlot(slot, false);
  inventory_->rearrange();
  if (rule.locksEach && settings_.dropLocksLast) enablefalse();
  if (fills) {
    if (rule.full) rule.full->set(true);
    if (rule.locksWhenFull) enablefalse();
    if (rule.opens.empty()) return true;  // the sockets' own scripts open the box
    // Input stays locked while the box opens (the filled socket's own end may have lifted it),
    // unless the set frees it as the box starts to open. The box is the one of the view that
    // took the drop: a view left meanwhile holds the opening back, so a copy elsewhere (shown
    // open already) is never sent back to its opening.
    auto opening = [this, path = rule.box, opens = rule.opens, frees = rule.freesInputWhenOpening,
                    locks = rule.locksWhenFull, action = rule.opening, sound = rule.opensSound] {
      if (!sound.empty()) playsound(sound);
      if (frees)
        enabletrue();
      else if (locks)
        enablefalse();
      if (action == DropAction::JumpAndStop)
        jumpTo(clip(path), opens);
      else
        playFrom(clip(path), opens);
    };
    if (rule.opensAfterLast)
      afterPlayed(filled, opening);
    else if (rule.delayMs == 0)
      opening();  // within the release: the box stands open when it returns
    else
      after(rule.delayMs, opening, Hold::View);
  }
  return true;
}

// The socket's own end script stays its own: the set watches the socket reach its last frame. A
// socket taken off the screen with its view takes the watch with it.
void Level::afterPlayed(Clip& c, std::function<void()> step) {
  constexpr const char* kKey = "qv.played";
  c.off(ClipEvent::Tick, kKey);
  c.on(ClipEvent::Tick, kKey,
       guard([w = std::weak_ptr<Clip>(c.self()), step = std::move(step)](const Event&) {
         auto played = w.lock();
         if (!played || played->frame() < played->totalFrames()) return;
         played->off(ClipEvent::Tick, kKey);
         step();
       }));
}

void Level::useSlot(int k, bool keepsItem) {
  inventory_->hide(k);
  if (!keepsItem) inventory_->unplace(k);
}

}  // namespace qv::fw
