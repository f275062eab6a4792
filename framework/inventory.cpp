#include "framework/inventory.h"

#include <algorithm>
#include <set>

#include "framework/level.h"
#include "platform/runtime/stage.h"

namespace qv::fw {
namespace {

std::string itemName(int kind) {
  return "i" + std::to_string(kind);
}
constexpr std::uint64_t kFlightLegMs = 800;
constexpr std::uint64_t kPopInMs = 200;
constexpr Point kMiddle{400, 250};
constexpr double kMiddleScale = 5;
constexpr double kSlotScale = 0.5;

}  // namespace

Clip& Inventory::container() const {
  auto bar = container_.lock();
  if (!bar) throw ScriptError("the inventory bar is not set up");
  return *bar;  // the display holds it while it is shown
}

Clip& Inventory::slot(int k) const {
  return container().at(itemName(k));
}

int Inventory::kindIn(int k) const {
  return slot(k).frame();
}

void Inventory::hideinventary(bool newGame) {
  container_ = level_.hud("mcContent.mcContainer").self();
  const int n = level_.settings().slots;
  placed_.assign(n + 1, false);
  strName_.assign(n + 1, "");
  home_.assign(n + 1, Point{});
  viewedSlot = 0;
  std::set<int> restored;
  const auto& names = level_.settings().itemNames;
  for (int k = 1; k <= n; ++k) {
    Clip& s = slot(k);
    std::optional<SlotEntry> entry;
    if (newGame) {
      level_.record().setSlot(k, std::nullopt);
    } else {
      entry = level_.record().slot(k);
    }
    // A kind the bar cannot show, a name that is not the kind's, or a kind already restored:
    // the slot stays empty.
    const bool usable = entry && entry->kind >= 1 && entry->kind <= s.totalFrames() &&
                        (names.size() <= 1 || entry->kind < static_cast<int>(names.size())) &&
                        entry->strName == itemName(entry->kind) && !restored.contains(entry->kind);
    if (usable) {
      restored.insert(entry->kind);
      if (auto taken = level_.takenFlags_.find(entry->kind); taken != level_.takenFlags_.end())
        taken->second->set(true);  // the item in the bar was taken, whatever its flag says
      placed_[k] = true;
      s.jumpTo(entry->kind);
      s.setVisible(true);
      strName_[k] = entry->strName;
    } else {
      s.jumpTo(1);
      s.setVisible(false);
    }
    s.setScaleX(1);
    s.setScaleY(1);
    home_[k] = Point{s.x(), s.y()};
  }
}

void Inventory::putStartingItem(int k, int kind) {
  if (!valid(k)) throw ScriptError("no inventory slot " + std::to_string(k));
  // The kind may already be restored elsewhere; one of each kind in the bar.
  for (int other = 1; other <= count(); ++other)
    if (other != k && placed_[other] && kindIn(other) == kind) return;
  // A save that put another item in its slot keeps that item: the starting one takes the first
  // free slot instead (none free: the bar is full of what the save holds).
  if (placed_[k] && kindIn(k) != kind) k = checkEmpyplace();
  if (k == 0) return;
  placed_[k] = true;
  Clip& s = slot(k);
  s.jumpTo(kind);
  s.setVisible(true);
  strName_[k] = itemName(kind);
}

int Inventory::checkEmpyplace() const {
  for (int k = 1; k <= count(); ++k)
    if (!placed_[k]) return k;
  return 0;
}

int Inventory::slotOf(int kind) const {
  for (int k = 1; k <= count(); ++k)
    if (placed_[k] && kindIn(k) == kind) return k;
  return 0;
}

bool Inventory::holds(int kind) const {
  return slotOf(kind) != 0;
}

void Inventory::hide(int k) {
  slot(k).setVisible(false);
}
void Inventory::show(int k) {
  slot(k).setVisible(true);
}
void Inventory::unplace(int k) {
  if (valid(k)) placed_[k] = false;
}

void Inventory::home(int k) {
  if (!valid(k)) return;
  slot(k).moveTo(home_[k]);
}

void Inventory::visiblefalse(int kind) {
  const int k = slotOf(kind);
  if (k == 0) return;
  hide(k);
  placed_[k] = false;
  rearrange();
}

void Inventory::visibletrue(int kind) {
  const int k = slotOf(kind);
  if (k == 0) return;
  show(k);
  rearrange();
}

// Every placed slot moves down, in order, onto the lowest empty one, so that no gap is left
// however many items left the bar at once. With one gap this moves each item above it down by one.
void Inventory::rearrange() {
  int to = 1;
  for (int from = 1; from <= count(); ++from) {
    if (!placed_[from]) continue;
    if (from != to) moveDown(from, to);
    ++to;
  }
  restore();
}

void Inventory::moveDown(int from, int to) {
  Clip& dst = slot(to);
  Clip& src = slot(from);
  dst.jumpTo(src.frame());
  strName_[to] = strName_[from];
  dst.setVisible(src.visible());
  if (viewedSlot == from) viewedSlot = to;  // the viewed item moves with its hidden state
  src.setVisible(false);
  placed_[from] = false;
  placed_[to] = true;
}

void Inventory::restore() {
  for (int k = 1; k <= count(); ++k) {
    if (placed_[k])
      level_.record().setSlot(k, SlotEntry{kindIn(k), strName_[k]});
    else
      level_.record().setSlot(k, std::nullopt);
  }
}

int Inventory::freeSlots() const {
  int free = 0;
  for (int k = 1; k <= count(); ++k) free += placed_[k] ? 0 : 1;
  return free - static_cast<int>(waiting_.size()) - (flying_ ? 1 : 0);
}

bool Inventory::clickFunction(int kind, Flag& flag, Point from) {
  if (!onScreen()) return false;
  auto onItsWay = [&](const Flight& f) { return f.kind == kind || f.flag == &flag; };
  if (flag || holds(kind) || std::any_of(waiting_.begin(), waiting_.end(), onItsWay) || freeSlots() <= 0)
    return false;
  if (flying_ && current_.kind == kind) return false;
  Flight flight{kind, &flag, from, level_.levelVisit_};
  if (flying_) {
    waiting_.push_back(flight);
    return true;
  }
  startFlight(flight);
  return true;
}

// The flying item, put back where it was found if an earlier flight took it off.
Clip& Inventory::flyer() {
  if (Clip* named = level_.findHud("_tween")) {
    flyer_ = named->self();
    flyerParent_ = named->parent() ? named->parent()->self() : nullptr;
  }
  if (!flyer_) throw ScriptError("the level clip has no _tween");
  if (!flyer_->parent()) {
    ClipPtr home = flyerParent_.lock();
    (home ? *home : level_.levelClip()).addChild(flyer_);
  }
  return *flyer_;
}

void Inventory::startFlight(const Flight& flight) {
  flying_ = true;
  current_ = flight;
  level_.enablefalse();
  Clip& f = flyer();
  f.jumpTo(flight.kind);
  f.moveTo(f.parent() ? f.parent()->stageToLocal(flight.from) : flight.from);
  f.setScaleX(1);
  f.setScaleY(1);
  f.setVisible(true);
  if (f.parent()) f.parent()->bringToFront(f);
  Stage& stage = level_.devices_.stage;
  stage.tween(f, TweenProperty::X, kMiddle.x, kFlightLegMs, kDefaultEase,
              [this, flight] { toMiddle(flight); });
  stage.tween(f, TweenProperty::Y, kMiddle.y, kFlightLegMs);
  stage.tween(f, TweenProperty::ScaleX, kMiddleScale, kFlightLegMs);
  stage.tween(f, TweenProperty::ScaleY, kMiddleScale, kFlightLegMs);
}

// The document's `tweenOncompleteFunction`: the target slot is chosen only now.
void Inventory::toMiddle(const Flight& flight) {
  Clip& f = flyer();
  f.jumpTo(flight.kind);
  if (f.parent()) f.parent()->bringToFront(f);
  const int k = checkEmpyplace();
  if (k == 0) {  // cannot happen while pickups count the free slots; give the lock back calmly
    if (f.parent()) f.parent()->removeChild(f);
    flying_ = false;
    level_.enabletrue();
    return;
  }
  const Point target = container().localToStage(home_[k]);
  Stage& stage = level_.devices_.stage;
  stage.tween(f, TweenProperty::X, target.x, kFlightLegMs, kDefaultEase,
              [this, flight, k] { land(flight, k); });
  stage.tween(f, TweenProperty::Y, target.y, kFlightLegMs);
  stage.tween(f, TweenProperty::ScaleX, kSlotScale, kFlightLegMs);
  stage.tween(f, TweenProperty::ScaleY, kSlotScale, kFlightLegMs);
}

// The document's `OncompleteFunction`.
void Inventory::land(const Flight& flight, int k) {
  placed_[k] = true;
  slot(k).setVisible(true);
  slot(k).jumpTo(flight.kind);
  strName_[k] = itemName(flight.kind);
  // The slot was chosen halfway; a drop since then may have emptied one below it. The bar closes
  // up again, the landed item with it, so that no hole is left under it.
  if (const int empty = checkEmpyplace(); empty != 0 && empty < k) {
    rearrange();
    k = slotOf(flight.kind);
  }
  Clip& s = slot(k);
  s.setScaleX(0);
  s.setScaleY(0);
  Stage& stage = level_.devices_.stage;
  stage.tween(s, TweenProperty::ScaleX, 1, kPopInMs, kDefaultEase, [this, flight] { popInEnd(flight); });
  stage.tween(s, TweenProperty::ScaleY, 1, kPopInMs);
  level_.record().setSlot(k, SlotEntry{flight.kind, itemName(flight.kind)});
  // The item flag's field, the level's end-of-flight hook, then its record key: a hook that
  // writes the record lands its own keys before the item's.
  flight.flag->setField(true);
  if (flight.visit == level_.levelVisit_) level_.onPickupFlagSet(flight.kind, *flight.flag);
  level_.record().setFlag(flight.flag->name(), true);
  if (flyer_ && flyer_->parent()) flyer_->parent()->removeChild(*flyer_);
  level_.record().markSaved();
  flying_ = false;
  if (flight.visit == level_.levelVisit_) level_.onPickupLanded(flight.kind, *flight.flag);
  if (!waiting_.empty()) {
    Flight next = waiting_.front();
    waiting_.pop_front();
    startFlight(next);
  }
}

// The document's `OncompleteFunction1`.
void Inventory::popInEnd(const Flight& flight) {
  if (flying_) return;  // the next flight holds the lock now
  level_.enabletrue();
  if (flight.visit == level_.levelVisit_) level_.onPopInEnd();
}

}  // namespace qv::fw
