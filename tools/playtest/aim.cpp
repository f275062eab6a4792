#include "tools/playtest/aim.h"

#include <cmath>
#include <deque>
#include <sstream>

#include "tools/playtest/screen_names.h"

namespace qv::playtest {
namespace {

std::string point(Point p) {
  std::ostringstream out;
  out << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
  return out.str();
}

std::string quoted(Game& game, const Clip& clip) {
  return "'" + describe(game, clip) + "'";
}

Clip* walk(Clip* from, const std::vector<std::string>& path, std::size_t first) {
  for (std::size_t i = first; from && i < path.size(); ++i) from = from->child(path[i]);
  return from;
}

// Breadth-first, topmost children first; a shown clip of that name wins over a hidden one.
Clip* deepFind(Clip& root, std::string_view name) {
  Clip* hidden = nullptr;
  std::deque<Clip*> queue{&root};
  while (!queue.empty()) {
    Clip* c = queue.front();
    queue.pop_front();
    for (int i = c->numChildren() - 1; i >= 0; --i) {
      Clip* child = c->childAt(i);
      if (child->name() == name) {
        if (child->visible()) return child;
        if (!hidden) hidden = child;
      }
      queue.push_back(child);
    }
  }
  return hidden;
}

bool within(const Clip* inner, const Clip& outer) {
  for (; inner; inner = inner->parent())
    if (inner == &outer) return true;
  return false;
}

const Clip* hiddenPart(const Clip& clip) {
  for (const Clip* c = &clip; c; c = c->parent())
    if (!c->visible()) return c;
  return nullptr;
}

bool anyTakesInput(const Clip& clip) {
  if (clip.takesInput()) return true;
  if (!clip.passesInput()) return false;
  for (int i = 0; i < clip.numChildren(); ++i)
    if (anyTakesInput(*clip.childAt(i))) return true;
  return false;
}

// The centre of the clip's hit shape, or of its stage bounds when it has none.
Point centre(const Clip& clip) {
  const HitShape& hit = clip.hitShape();
  if (hit.kind == HitShape::Kind::Rect)
    return clip.localToStage({hit.rect.x + hit.rect.w / 2, hit.rect.y + hit.rect.h / 2});
  if (hit.kind == HitShape::Kind::Polygon && !hit.polygon.empty()) {
    double x0 = hit.polygon[0].x, x1 = x0, y0 = hit.polygon[0].y, y1 = y0;
    for (const Point& p : hit.polygon) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return clip.localToStage({(x0 + x1) / 2, (y0 + y1) / 2});
  }
  const Rect b = clip.bounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

bool onStage(Point p) {
  return p.x >= 0 && p.y >= 0 && p.x < kStageWidth && p.y < kStageHeight;
}

// A press at `p` reaches the clip: it is the target, holds the target, or is one piece that the
// target is part of.
bool reaches(const Clip* hit, const Clip& clip) {
  if (!hit) return false;
  if (within(hit, clip)) return true;
  return within(&clip, *hit) && !hit->passesInput() && hit->takesInput();
}

// Whether `a` is drawn above `b`: at the first ancestor they do not share, the later child wins;
// a clip is drawn above its ancestors.
bool drawnAbove(const Clip& a, const Clip& b) {
  std::vector<const Clip*> pa, pb;
  for (const Clip* c = &a; c; c = c->parent()) pa.push_back(c);
  for (const Clip* c = &b; c; c = c->parent()) pb.push_back(c);
  auto ia = pa.rbegin(), ib = pb.rbegin();
  while (ia != pa.rend() && ib != pb.rend() && *ia == *ib) ++ia, ++ib;
  if (ia == pa.rend()) return false;  // a holds b
  if (ib == pb.rend()) return true;   // b holds a
  const Clip* parent = (*ia)->parent();
  return parent->indexOf(*ia) > parent->indexOf(*ib);
}

std::string coverReason(Game& game, const Clip& clip, const Clip* hit, Point at, Check check) {
  Clip* level = game.levelClip();
  if (level && within(&clip, *level) && inputLocked(game))
    return quoted(game, clip) + " is under the input lock";
  if (check == Check::Tap && !anyTakesInput(clip)) return quoted(game, clip) + " takes no input";
  if (!hit) return "nothing takes the pointer at " + point(at) + ", the centre of " + quoted(game, clip);
  return quoted(game, clip) + " is covered by " + quoted(game, *hit) + " at " + point(at);
}

}  // namespace

Clip* resolve(Game& game, const std::vector<std::string>& path) {
  if (path.empty()) return nullptr;
  Clip* level = game.levelClip();
  Clip* roots[] = {level, level ? level->child(names::kHud) : nullptr, &game.screen()};
  for (Clip* root : roots)
    if (Clip* c = walk(root, path, 0)) return c;
  for (Clip* root : roots) {
    if (!root) continue;
    if (Clip* first = deepFind(*root, path[0]))
      if (Clip* c = walk(first, path, 1)) return c;
  }
  return nullptr;
}

Clip* resolve(Game& game, std::string_view dottedPath) {
  std::vector<std::string> path;
  std::size_t from = 0;
  while (from <= dottedPath.size()) {
    const auto dot = dottedPath.find('.', from);
    path.emplace_back(
        dottedPath.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  return resolve(game, path);
}

std::string describe(Game& game, const Clip& clip) {
  const Clip* level = game.levelClip();
  const Clip* top = &game.screen();
  std::string out;
  for (const Clip* c = &clip; c && c != level && c != top; c = c->parent()) {
    const std::string name = c->name().empty() ? "(unnamed)" : c->name();
    out = out.empty() ? name : name + "." + out;
  }
  if (!out.empty()) return out;
  return clip.name().empty() ? "the level clip" : clip.name();
}

Aimed aim(Game& game, const Target& target, Check check) {
  if (target.point) {
    if (!onStage(*target.point)) return Miss{target.text + " is off the stage (800 x 500)"};
    return Aim{*target.point, game.stage().clipAt(*target.point)};
  }
  Clip* clip = resolve(game, target.path);
  if (!clip) return Miss{"no clip '" + target.text + "' on the screen"};
  return aimAt(game, *clip, check);
}

Aimed aimAt(Game& game, Clip& clip, Check check) {
  if (const Clip* h = hiddenPart(clip))
    return Miss{quoted(game, clip) + " is hidden" +
                (h == &clip ? "" : " (" + quoted(game, *h) + " is hidden)")};
  if (!clip.onDisplay()) return Miss{quoted(game, clip) + " is not on the display"};
  const Point at = centre(clip);
  if (!onStage(at)) return Miss{quoted(game, clip) + " is off the stage: its centre is at " + point(at)};
  if (check == Check::Place) return Aim{at, &clip};
  const Rect b = clip.bounds(nullptr);
  const Clip* parent = clip.parent();
  const bool dense = parent && parent->symbol() && parent->symbol()->denseBoard;
  const double least = dense ? kDenseCell : kFinger;
  constexpr double kSlack = 0.01;  // rounding in the transforms
  if (b.w + kSlack < least || b.h + kSlack < least) {
    std::ostringstream why;
    why << quoted(game, clip) << " is " << std::lround(b.w) << " x " << std::lround(b.h)
        << ", smaller than a finger (" << least << " x " << least
        << (dense ? " for a cell of a dense board" : "") << ")";
    return Miss{why.str()};
  }
  const Clip* hit = game.stage().clipAt(at);
  if (reaches(hit, clip)) return Aim{at, &clip};
  const bool covered = check == Check::Tap || inputLocked(game) || (hit && drawnAbove(*hit, clip));
  if (!covered) return Aim{at, &clip};
  return Miss{coverReason(game, clip, hit, at, check)};
}

bool tappable(Game& game, Clip& clip) {
  return std::holds_alternative<Aim>(aimAt(game, clip));
}

bool inputLocked(Game& game) {
  const Clip* level = game.levelClip();
  return level && !level->takesInput() && !level->passesInput();
}

}  // namespace qv::playtest
