#include "platform/sdl/picture_views.h"

#include <algorithm>

namespace qv::sdl {

namespace {

std::size_t shared(const PictureViews::Keys& a, const PictureViews::Keys& b) {
  return static_cast<std::size_t>(
      std::count_if(a.begin(), a.end(), [&](const std::string& k) { return b.count(k); }));
}

}  // namespace

bool PictureViews::endFrame() {
  // A frame of no pictures (text alone, a blank between two screens) says nothing of views.
  if (frame_.empty()) return false;
  const bool changed = !lastFrame_.empty() && 2 * shared(lastFrame_, frame_) <= lastFrame_.size();
  if (changed) {
    past_.push_front(std::move(view_));
    view_ = frame_;
    std::erase_if(past_, [&](const Keys& v) { return shared(v, view_) == 0; });
    if (past_.size() > kPastViews) past_.resize(kPastViews);
  } else {
    view_.insert(frame_.begin(), frame_.end());
  }
  lastFrame_ = std::move(frame_);
  frame_.clear();
  return changed;
}

bool PictureViews::needed(const std::string& key) const {
  return view_.count(key) ||
         std::any_of(past_.begin(), past_.end(), [&](const Keys& v) { return v.count(key); });
}

}  // namespace qv::sdl
