// The push board bound to its clip: the model lays out the cells, each button pushes its line,
// and a short step after a push that moved something tests the board.
#include <algorithm>
#include <set>

#include "framework/level.h"

namespace qv::fw {
namespace {

struct PushState {
  PushPanel config;
  puzzles::PushBoard board;
  std::vector<Point> buttonAt;  // where button k stood at the arming, at [k-1]
  bool pushing = false;         // a push waits for its step: further presses are ignored
};

Clip& part(Clip& board, const std::string& prefix, int k) {
  return board.at(prefix + std::to_string(k));
}

void layOut(Clip& board, const std::string& cells, const puzzles::PushBoard& model) {
  for (int k = 1; k <= model.cells(); ++k) part(board, cells, k).jumpTo(model.at(k));
}

// The package draws each line's marker over exactly the cells of its line.
void checkLineMarkers(Clip& board, const PushState& s) {
  for (std::size_t k = 1; k <= s.config.lineMarkers.size(); ++k) {
    const std::string& name = s.config.lineMarkers[k - 1];
    if (name.empty()) continue;
    Clip& marker = board.at(name);
    std::set<int> over;
    for (int c = 1; c <= s.board.cells(); ++c)
      if (marker.overlaps(part(board, s.config.cells, c))) over.insert(c);
    const auto& line = s.board.line(static_cast<int>(k));
    if (over != std::set<int>(line.begin(), line.end()))
      throw ScriptError("the line marker " + name + " of " + board.name() +
                        " must overlap the cells of its line and no other");
  }
}

}  // namespace

void Level::pushBoard(Clip& board, PushPanel config) {
  auto s = std::make_shared<PushState>(PushState{.config = std::move(config)});
  s->board = s->config.start;
  board.stop();
  layOut(board, s->config.cells, s->board);
  checkLineMarkers(board, *s);
  const std::weak_ptr<Clip> weak = board.self();
  for (int k = 1; k <= s->board.lines(); ++k) {
    Clip& button = part(board, s->config.buttons, k);
    part(board, s->config.markers, k).setTakesInput(false);  // resting on its button, it lets presses through
    s->buttonAt.push_back({button.x(), button.y()});
    button.setHandCursor(true);
    react(button, ClipEvent::Press, [this, s, weak, k](Clip&) {
      auto b = weak.lock();
      if (!b || s->pushing) return;
      const int left = s->board.push(k);
      if (left == 0) return;
      s->pushing = true;
      layOut(*b, s->config.cells, s->board);
      Clip& from = part(*b, s->config.cells, left);
      part(*b, s->config.markers, k).moveTo({from.x(), from.y()});
      after(
          s->config.stepMs,
          [this, s, weak, k] {
            auto held = weak.lock();
            if (!held) return;
            s->pushing = false;
            if (!s->board.solved()) return part(*held, s->config.markers, k).moveTo(s->buttonAt[k - 1]);
            if (s->config.solved) s->config.solved->set(true);
            for (int i = 1; i <= s->board.lines(); ++i) {
              Clip& dead = part(*held, s->config.buttons, i);
              unreact(dead, ClipEvent::Press);
              dead.setHandCursor(false);
            }
            playFrom(*held, s->config.opens);
          },
          Hold::View);
    });
  }
}

void Level::pushBoard(At at, std::string path, PushPanel config, Rewards prizes) {
  Thing t = openingThing(std::move(at), std::move(path), config.solved, prizes);
  for (int k = 1; k <= config.start.cells(); ++k) t.parts.push_back(config.cells + std::to_string(k));
  for (int k = 1; k <= config.start.lines(); ++k) {
    t.parts.push_back(config.buttons + std::to_string(k));
    t.parts.push_back(config.markers + std::to_string(k));
  }
  for (int k = 1; k <= config.start.cells(); ++k) t.shownParts.push_back(config.cells + std::to_string(k));
  for (const auto& m : config.lineMarkers)
    if (!m.empty()) t.parts.push_back(m);
  // A copy of an unsolved board shows the start layout, as its own view lays it out.
  t.picture = [shown = std::move(t.picture), config](Clip& c) {
    shown(c);
    if (!(config.solved && config.solved->value())) layOut(c, config.cells, config.start);
  };
  std::sort(t.parts.begin(), t.parts.end());
  t.parts.erase(std::unique(t.parts.begin(), t.parts.end()), t.parts.end());
  FlagRef solved = config.solved;
  t.play = [this, solved, config = std::move(config), prizes = std::move(prizes)](const std::string& p) {
    puzzle(p,
           {.solved = solved, .arm = [this, config](Clip& c) { pushBoard(c, config); }, .rewards = prizes});
  };
  addThing(std::move(t));
}

}  // namespace qv::fw
