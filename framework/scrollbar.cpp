#include "framework/scrollbar.h"

#include <algorithm>

namespace qv::fw {
namespace {
int nextBar = 0;
}

ScrollBar::ScrollBar(Stage& stage, Clip& skin, std::function<void(double)> moved)
    : stage_(stage),
      skin_(skin.self()),
      moved_(std::move(moved)),
      key_("qv.scroll." + std::to_string(++nextBar)) {
  Clip& thumb = skin.at("thumb");
  Clip& track = skin.at("track");
  thumb_ = thumb.self();
  track_ = track.self();
  thumb.setHandCursor(true);
  thumb.on(ClipEvent::Press, key_, [this](const Event&) {
    auto t = thumb_.lock();
    if (!t) return;
    dragging_ = true;
    t->beginDrag(Rect{t->x(), top(), 0, travel()});
  });
  thumb.on(ClipEvent::Tick, key_, [this](const Event&) {
    if (dragging_) report();
  });
  track.on(ClipEvent::Press, key_, [this](const Event& e) {
    auto t = thumb_.lock();
    auto s = skin_.lock();
    if (!t || !s || e.target == t.get()) return;
    const double y = s->stageToLocal(e.stage).y - t->height() / 2;
    t->setY(std::clamp(y, top(), top() + travel()));
    report();
  });
  stage_.on(StageEvent::Release, key_, [this] {
    if (!dragging_) return;
    dragging_ = false;
    if (auto t = thumb_.lock()) t->endDrag();
    report();
  });
}

ScrollBar::~ScrollBar() {
  stage_.off(StageEvent::Release, key_);
  if (auto t = thumb_.lock()) {
    if (dragging_) t->endDrag();
    t->off(ClipEvent::Press, key_);
    t->off(ClipEvent::Tick, key_);
  }
  if (auto tr = track_.lock()) tr->off(ClipEvent::Press, key_);
}

double ScrollBar::top() const {
  auto tr = track_.lock();
  return tr ? tr->y() : 0;
}

double ScrollBar::travel() const {
  auto tr = track_.lock();
  auto t = thumb_.lock();
  if (!tr || !t) return 0;
  return std::max(0.0, tr->height() - t->height());
}

double ScrollBar::position() const {
  auto t = thumb_.lock();
  const double span = travel();
  if (!t || span <= 0) return 0;
  return std::clamp((t->y() - top()) / span, 0.0, 1.0);
}

void ScrollBar::report() {
  const double p = position();
  if (p == last_) return;
  last_ = p;
  if (moved_) moved_(p);
}

}  // namespace qv::fw
