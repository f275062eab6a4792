// Navigation between views by the name of the tapped clip, and inner views closing.
#include <algorithm>

#include "framework/inventory.h"
#include "framework/level.h"

namespace qv::fw {
namespace {

bool zoomName(std::string_view name, ZoomRule rule) {
  if (rule == ZoomRule::BeginsWith) return name.starts_with("zoom");
  return name.find("zoom") != std::string_view::npos && !name.starts_with("f");
}

}  // namespace

// The first test that matches wins: the back arrow, the close button, the level's routes, the
// zoom name rule; any other name does nothing.
void Level::zoomFun(const Event& event) {
  const std::string name = event.target ? event.target->name() : "";
  if (name.empty()) return;
  if (name == "downbtn") {
    goTo(backFrame_);
    playsound(sounds::kArrow);
    return;
  }
  if (name == "closeBtn") return closeInnerView();
  const auto deadEnd = [this](const std::string& label) {
    return settings_.deadEndsSilent && !levelClip().frameOf(label);
  };
  for (const Route& r : routes_) {
    if (r.name != name) continue;
    const std::string label = r.target();
    if (!label.empty() && deadEnd(label)) return;
    if (r.sound) playsound(sounds::kArrow);
    if (!label.empty()) goTo(label);
    return;
  }
  if (zoomName(name, settings_.zoomRule)) {
    if (deadEnd(name)) return;
    goTo(name);
    playsound(sounds::kArrow);
  }
}

void Level::closeInnerView() {
  const int viewed = inventory_->viewedSlot;
  const bool wasOpen = innerOpen_;
  showViewedItemAgain();
  if (!settings_.closeSoundAfterUsedUp) playsound(sounds::kArrow);
  if (wasOpen && inventory_->placed(viewed)) {
    const int kind = inventory_->kindIn(viewed);
    const std::string strName = inventory_->strName(viewed);
    applyUsedUp(kind);
    onInnerViewClosed(strName);
  } else {
    applyUsedUp(std::nullopt);
    onInnerViewClosed("");
  }
  if (settings_.closeSoundAfterUsedUp) playsound(sounds::kArrow);
  for (int k = 1; k < settings_.closeSounds; ++k) playsound(sounds::kArrow);
  goTo(lastFrame_);
}

// The viewed slot shows again, be it by the close button or by any jump that leaves the view.
void Level::showViewedItemAgain() {
  if (!innerOpen_) return;
  innerOpen_ = false;
  const int k = inventory_->viewedSlot;
  if (inventory_->placed(k)) inventory_->show(k);
}

void Level::applyUsedUp(std::optional<int> viewedKind) {
  for (const UsedUp& rule : usedUp_) {
    if (settings_.usedUpOnlyWhenViewed && viewedKind && *viewedKind != rule.kind) continue;
    if (!rule.when || rule.when()) inventory_->visiblefalse(rule.kind);
  }
}

// An item whose use has been done is taken, whatever its taken flag says, so its pickup never
// offers it again; and a save that still puts it in the bar loses it there, so it is never held
// twice over (once in the bar, once where it was used).
void Level::applyItemEnds() {
  for (const ItemEnd& end : itemEnds_) {
    if (!std::any_of(end.used.begin(), end.used.end(), [](const When& w) { return w.holds(); })) continue;
    end.taken->set(true);
    inventory_->visiblefalse(end.kind);
  }
  // A set's spare items: more to be had than sockets free. Those not yet taken go first, so that
  // what the player holds stays in the bar.
  for (const ItemSet& set : itemSets_) {
    const auto free = static_cast<std::size_t>(
        std::count_if(set.sockets.begin(), set.sockets.end(), [](const FlagRef& s) { return !s->value(); }));
    std::size_t toHave = 0;
    for (std::size_t k = 0; k < set.kinds.size(); ++k)
      if (!set.taken[k]->value() || holds(set.kinds[k])) ++toHave;
    for (std::size_t k = 0; k < set.kinds.size() && toHave > free; ++k) {
      if (set.taken[k]->value()) continue;
      set.taken[k]->set(true);
      --toHave;
    }
    for (std::size_t k = set.kinds.size(); k-- > 0 && toHave > free;) {
      if (!holds(set.kinds[k])) continue;
      inventory_->visiblefalse(set.kinds[k]);
      --toHave;
    }
  }
}

bool Level::navigates(std::string_view name) const {
  if (name == "downbtn" || name == "closeBtn" || zoomName(name, settings_.zoomRule)) return true;
  return std::any_of(routes_.begin(), routes_.end(), [&](const Route& r) { return r.name == name; });
}

// What leads somewhere shows the hand: the back arrow, the close button, every link and route.
void Level::navigatingHands() {
  Clip& lc = levelClip();
  for (int i = 0; i < lc.numChildren(); ++i)
    if (Clip* c = lc.childAt(i); c && navigates(c->name())) c->setHandCursor(true);
}

std::optional<std::string> Level::routeTarget(std::string_view name) const {
  for (const Route& r : routes_)
    if (r.name == name) return r.target();
  return std::nullopt;
}

}  // namespace qv::fw
