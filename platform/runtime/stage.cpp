// The stage itself: its root clip, its reactions to application events and failure reports.
#include "platform/runtime/stage.h"

#include <algorithm>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/script_guard.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv {

struct Stage::State : detail::StageState {};

detail::StageState& detail::Access::of(Stage& stage) {
  return *stage.state_;
}
const detail::StageState& detail::Access::of(const Stage& stage) {
  return *stage.state_;
}

Stage::Stage() : state_(std::make_unique<State>()) {
  state_->stage = this;
  state_->root = Clip::makeEmpty("root");
  detail::Access::of(*state_->root).rootOf = this;
  detail::registerStage(this);
}

Stage::~Stage() {
  detail::unregisterStage(this);
  detail::Access::of(*state_->root).rootOf = nullptr;  // clips held elsewhere just leave the display
  state_->tweens.clear();
  state_->timers.clear();
}

Clip& Stage::root() {
  return *state_->root;
}

void Stage::on(StageEvent event, std::string key, std::function<void()> reaction) {
  auto& list = state_->reactions;
  auto same = [&](const detail::StageReaction& r) { return r.event == event && r.key == key; };
  if (std::any_of(list.begin(), list.end(), same)) return;
  list.push_back({event, std::move(key), std::make_shared<std::function<void()>>(std::move(reaction))});
}

void Stage::off(StageEvent event, std::string_view key) {
  auto& list = state_->reactions;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.event == event && r.key == key; });
  if (it != list.end()) list.erase(it);
}

void detail::sendStageEvent(StageState& ss, StageEvent event) {
  std::vector<std::shared_ptr<std::function<void()>>> due;
  for (const auto& r : ss.reactions)
    if (r.event == event) due.push_back(r.run);
  for (const auto& reaction : due) {
    const bool still = std::any_of(ss.reactions.begin(), ss.reactions.end(),
                                   [&](const auto& r) { return r.run == reaction; });
    if (!still || !*reaction) continue;
    guard(
        nullptr, [] { return std::string("stage reaction"); }, [&] { (*reaction)(); });
  }
}

void Stage::onScriptFailure(std::function<void(const std::string& what)> report) {
  state_->reportFailure = std::move(report);
}

int Stage::scriptFailures() const {
  return state_->failures;
}

}  // namespace qv
