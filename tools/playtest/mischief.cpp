#include "tools/playtest/mischief.h"

#include <string>
#include <vector>

#include "tools/playtest/links.h"
#include "tools/playtest/screen_names.h"

namespace qv::playtest {
namespace {

constexpr int kMostActs = 6;
constexpr std::uint64_t kLongestGapMs = 700;  // between two acts

int below(Rng& rng, int n) {
  return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

Point anywhere(Rng& rng) {
  return {static_cast<double>(below(rng, static_cast<int>(kStageWidth))),
          static_cast<double>(below(rng, static_cast<int>(kStageHeight)))};
}

void collect(Game& game, Clip& clip, std::vector<Clip*>& out) {
  for (int i = 0; i < clip.numChildren(); ++i) {
    Clip& child = *clip.childAt(i);
    if (!child.visible()) continue;
    if (tappable(game, child)) out.push_back(&child);
    if (child.passesInput()) collect(game, child, out);
  }
}

Point centreOf(const Clip& c) {
  const Rect b = c.bounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// Taps the clip of that name if a finger could; false when it is not there.
bool tapNamed(Player& p, const char* name) {
  Clip* c = resolve(p.game(), name);
  if (!c || !tappable(p.game(), *c)) return false;
  p.tapAt(std::get<Aim>(aimAt(p.game(), *c)).at);
  return true;
}

void tapSomething(Player& p, Rng& rng) {
  std::vector<Clip*> all;
  collect(p.game(), p.game().screen(), all);
  if (all.empty()) return p.tapAt(anywhere(rng));
  p.tapAt(
      std::get<Aim>(aimAt(p.game(), *all[static_cast<std::size_t>(below(rng, static_cast<int>(all.size())))]))
          .at);
}

void dragSomething(Player& p, Rng& rng) {
  Point from = anywhere(rng);
  if (Clip* bar = resolve(p.game(), names::kSlots)) {
    std::vector<Clip*> held;
    for (int i = 0; i < bar->numChildren(); ++i)
      if (bar->childAt(i)->visible()) held.push_back(bar->childAt(i));
    if (!held.empty())
      from = centreOf(*held[static_cast<std::size_t>(below(rng, static_cast<int>(held.size())))]);
  }
  const Point to = anywhere(rng);
  p.press(from);
  p.moveTo(from, to);
  p.release(to);
}

void goBack(Player& p, Rng& rng) {
  Clip* level = p.game().levelClip();
  if (!level) return;
  const std::vector<Link> links = linksShown(p.game(), *level);
  if (links.empty()) return;
  const Link& l = links[static_cast<std::size_t>(below(rng, static_cast<int>(links.size())))];
  p.tapAt(std::get<Aim>(aimAt(p.game(), *l.clip)).at);
}

void background(Player& p, Rng& rng) {
  p.game().feed({DeviceEvent::Kind::Deactivate, {}});
  p.advanceBy(static_cast<std::uint64_t>(below(rng, static_cast<int>(kLongestGapMs))));
  p.game().feed({DeviceEvent::Kind::Activate, {}});
}

}  // namespace

// A round ends early once the level has left the screen (Home, a quit): what follows would be
// taps on the menu, which may enter another level than the one under play.
void mischief(Player& p, Rng& rng, int line) {
  const int acts = 1 + below(rng, kMostActs);
  for (int a = 0; a < acts && !p.game().quitting() && p.game().levelClip(); ++a) {
    switch (below(rng, 10)) {
      case 0:
      case 1:
        p.tapAt(anywhere(rng));
        break;
      case 2:
      case 3:
      case 4:
        tapSomething(p, rng);
        break;
      case 5:
        dragSomething(p, rng);
        break;
      case 6:
        goBack(p, rng);
        break;
      case 7:
        tapNamed(p, names::kPauseButton);
        break;
      case 8:
        tapNamed(p, names::kHome);
        break;
      default:
        background(p, rng);
        break;
    }
    p.advanceBy(static_cast<std::uint64_t>(below(rng, static_cast<int>(kLongestGapMs))));
    p.checkRules(line);
  }
}

}  // namespace qv::playtest
