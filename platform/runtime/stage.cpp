// The stage itself: its root clip, its reactions to application events and failure reports.
#include "platform/runtime/stage.h"

#include <algorithm>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/reactions.h"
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
  if (detail::findReaction(list, event, key) != list.end()) return;
  list.push_back({event, std::move(key), std::make_shared<std::function<void()>>(std::move(reaction))});
}

void Stage::off(StageEvent event, std::string_view key) {
  auto& list = state_->reactions;
  auto it = detail::findReaction(list, event, key);
  if (it != list.end()) list.erase(it);
}

void detail::sendStageEvent(StageState& ss, StageEvent event) {
  detail::runReactions(ss.reactions, event, [](const std::function<void()>& reaction) {
    guard(
        nullptr, [] { return std::string("stage reaction"); }, [&] { reaction(); });
  });
}

void Stage::onScriptFailure(std::function<void(const std::string& what)> report) {
  state_->reportFailure = std::move(report);
}

int Stage::scriptFailures() const {
  return state_->failures;
}

}  // namespace qv
