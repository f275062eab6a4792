#include "platform/runtime/detail/script_guard.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/runtime/detail/clip_state.h"
#include "platform/runtime/detail/stage_state.h"

namespace qv::detail {
namespace {

struct OwedRun {
  std::weak_ptr<Clip> clip;
  std::uint64_t arrival = 0;
};

// The one thread's runtime context. Plain globals: the runtime is single-threaded by design.
struct Context {
  int depth = 0;
  bool flushing = false;
  std::vector<OwedRun> owed;
  std::vector<Stage*> stages;  // live stages, oldest first
  Stage* serving = nullptr;
};

Context& context() {
  static Context instance;
  return instance;
}

void runOwed(const OwedRun& entry) {
  ClipPtr clip = entry.clip.lock();
  if (!clip) return;
  detail::ClipState& st = Access::of(*clip);
  if (st.arrival != entry.arrival) return;  // it moved on: the run is dropped
  auto it = std::find_if(st.scripts.begin(), st.scripts.end(),
                         [&](const auto& s) { return s.first == st.frame - 1; });
  if (it == st.scripts.end()) return;
  std::shared_ptr<Script> script = it->second;
  const int frame = st.frame;
  guard(
      clip.get(), [&] { return "script of '" + clip->name() + "' at frame " + std::to_string(frame); },
      [&] { (*script)(); });
}

void flush() {
  Context& cx = context();
  if (cx.flushing) return;
  cx.flushing = true;
  for (std::size_t i = 0; i < cx.owed.size(); ++i) {
    OwedRun entry = cx.owed[i];
    runOwed(entry);
  }
  cx.owed.clear();
  cx.flushing = false;
}

}  // namespace

Scope::Scope() {
  ++context().depth;
}

Scope::~Scope() {
  Context& cx = context();
  if (--cx.depth == 0 && !cx.owed.empty()) {
    ++cx.depth;  // the flush's own scripts must not flush again
    flush();
    --cx.depth;
  }
}

ServingStage::ServingStage(Stage* stage) : previous_(context().serving) {
  context().serving = stage;
}
ServingStage::~ServingStage() {
  context().serving = previous_;
}

void registerStage(Stage* stage) {
  context().stages.push_back(stage);
}

void unregisterStage(Stage* stage) {
  Context& cx = context();
  std::erase(cx.stages, stage);
  if (cx.serving == stage) cx.serving = nullptr;
}

void forEachStage(const std::function<void(Stage&)>& visit) {
  const std::vector<Stage*> stages = context().stages;
  for (Stage* stage : stages) visit(*stage);
}

void reportFailure(const Clip* where, const std::string& what) {
  Context& cx = context();
  Stage* stage = where ? where->stage() : nullptr;
  if (!stage) stage = cx.serving;
  if (!stage && !cx.stages.empty()) stage = cx.stages.back();
  if (!stage) {
    std::fprintf(stderr, "abandoned %s\n", what.c_str());
    return;
  }
  StageState& ss = Access::of(*stage);
  ++ss.failures;
  if (ss.reportFailure) {
    auto report = ss.reportFailure;  // a reporter may replace itself
    report(what);
  }
}

void oweRun(Clip& clip) {
  Scope scope;  // outside any script the run happens as soon as the binding returns
  context().owed.push_back({clip.self(), Access::of(clip).arrival});
}

}  // namespace qv::detail
