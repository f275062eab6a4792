// Things declared once: each is played in its own view and shown, solved or not, in every other
// view that holds a copy of it. A copy shows what the thing shows in its own view, standing
// still: its end once solved, with every prize taken hidden, else its first frame. A copy inside
// a part of a room that is not shown yet (an alcove still shut) is left alone; the package's
// check still asks for it.
#include "framework/level.h"

namespace qv::fw {
namespace {

void hideTaken(Clip& c, const Rewards& prizes) {
  for (const Reward& r : prizes)
    if (!r.child.empty() && r.taken && r.taken->value()) c.at(r.child).setVisible(false);
}

// The picture of a clip that opens once: its end when `solved` holds, else its first frame.
std::function<void(Clip&)> openedPicture(FlagRef solved, Rewards prizes,
                                         std::function<void(Clip&, bool)> more = {}) {
  return [solved, prizes = std::move(prizes), more = std::move(more)](Clip& c) {
    const bool open = solved && solved->value();
    c.stop();
    c.jumpTo(open ? c.totalFrames() : 1);
    if (open) hideTaken(c, prizes);
    if (more) more(c, open);
  };
}

std::vector<const Flag*> flagsOf(const Rewards& prizes) {
  std::vector<const Flag*> out;
  for (const Reward& r : prizes)
    if (r.taken) out.push_back(r.taken.get());
  return out;
}

std::vector<std::string> childrenOf(const Rewards& prizes) {
  std::vector<std::string> out;
  for (const Reward& r : prizes)
    if (!r.child.empty()) out.push_back(r.child);
  return out;
}

}  // namespace

// A thing that opens once and offers `prizes`: their children are its parts wherever it is shown.
Level::Thing Level::openingThing(At at, std::string path, FlagRef solved, const Rewards& prizes) {
  Thing t{.at = std::move(at), .path = std::move(path)};
  t.parts = childrenOf(prizes);
  t.prizes = flagsOf(prizes);
  t.shownParts = t.parts;
  t.picture = openedPicture(solved, prizes);
  return t;
}

Clip* Level::copyAt(const std::string& path) const {
  Clip* at = &levelClip();
  for (std::size_t start = 0; at && start <= path.size();) {
    const std::size_t dot = path.find('.', start);
    at = at->child(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

void Level::addThing(Thing thing) {
  if (thing.at.view.empty()) throw ScriptError("the thing " + thing.path + " names no view");
  // Declared again in the same view (a variation of a level), it replaces the first.
  for (Thing& t : things_)
    if (t.at.view == thing.at.view && t.path == thing.path) return void(t = std::move(thing));
  things_.push_back(std::move(thing));
}

std::vector<Shown> Level::placesOf(const Thing& t) const {
  std::vector<Shown> out;
  if (t.at.inBackView)
    if (auto v = views_.find(t.at.view); v != views_.end() && v->second.back)
      out.push_back({*v->second.back, t.path});
  for (const Shown& s : t.at.shown) out.push_back({s.view, s.path.empty() ? t.path : s.path});
  return out;
}

void Level::arriveAtThings(const View& view) {
  for (const Thing& t : things_) {
    if (t.at.view == view.label) t.play(t.path);
    for (const Shown& s : placesOf(t))
      if (s.view == view.label)
        if (Clip* c = copyAt(s.path)) t.picture(*c);
  }
}

std::vector<const Flag*> Level::prizeFlags() const {
  std::vector<const Flag*> out;
  for (const Thing& t : things_) out.insert(out.end(), t.prizes.begin(), t.prizes.end());
  return out;
}

void Level::item(At at, std::string path, int kind, Flag& flag) {
  addThing({.at = std::move(at),
            .path = std::move(path),
            .play = [this, kind, &flag](const std::string& p) { item(p, kind, flag); },
            .picture =
                [&flag](Clip& c) {
                  if (flag) c.setVisible(false);
                },
            .prizes = {&flag}});
}

void Level::puzzle(At at, std::string path, Puzzle config) {
  Thing t = openingThing(std::move(at), std::move(path), config.solved, config.rewards);
  if (!config.leadsTo.empty() && !config.way.empty()) t.parts.push_back(config.way);
  t.play = [this, config = std::move(config)](const std::string& p) { puzzle(p, config); };
  addThing(std::move(t));
}

void Level::lockedContainer(At at, std::string path, Lock lock, Rewards prizes,
                            std::function<void(Clip&)> opened) {
  Thing t = openingThing(std::move(at), std::move(path), lock.solved, prizes);
  for (std::size_t k = 1; k <= lock.answer.size(); ++k) {
    t.parts.push_back(lock.dials + std::to_string(k));
    if (!lock.buttons.empty()) t.parts.push_back(lock.buttons + std::to_string(k));
  }
  if (!lock.button.empty()) t.parts.push_back(lock.button);
  t.picture = openedPicture(lock.solved, prizes,
                            [lock](Clip& c, bool open) { stillDials(c, lock, open && lock.showsAnswer); });
  t.play = [this, lock = std::move(lock), prizes = std::move(prizes),
            opened = std::move(opened)](const std::string& p) { lockedContainer(p, lock, prizes, opened); };
  addThing(std::move(t));
}

void Level::tapBox(At at, std::string path, TapBox box) {
  Thing t = openingThing(std::move(at), std::move(path), box.opened, box.prizes);
  if (!box.tap.empty()) t.parts.push_back(box.tap);
  t.play = [this, box = std::move(box)](const std::string& p) { tapBox(p, box); };
  addThing(std::move(t));
}

void Level::opensOnArrival(At at, std::string path, OnArrival config) {
  Thing t = openingThing(std::move(at), std::move(path), config.opened, config.prizes);
  t.play = [this, config = std::move(config)](const std::string& p) { opensOnArrival(p, config); };
  addThing(std::move(t));
}

void Level::pressOrder(At at, std::string path, PressPanel config, Rewards prizes,
                       std::function<void(Clip&)> opened) {
  Thing t = openingThing(std::move(at), std::move(path), config.solved, prizes);
  for (std::string& b : numbered(config.buttons, config.count)) t.parts.push_back(std::move(b));
  // What its opening means holds wherever it is seen open: a copy shown open after its view was
  // left before the panel opened there does it too.
  if (opened)
    t.picture = openedPicture(config.solved, prizes, [opened](Clip& c, bool open) {
      if (open) opened(c);
    });
  if (!config.opens) config.opens = [](Clip& panel) { panel.playFrom(2); };
  FlagRef solved = config.solved;
  t.play = [this, solved, config = std::move(config), prizes = std::move(prizes),
            opened = std::move(opened)](const std::string& p) {
    puzzle(p, {.solved = solved,
               .arm =
                   [this, config](Clip& c) {
                     if (config.anew && config.order) config.order->restart();
                     pressOrder(c, config);
                   },
               .opened = opened,
               .rewards = prizes});
  };
  addThing(std::move(t));
}

void Level::thing(At at, std::string path, OwnThing own) {
  addThing({.at = std::move(at),
            .path = std::move(path),
            .play =
                [this, play = std::move(own.play)](const std::string& p) {
                  Clip& c = clip(p);  // a thing the package lacks fails its view's script
                  if (play) play(c);
                },
            .picture =
                [show = std::move(own.show)](Clip& c) {
                  if (show) show(c);
                },
            .parts = std::move(own.parts),
            .shownParts = std::move(own.shownParts)});
}

// A staged clip's copy stands on the first stage still waiting, as its own view would show it.
void Level::stages(At at, std::string path, std::vector<StageStep> steps, StagedCopy copy) {
  Thing t{.at = std::move(at), .path = std::move(path)};
  t.parts = childrenOf(copy.prizes);
  t.parts.insert(t.parts.end(), copy.parts.begin(), copy.parts.end());
  t.prizes = flagsOf(copy.prizes);
  t.shownParts = t.parts;
  t.picture = [steps, copy](Clip& c) {
    std::size_t k = 0;
    while (k + 1 < steps.size() && steps[k].done.holds()) ++k;
    const StageStep& stage = steps.at(k);
    if (stage.label.empty())
      c.jumpTo(stage.frame);
    else
      c.jumpTo(stage.label);
    c.stop();
    hideTaken(c, copy.prizes);
    if (copy.shows) copy.shows(c, stage.label);
  };
  t.play = [this, steps = std::move(steps)](const std::string& p) { stages(clip(p), steps); };
  addThing(std::move(t));
}

}  // namespace qv::fw
