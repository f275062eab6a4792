// The small forms a level's views are written with: boxes opened by a tap, clips that open by
// themselves on arrival, staged clips, ways on to another view, and guarded reactions.
#include <algorithm>
#include <variant>

#include "framework/level.h"
#include "framework/puzzles/stages.h"

namespace qv::fw {
namespace {

constexpr const char* kReactKey = "qv.react";
constexpr const char* kWayKey = "qv.way";

std::string stageKey(int level, StageEvent event) {
  return "qv.stage.level" + std::to_string(level) + "." + std::to_string(static_cast<int>(event));
}

}  // namespace

Clip& Level::tapBox(std::string_view path, TapBox box) {
  FlagRef opened = box.opened;
  if (!opened) throw ScriptError("the box " + std::string(path) + " has no opened flag");
  auto shared = std::make_shared<TapBox>(std::move(box));
  return puzzle(path, {.solved = opened,
                       .arm =
                           [this, shared](Clip& c) {
                             Clip& tap = shared->tap.empty() ? c : c.at(shared->tap);
                             Click_Movefun(tap, c, *shared->opened, shared->from, shared->sound);
                           },
                       .opened =
                           [this, shared](Clip& c) {
                             Clip* tap = shared->tap.empty() ? nullptr : c.child(shared->tap);
                             // The lid's tap area has done its part, unless it is the way on.
                             if (tap && shared->leadsTo.empty()) tap->setTakesInput(false);
                             if (tap && !shared->leadsTo.empty()) leadOn(*tap, shared->leadsTo);
                             offer(c, shared->prizes);
                             if (shared->atEnd) shared->atEnd(c);
                           },
                       .freesInput = true});
}

Clip& Level::opensOnArrival(std::string_view path, OnArrival config) {
  Clip& c = clip(path);
  auto shared = std::make_shared<OnArrival>(std::move(config));
  onFrame(c, 0, [this, shared](Clip& self) {
    enabletrue();
    self.stop();
    if (!shared->after.holdsOrNone()) return;
    if (shared->opened && shared->opened->value()) return self.jumpTo(self.totalFrames());
    enablefalse();
    if (shared->opened) shared->opened->set(true);
    playFrom(self, shared->plays);
  });
  onFrame(c, c.totalFrames() - 1, [this, shared](Clip& self) {
    enabletrue();
    self.stop();
    offer(self, shared->prizes);
    if (shared->atEnd) shared->atEnd(self);
  });
  return c;
}

// Each stage label stops the clip and frees input; a stage whose action is done sends the clip
// on to the first stage still waiting, so an arrival shows the clip where play left it.
// The drops of this view that play a staged clip from a frame number: each must play a piece
// that a stage names, so that the run is checked against the package.
void Level::expectDropsPlayStages(Clip& c, const std::vector<StageStep>& table) {
  for (const auto& r : rules_) {
    const auto* d = std::get_if<Drop>(&r);
    if (!d || d->view != levelClip().label() || d->action != DropAction::PlayFrom || !d->from.label.empty())
      continue;
    const std::string& path = !d->plays.empty() ? d->plays : !d->target.empty() ? d->target : d->onto;
    if (&clip(path) != &c) continue;
    const bool named = std::any_of(table.begin(), table.end(), [&](const StageStep& s) {
      return s.from.label.empty() && s.from.frame == d->from.frame;
    });
    if (!named)
      throw ScriptError("a drop plays " + c.name() + " from frame " + std::to_string(d->from.frame) +
                        ", which no stage of it names");
  }
}

void Level::stages(Clip& c, std::vector<StageStep> steps) {
  auto table = std::make_shared<std::vector<StageStep>>(std::move(steps));
  for (const StageStep& s : *table) {
    if (s.label.empty() && s.frame == 0)
      throw ScriptError("a stage of " + c.name() + " names no label or frame");
    if (s.frame && !s.label.empty()) expectLabelAt(c, s.label, s.frame);
    if (!s.from.empty() && !s.label.empty()) expectRunTo(c, s.from, s.label);
  }
  expectDropsPlayStages(c, *table);
  for (std::size_t k = 0; k < table->size(); ++k) {
    auto script = [this, table, k](Clip& staged) { atStage(staged, *table, k); };
    const StageStep& s = (*table)[k];
    if (s.label.empty())
      onFrame(c, s.frame - 1, ClipScript(std::move(script)));
    else
      onLabel(c, s.label, ClipScript(std::move(script)));
  }
}

void Level::atStage(Clip& staged, const std::vector<StageStep>& table, std::size_t k) {
  staged.stop();
  enabletrue();
  std::vector<bool> done;
  for (const StageStep& s : table) done.push_back(s.done.holds());
  const puzzles::Stages model(done);
  const auto current = static_cast<std::size_t>(model.current() - 1);
  if (current > k) {
    const StageStep& next = table[std::min(current, table.size() - 1)];
    return next.label.empty() ? staged.jumpTo(next.frame) : staged.jumpTo(next.label);
  }
  if (table[k].waits) table[k].waits(staged);
}

void Level::leadOn(Clip& way, std::string label) {
  way.setHandCursor(true);
  way.off(ClipEvent::Press, kWayKey);
  way.on(ClipEvent::Press, kWayKey, guard([this, label = std::move(label)](const Event&) { goTo(label); }));
}

void Level::react(Clip& c, ClipEvent event, std::function<void(Clip&)> reaction) {
  reactWithPointer(c, event, [reaction = std::move(reaction)](Clip& self, Point) { reaction(self); });
}

void Level::reactWithPointer(Clip& c, ClipEvent event, std::function<void(Clip&, Point)> reaction) {
  c.off(event, kReactKey);
  c.on(
      event, kReactKey,
      guard([this, event, w = std::weak_ptr<Clip>(c.self()), reaction = std::move(reaction)](const Event& e) {
        // The level clip hears a press only after this reaction: a flight started here
        // (clickFunction) must already know where the press fell.
        if (event == ClipEvent::Press) pointer_ = e.stage;
        if (auto held = w.lock()) reaction(*held, e.stage);
      }));
}

void Level::unreact(Clip& c, ClipEvent event) {
  c.off(event, kReactKey);
}

void Level::onStage(StageEvent event, std::function<void()> handler) {
  const std::string key = stageKey(settings_.number, event);
  devices_.stage.off(event, key);
  devices_.stage.on(event, key, guard(std::move(handler)));
}

void Level::offStage(StageEvent event) {
  devices_.stage.off(event, stageKey(settings_.number, event));
}

}  // namespace qv::fw
