#include <gtest/gtest.h>

#include "platform/sdl/event_mapper.h"

namespace qv::sdl {
namespace {

using Kind = DeviceEvent::Kind;

SDL_Event window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

std::vector<DeviceEvent> mapAll(EventMapper& m, std::initializer_list<SDL_Event> events,
                                Size size = {1600, 1000}) {
  std::vector<DeviceEvent> out;
  for (const SDL_Event& e : events) m.map(e, size, out);
  return out;
}

std::vector<Kind> kinds(const std::vector<DeviceEvent>& events) {
  std::vector<Kind> k;
  for (const auto& e : events) k.push_back(e.kind);
  return k;
}

TEST(Events, MousePressMoveReleaseArriveInStageUnits) {
  EventMapper m;
  auto out = mapAll(m, {mouse(SDL_MOUSEBUTTONDOWN, 800, 500), mouse(SDL_MOUSEMOTION, 10, 10),
                        mouse(SDL_MOUSEMOTION, 400, 200), mouse(SDL_MOUSEBUTTONUP, 1200, 900)});
  ASSERT_EQ(kinds(out), (std::vector<Kind>{Kind::Press, Kind::Move, Kind::Release}));
  EXPECT_EQ(out[0].stage, (Point{400, 250}));
  EXPECT_EQ(out[1].stage, (Point{200, 100}));  // two moves in a row count where they end
  EXPECT_EQ(out[2].stage, (Point{600, 450}));
}

TEST(Events, OnlyTheFirstFingerIsThePointerAndTouchCopiesOfTheMouseAreDropped) {
  EventMapper m;
  auto out =
      mapAll(m, {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),
                 finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                 finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
                 finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  ASSERT_EQ(kinds(out), (std::vector<Kind>{Kind::Press, Kind::Move, Kind::Release}));
  EXPECT_EQ(out[0].stage, (Point{400, 250}));
  EXPECT_EQ(out[2].stage, (Point{200, 250}));
}

TEST(Events, FocusAndMinimisingGiveOneDeactivateAndOneActivate) {
  EventMapper m;
  auto out = mapAll(m, {window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
                        window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
                        window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(kinds(out), (std::vector<Kind>{Kind::Deactivate, Kind::Activate}));
}

TEST(Events, ClosingDeactivatesFirstThenQuitsOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<Kind> expected;
  };
  const Case cases[] = {
      {"close while active",
       {window(SDL_WINDOWEVENT_CLOSE), plain(SDL_QUIT)},
       {Kind::Deactivate, Kind::Quit}},
      {"quit while active", {plain(SDL_QUIT)}, {Kind::Deactivate, Kind::Quit}},
      {"close after focus loss",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_CLOSE)},
       {Kind::Deactivate, Kind::Quit}},
      {"nothing after quit",
       {plain(SDL_QUIT), mouse(SDL_MOUSEBUTTONDOWN, 1, 1), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {Kind::Deactivate, Kind::Quit}},
  };
  for (const Case& c : cases) {
    EventMapper m;
    std::vector<DeviceEvent> out;
    for (const SDL_Event& e : c.events) m.map(e, {800, 500}, out);
    EXPECT_EQ(kinds(out), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace qv::sdl
