// What a clip holds behind its interface, and the runtime's internal operations on clips. Only
// the runtime's own sources include this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/clip.h"
#include "platform/runtime/detail/affine.h"

namespace qv {

namespace detail {

// Where the script of a clip's latest arrival at a frame stands (see docs/runtime.md, arrivals).
enum class Owed : std::uint8_t {
  Pending,  // the arrival's own pass will run the frame's script
  Open,     // no script ran for this arrival: binding one now owes a run
  Done,     // a script ran, or is queued, for this arrival
};

// The pose properties that a script has set; the timeline's keys no longer drive them.
enum PoseBit : std::uint8_t {
  kPoseX = 1,
  kPoseY = 2,
  kPoseScaleX = 4,
  kPoseScaleY = 8,
  kPoseRotation = 16,
  kPoseAlpha = 32,
  kPoseVisible = 64,
};

// A placement of the clip's symbol and the instance it has built, if any.
struct Slot {
  enum class State : std::uint8_t {
    None,  // no instance: one is built when the parent enters the placement's range
    Live,  // `instance` is the placement's child
    Gone,  // a script took the instance away; none is built until the placement starts again
  };
  State state = State::None;
  Clip* instance = nullptr;
};

struct ReactionEntry {
  ClipEvent event;
  std::string key;
  std::shared_ptr<Reaction> run;  // shared so that a running reaction survives its removal
};

}  // namespace detail

struct Clip::State {
  std::string name;
  const Symbol* symbol = nullptr;
  const Library* library = nullptr;
  const PackageFiles* files = nullptr;
  Clip* parent = nullptr;
  Stage* rootOf = nullptr;        // set on a stage's root clip only
  std::vector<ClipPtr> children;  // bottom first

  // timeline
  std::vector<detail::Slot> slots;  // one per placement of the symbol
  int placement = -1;               // index of the parent's placement that built it; -1 otherwise
  int frame = 1;
  bool playing = true;
  std::uint64_t arrival = 0;  // counts arrivals at frames; a queued script checks it
  detail::Owed owed = detail::Owed::Open;
  std::vector<std::pair<int, std::shared_ptr<Script>>> scripts;  // frame index -> script

  // look
  Pose pose;
  std::uint8_t owned = 0;  // PoseBit set by scripts
  std::optional<Glow> glow;
  bool handCursor = false;
  std::string text;
  std::optional<HitShape> hit;  // set by code; the symbol's otherwise

  // input
  bool takesInput = true;
  bool passesInput = true;
  std::vector<detail::ReactionEntry> reactions;
};

namespace detail {

struct StageState;

// The runtime's way into the private parts of clips and stages.
struct Access {
  using ClipState = Clip::State;
  static ClipState& of(Clip& clip) { return *clip.state_; }
  static const ClipState& of(const Clip& clip) { return *clip.state_; }
  static StageState& of(Stage& stage);
  static const StageState& of(const Stage& stage);
  static ClipPtr newClip();
};
using ClipState = Access::ClipState;

// --- construction and the timeline (timeline.cpp)
// A clip of `symbol` with the children of its first frame, whose first arrival is still pending.
ClipPtr build(const Library& library, const Symbol& symbol, const PackageFiles* files, int nesting);
// Moves `clip` to `frame` and updates its timeline children; what the timeline dropped is added to
// `dropped`. Runs no script.
void tickFrame(Clip& clip, int frame, std::vector<ClipPtr>& dropped);
// Runs the script of the clip's pending arrival, then those of its children whose arrival is
// pending, parent first and siblings bottom first.
void arrive(Clip& clip);
// The next frame of a playing clip, or 0 when it does not move on its own.
int nextPlayedFrame(const Clip& clip);
bool animates(const Clip& clip);

// --- children (clip.cpp)
// Sends the leaving event to every clip of each subtree that was on the display; the timeline's
// instances also let go of their scripts and reactions, since nothing can bring them back.
void sendLeaving(std::vector<ClipPtr>& left, bool wereOnDisplay, bool fromTimeline);
void detachChild(Clip& parent, std::size_t index);

// --- look (pose.cpp)
void markChanged(const Clip& clip);
// Sets the timeline's pose on a child, leaving alone what scripts have set.
void applyTimelinePose(Clip& clip, const Pose& pose);

// --- geometry (geometry.cpp)
Affine localMatrix(const Clip& clip);
Affine stageMatrix(const Clip& clip);
const HitShape& hitShapeOf(const Clip& clip);
// Whether a point in the clip's units lies on the clip as one piece (its shape, or its own
// content and its visible children's).
bool pieceContains(const Clip& clip, Point local);
// The innermost clip at `point` (in the parent's units) that takes input, or null.
Clip* findTarget(Clip& clip, Point point);

// --- reactions (input.cpp)
bool hasReaction(const Clip& clip, ClipEvent event);
void dispatch(Clip& current, const Event& event);
// Dispatches to the target, then to each of its ancestors.
void bubble(Clip& target, ClipEvent kind, Point stagePoint);

}  // namespace detail
}  // namespace qv
