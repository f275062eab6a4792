#include "platform/sdl/event_mapper.h"

namespace qv::sdl {

namespace {

Point fingerToStage(const SDL_TouchFingerEvent& f) {
  // Finger positions are fractions of the window.
  return windowToStage({f.x, f.y}, {1, 1});
}

}  // namespace

void EventMapper::setActive(bool active, std::vector<DeviceEvent>& out) {
  if (active == active_) return;
  active_ = active;
  out.push_back({active ? DeviceEvent::Kind::Activate : DeviceEvent::Kind::Deactivate, {}});
}

void EventMapper::pointer(DeviceEvent::Kind kind, Point stage, std::vector<DeviceEvent>& out) {
  // Moves between two frames count only where they end.
  if (kind == DeviceEvent::Kind::Move && !out.empty() && out.back().kind == DeviceEvent::Kind::Move) {
    out.back().stage = stage;
    return;
  }
  out.push_back({kind, stage});
}

void EventMapper::map(const SDL_Event& e, Size windowSize, std::vector<DeviceEvent>& out) {
  if (quit_) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      pointer(e.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Kind::Press : DeviceEvent::Kind::Release,
              windowToStage({static_cast<double>(e.button.x), static_cast<double>(e.button.y)}, windowSize),
              out);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      pointer(DeviceEvent::Kind::Move,
              windowToStage({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)}, windowSize),
              out);
      return;
    case SDL_FINGERDOWN:
      if (finger_) return;
      finger_ = e.tfinger.fingerId;
      pointer(DeviceEvent::Kind::Press, fingerToStage(e.tfinger), out);
      return;
    case SDL_FINGERMOTION:
      if (finger_ == e.tfinger.fingerId) pointer(DeviceEvent::Kind::Move, fingerToStage(e.tfinger), out);
      return;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) return;
      finger_.reset();
      pointer(DeviceEvent::Kind::Release, fingerToStage(e.tfinger), out);
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false, out);
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setActive(true, out);
          return;
        case SDL_WINDOWEVENT_CLOSE:
          break;  // closing, below
        default:
          return;
      }
      [[fallthrough]];
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      setActive(false, out);
      out.push_back({DeviceEvent::Kind::Quit, {}});
      quit_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false, out);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true, out);
      return;
    default:
      return;
  }
}

}  // namespace qv::sdl
