// Which decoded pictures the views around the shown one still need. A frame that shows at most
// half of the previous frame's pictures begins a new view. A view seen before stays a
// neighbour of the shown one while the two share a picture (a room and its close-ups share its
// backdrop, rooms share the bar); the pictures of any other (a start screen, the instructions,
// the shell's menus) are no longer needed once the new view is first drawn.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

namespace qv::sdl {

class PictureViews {
 public:
  using Keys = std::unordered_set<std::string>;

  // A picture drawn in the frame under way.
  void used(const std::string& key) { frame_.insert(key); }
  // Ends the frame; true when it began a new view, after which `needed` answers anew.
  bool endFrame();
  // Whether the shown view or one of its neighbours drew the picture.
  bool needed(const std::string& key) const;

 private:
  static constexpr std::size_t kPastViews = 6;

  Keys frame_;
  Keys lastFrame_;
  Keys view_;              // every picture the shown view drew so far
  std::deque<Keys> past_;  // its neighbours, the latest first
};

}  // namespace qv::sdl
