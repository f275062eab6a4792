// A clip: a timeline of numbered frames with labels, the children its frames place, and the
// pictures and text it draws. Scripts are bound to frames at run time; pointer and display
// events reach the clip's reactions. See docs/runtime.md for the rules every clip keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/events.h"
#include "platform/runtime/symbol.h"

namespace qv {

class Stage;
class PackageFiles;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;
namespace detail {
struct Access;
}

// A frame script. Bound per instance; it may jump this clip or any other, also the level clip.
using Script = std::function<void()>;

struct Glow {
  std::uint32_t color = 0xffd070ff;  // 0xRRGGBBAA; the alpha is the glow's opacity
  double strength = 1;               // 0 to about 4
  bool inner = false;
  // How far an inner glow reaches in from the edge, across and down, in stage units.
  double blurX = 6;
  double blurY = 6;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // A clip of `symbol` from `library`; the library and the package outlive every clip made from them.
  static ClipPtr make(const Library& library, const std::string& symbol, const PackageFiles* files);
  // An empty one-frame clip with nothing drawn, for code-made containers.
  static ClipPtr makeEmpty(std::string name = "");
  virtual ~Clip();

  // --- identity and place on the display
  const std::string& name() const;
  void setName(std::string name);
  const Symbol* symbol() const;       // null for a code-made clip
  const Library* library() const;     // where its symbol came from
  const PackageFiles* files() const;  // its package's pictures and sounds
  Clip* parent() const;
  Stage* stage() const;  // null while it is not on the display
  bool onDisplay() const { return stage() != nullptr; }
  ClipPtr self() { return shared_from_this(); }

  // --- timeline (frames count from 1)
  int frame() const;
  int totalFrames() const;
  bool playing() const;
  std::string label() const;       // the nearest label at or before the current frame
  std::string frameLabel() const;  // this frame's own label, or ""
  const std::vector<std::pair<std::string, int>>& labels() const;
  std::optional<int> frameOf(std::string_view label) const;
  void play();
  void stop();
  void jumpTo(int frame);  // and stop; a frame outside 1..total is clamped
  // Jumps to `label` and stops; a label the clip lacks changes nothing, not even the play state.
  void jumpTo(std::string_view label);  // a label the clip lacks changes nothing
  void playFrom(int frame);
  void playFrom(std::string_view label);
  void stepForward();   // stops; stays at the last frame
  void stepBackward();  // stops; stays at the first frame
  // Binds `script` to the frame with index `frameIndex` (counted from 0); binding again replaces
  // it, an empty script removes it.
  void setFrameScript(int frameIndex, Script script);

  // --- children, bottom first
  int numChildren() const;
  Clip* childAt(int index) const;
  int indexOf(const Clip* child) const;      // -1 if not a child
  Clip* child(std::string_view name) const;  // the topmost child of that name, or null
  // A descendant by a dotted path of instance names; throws ScriptError when one is missing.
  Clip& at(std::string_view path) const;
  Clip& addChild(ClipPtr child);  // on top; taken from its old parent first
  Clip& insertChild(ClipPtr child, int index);
  ClipPtr removeChild(Clip& child);  // sends the leaving event; harmless if not a child
  void moveChild(Clip& child, int index);
  void bringToFront(Clip& child);  // changes both drawing and hit order

  // --- pose, in the parent's units
  double x() const;
  double y() const;
  void setX(double value);
  void setY(double value);
  void moveTo(Point p);
  double scaleX() const;
  double scaleY() const;
  void setScaleX(double value);
  void setScaleY(double value);
  double rotation() const;  // degrees, read back in (-180, 180]
  void setRotation(double degrees);
  double alpha() const;
  void setAlpha(double value);
  bool visible() const;
  void setVisible(bool value);
  // Size of the bounds in the parent's units, hidden children counted; setting one scales.
  double width() const;
  double height() const;
  void setWidth(double value);
  void setHeight(double value);
  Rect bounds(const Clip* space) const;  // in `space`'s units; null means the stage
  Point localToStage(Point local) const;
  Point stageToLocal(Point stagePoint) const;
  bool overlaps(const Clip& other) const;  // their stage bounds overlap
  // Whether a stage point falls inside this clip's hit shape or one of its visible children's.
  bool coversPoint(Point stagePoint) const;

  // --- filters and look
  void setGlow(std::optional<Glow> glow);
  std::optional<Glow> glow() const;
  void clearFilters();
  void setHandCursor(bool value);
  bool handCursor() const;

  // --- text, for a clip whose symbol is a text field
  bool isText() const;
  const std::string& text() const;
  void setText(std::string text);

  // --- pointer input
  bool takesInput() const;
  void setTakesInput(bool value);
  bool passesInput() const;
  void setPassesInput(bool value);
  // Where the clip takes the pointer, in its own units: its symbol's shape unless code set one.
  const HitShape& hitShape() const;
  void setHitShape(HitShape shape);  // for code-made clips such as a scroll bar's track
  // Follows the pointer keeping the offset from where it was grabbed, inside `limits` (in the
  // parent's units; a rectangle of width 200 and height 0 makes a slider). One drag at a time.
  void beginDrag(std::optional<Rect> limits = std::nullopt);
  void endDrag();

  // --- reactions. A reaction is known by its event and key; adding the same pair again adds
  // nothing, reactions run in the order they were added, removing an unknown one is harmless.
  void on(ClipEvent event, std::string key, Reaction reaction);
  void off(ClipEvent event, std::string_view key);
  bool has(ClipEvent event, std::string_view key) const;

 protected:
  Clip();

 private:
  friend class Stage;
  friend struct detail::Access;
  struct State;
  std::unique_ptr<State> state_;
};

// A number as a text field shows it: whole numbers without a fraction, "Infinity", "-Infinity"
// and "NaN" spelt out, anything else in the shortest form that reads back the same.
std::string numberText(double value);

}  // namespace qv
