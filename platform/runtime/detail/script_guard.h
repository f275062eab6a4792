// Every script, reaction, delay and tween callback runs inside a guard: a failure abandons it,
// is counted and reported, and play goes on. Scripts owed by a late binding run once the
// outermost guarded call has returned.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/clip.h"
#include "platform/runtime/events.h"

namespace qv {
class Stage;
}

namespace qv::detail {

// Holds off the queue of owed scripts while something runs; the outermost scope flushes it.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// Marks the stage whose input or clock is being served, so that a failure of a clip off the
// display is still reported to the right stage.
class ServingStage {
 public:
  explicit ServingStage(Stage* stage);
  ~ServingStage();
  ServingStage(const ServingStage&) = delete;
  ServingStage& operator=(const ServingStage&) = delete;

 private:
  Stage* previous_;
};

// Reports one abandoned script: to `where`'s stage, else the stage being served, else the newest.
void reportFailure(const Clip* where, const std::string& what);
void registerStage(Stage* stage);
void unregisterStage(Stage* stage);
void forEachStage(const std::function<void(Stage&)>& visit);

// Queues one run of `clip`'s current frame script, dropped if the clip moves first.
void oweRun(Clip& clip);

template <class Describe, class Body>
void guard(const Clip* where, Describe&& describe, Body&& body) {
  Scope scope;
  try {
    body();
  } catch (const std::exception& e) {
    reportFailure(where, describe() + ": " + e.what());
  }
}

}  // namespace qv::detail
