#include "platform/runtime/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/stage.h"

namespace qv {

namespace {

constexpr const char* kKey = "scroll bar";  // one set of reactions per skin: a newer bar replaces it

std::string stageKey(const void* bar) {
  return std::string(kKey) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(bar));
}

}  // namespace

std::shared_ptr<ScrollBar> ScrollBar::bind(Clip& skin, Report report) {
  Clip& track = skin.at("track");
  Clip& thumb = skin.at("thumb");
  std::shared_ptr<ScrollBar> bar(new ScrollBar());
  bar->setName("scrollBar");
  bar->report_ = std::move(report);
  bar->attach(track, thumb);
  return bar;
}

std::shared_ptr<ScrollBar> ScrollBar::make(ClipPtr track, ClipPtr thumb, Report report) {
  if (!track || !thumb) throw ScriptError("a scroll bar needs a track and a thumb");
  std::shared_ptr<ScrollBar> bar(new ScrollBar());
  bar->setName("scrollBar");
  bar->report_ = std::move(report);
  bar->addChild(track);
  bar->addChild(thumb);
  bar->attach(*track, *thumb);
  return bar;
}

void ScrollBar::attach(Clip& track, Clip& thumb) {
  if (track.parent() != thumb.parent()) throw ScriptError("a scroll bar's track and thumb must be siblings");
  track_ = track.self();
  thumb_ = thumb.self();
  std::weak_ptr<ScrollBar> weak = std::static_pointer_cast<ScrollBar>(self());
  track.off(ClipEvent::Press, kKey);
  thumb.off(ClipEvent::Press, kKey);
  thumb.off(ClipEvent::Tick, kKey);
  track.on(ClipEvent::Press, kKey, [weak](const Event& e) {
    if (auto bar = weak.lock()) bar->pressTrack(e.stage);
  });
  thumb.on(ClipEvent::Press, kKey, [weak](const Event&) {
    if (auto bar = weak.lock()) bar->grab();
  });
  // The thumb follows the pointer through the drag; its place is sampled once a frame.
  thumb.on(ClipEvent::Tick, kKey, [weak](const Event&) {
    if (auto bar = weak.lock(); bar && bar->dragging_) bar->reportIfMoved();
  });
}

ScrollBar::Range ScrollBar::range() const {
  Range r;
  ClipPtr track = track_.lock();
  ClipPtr thumb = thumb_.lock();
  if (!track || !thumb) return r;
  const Clip* space = track->parent();
  const Rect t = track->bounds(space);
  const Rect b = thumb->bounds(space);
  r.down = t.h > t.w;
  if (r.down) {
    r.min = t.y - (b.y - thumb->y());
    r.max = std::max(r.min, r.min + t.h - b.h);
  } else {
    r.min = t.x - (b.x - thumb->x());
    r.max = std::max(r.min, r.min + t.w - b.w);
  }
  return r;
}

double ScrollBar::fraction() const {
  ClipPtr thumb = thumb_.lock();
  const Range r = range();
  if (!thumb || r.max <= r.min) return 0;
  const double at = r.down ? thumb->y() : thumb->x();
  return std::clamp((at - r.min) / (r.max - r.min), 0.0, 1.0);
}

void ScrollBar::setFraction(double fraction) {
  const Range r = range();
  place(r.min + std::clamp(fraction, 0.0, 1.0) * (r.max - r.min));
  reportIfMoved();
}

void ScrollBar::place(double position) {
  ClipPtr thumb = thumb_.lock();
  if (!thumb) return;
  const Range r = range();
  position = std::clamp(position, r.min, r.max);
  if (r.down)
    thumb->setY(position);
  else
    thumb->setX(position);
}

void ScrollBar::pressTrack(Point stagePoint) {
  ClipPtr thumb = thumb_.lock();
  if (!thumb || !thumb->parent()) return;
  // The thumb's middle goes to the pointer, and the press goes on as a drag from there.
  const Point p = thumb->parent()->stageToLocal(stagePoint);
  const Rect b = thumb->bounds(thumb->parent());
  const Range r = range();
  if (r.down)
    place(thumb->y() + p.y - (b.y + b.h / 2));
  else
    place(thumb->x() + p.x - (b.x + b.w / 2));
  reportIfMoved();
  grab();
}

void ScrollBar::grab() {
  ClipPtr thumb = thumb_.lock();
  if (!thumb || !thumb->stage()) return;
  const Range r = range();
  const Rect limits =
      r.down ? Rect{thumb->x(), r.min, 0, r.max - r.min} : Rect{r.min, thumb->y(), r.max - r.min, 0};
  thumb->beginDrag(limits);
  dragging_ = true;
  std::weak_ptr<ScrollBar> weak = std::static_pointer_cast<ScrollBar>(self());
  thumb->stage()->on(StageEvent::Release, stageKey(this), [weak] {
    if (auto bar = weak.lock()) bar->letGo();
  });
}

void ScrollBar::letGo() {
  ClipPtr thumb = thumb_.lock();
  dragging_ = false;
  if (!thumb) return;
  thumb->endDrag();
  if (Stage* stage = thumb->stage()) stage->off(StageEvent::Release, stageKey(this));
  reportIfMoved();
}

void ScrollBar::reportIfMoved() {
  const double now = fraction();
  if (now == reported_) return;
  reported_ = now;
  if (report_) report_(now);
}

}  // namespace qv
