// The recurring puzzles bound to their clips: the press order, the press set and the hold-to-turn
// wheel. The models (framework/puzzles) know nothing of clips; these bindings know nothing of a
// level's rules.
#include <algorithm>

#include "framework/level.h"

namespace qv::fw {
namespace {

Clip& button(Clip& panel, const PressPanel& config, int k) {
  return panel.at(config.buttons + std::to_string(k));
}

// The buttons' lights: one more on the button pressed right, all off after a wrong press.
void light(Clip& panel, const PressPanel& config, int k, puzzles::PressOrder::Result result) {
  if (result == puzzles::PressOrder::Result::Wrong) {
    for (int i = 1; i <= config.count; ++i) button(panel, config, i).jumpTo(1);
    return;
  }
  Clip& b = button(panel, config, k);
  b.jumpTo(std::min(b.frame() + 1, b.totalFrames()));
}

}  // namespace

void Level::pressOrder(Clip& panel, PressPanel config) {
  if (!config.order) throw ScriptError("the press order of " + panel.name() + " keeps no presses");
  auto shared = std::make_shared<PressPanel>(std::move(config));
  auto counts = [this, shared, weak = std::weak_ptr<Clip>(panel.self())](int k) {
    const auto result = shared->order->press(k);
    auto p = weak.lock();
    if (p && shared->lights) light(*p, *shared, k, result);
    const bool solves = result == puzzles::PressOrder::Result::Complete && shared->when.holdsOrNone();
    if (solves && shared->solved) shared->solved->set(true);
    if (p && shared->shows) shared->shows(*p, shared->order->progress(), solves);
    if (!solves) return;
    if (shared->locksOnSolve) enablefalse();
    if (!p) return;
    for (int i = 1; i <= shared->count; ++i) {
      Clip& b = button(*p, *shared, i);
      b.setHandCursor(false);
      unreact(b, shared->event);
    }
    if (!shared->opens) return;
    if (shared->opensAfterMs == 0) return shared->opens(*p);
    after(
        shared->opensAfterMs,
        [shared, weak] {
          if (auto later = weak.lock()) shared->opens(*later);
        },
        Hold::View);
  };
  for (int k = 1; k <= shared->count; ++k) {
    Clip& b = button(panel, *shared, k);
    b.jumpTo(1);
    if (shared->solved && shared->solved->value()) continue;
    b.setHandCursor(shared->hand);
    react(b, shared->event, [this, shared, counts, k](Clip& pressed) {
      if (!shared->heard.holdsOrNone()) return;
      if (!shared->sound.empty()) playsound(shared->sound);
      if (shared->downMs == 0) return counts(k);
      pressed.jumpTo(2);
      enablefalse();
      after(shared->downMs, [this, counts, k, up = std::weak_ptr<Clip>(pressed.self())] {
        if (auto c = up.lock()) c->jumpTo(1);
        enabletrue();
        counts(k);
      });
    });
  }
}

void Level::pressSet(Clip& panel, PressSet config) {
  if (config.pressed.empty()) throw ScriptError("the press set of " + panel.name() + " names no flags");
  auto shared = std::make_shared<PressSet>(std::move(config));
  auto complete = [shared] {
    return std::all_of(shared->pressed.begin(), shared->pressed.end(),
                       [](const FlagRef& f) { return f->value(); });
  };
  if (complete() && !(shared->completed && shared->completed->value())) {
    if (shared->completed) shared->completed->set(true);
    return goTo(shared->leadsTo);
  }
  for (std::size_t k = 1; k <= shared->pressed.size(); ++k) {
    shared->pressed[k - 1]->set(false);
    Clip& b = panel.at(shared->buttons + std::to_string(k));
    b.jumpTo(1);
    b.setHandCursor(true);
    react(b, shared->event, [this, shared, complete, k](Clip& pressed) {
      shared->pressed[k - 1]->set(true);
      pressed.jumpTo(shared->downFrame);
      if (complete()) goTo(shared->leadsTo);
    });
  }
}

void Level::holdToTurn(Clip& wheel, HoldWheel config) {
  auto shared = std::make_shared<HoldWheel>(std::move(config));
  const int last = shared->model.stages();
  const std::weak_ptr<Clip> weak = wheel.self();
  // A stage done jumps the wheel on by one frame, where the next stage must wait.
  for (int k = 1; k <= last; ++k) expectLabelAt(wheel, shared->stage + std::to_string(k), k);
  for (int k = 1; k <= last; ++k)
    onLabel(wheel, shared->stage + std::to_string(k), [this, shared, weak, k, last](Clip& w) {
      w.stop();
      enabletrue();
      if (shared->finished && shared->finished->value()) return;
      react(w.at(shared->grip), ClipEvent::Press, [this, shared, weak, k, last](Clip&) {
        auto held = weak.lock();
        if (!held) return;
        react(held->at(shared->turning), ClipEvent::Tick,
              [shared](Clip& turning) { turning.setRotation(shared->model.step(turning.rotation())); });
        // Every release lets go, wherever it falls.
        onStage(StageEvent::Release, [this, shared, weak, k, last] {
          offStage(StageEvent::Release);
          auto w2 = weak.lock();
          if (!w2) return;
          Clip& turning = w2->at(shared->turning);
          unreact(turning, ClipEvent::Tick);
          if (!shared->model.opens(k, turning.rotation())) return;
          unreact(w2->at(shared->grip), ClipEvent::Press);
          if (k < last) {
            if (shared->progress) (*shared->progress)[k].set(true);
            return w2->jumpTo(k + 1);
          }
          if (shared->finished) shared->finished->set(true);
          if (shared->opens) shared->opens(*w2);
        });
      });
    });
}

}  // namespace qv::fw
