// What a package says about one kind of clip: its frames, labels, pictures, text and the
// children its timeline places. Pure data: the package reader fills it, the clip runtime
// instantiates it, the packer writes it. Frames are counted from 1 throughout.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool operator==(const Rect&) const = default;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// Where a clip takes pointer input, in its own units. None: the bounds of what it draws.
struct HitShape {
  enum class Kind { None, Rect, Polygon };
  Kind kind = Kind::None;
  Rect rect;
  std::vector<Point> polygon;
  bool operator==(const HitShape&) const = default;
};

// The part of a clip's state that the timeline may key. Rotation is in degrees.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  bool operator==(const Pose&) const = default;
};

// A keyed pose of a placement; between two keys the pose is interpolated linearly
// (visibility holds the earlier key's value), after the last key it holds.
struct PoseKey {
  int frame = 1;
  Pose pose;
};

// One placement of a child on the timeline: one instance for as long as the clip stays within
// [from, to]. Placements are listed bottom first.
struct Placement {
  std::string name;    // instance name; may be empty
  std::string symbol;  // the symbol it instantiates
  int from = 1;
  int to = 1;
  std::vector<PoseKey> keys;  // at least one, the first at `from`
};

// A bitmap drawn under the clip's children, covering `rect` in the clip's units.
struct Picture {
  std::string id;  // file name inside the package
  Rect rect;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

struct TextStyle {
  enum class Align { Left, Center, Right };
  std::string text;  // initial text
  Rect rect;         // the field's box in the clip's units
  double size = 16;
  std::uint32_t color = 0xffffffff;  // 0xRRGGBBAA
  Align align = Align::Left;
  bool bold = false;
};

// An alignment as packages and layouts write it: "left", "center" or "right".
inline const char* alignName(TextStyle::Align align) {
  switch (align) {
    case TextStyle::Align::Center:
      return "center";
    case TextStyle::Align::Right:
      return "right";
    case TextStyle::Align::Left:
      break;
  }
  return "left";
}
inline std::optional<TextStyle::Align> alignNamed(std::string_view name) {
  for (auto align : {TextStyle::Align::Left, TextStyle::Align::Center, TextStyle::Align::Right})
    if (name == alignName(align)) return align;
  return std::nullopt;
}

struct Symbol {
  std::string name;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;  // (label, frame), in timeline order
  std::vector<int> stops;                           // frames on which the timeline itself stops
  std::vector<Placement> children;
  std::optional<Picture> picture;
  std::optional<TextStyle> text;
  HitShape hit;
  bool takesInput = true;   // the clip reacts to the pointer itself
  bool passesInput = true;  // the pointer reaches its children
  bool denseBoard = false;  // its children are the cells of a dense board (36-unit taps)
};

// All the symbols of one package, and its sounds by name.
struct Library {
  std::map<std::string, Symbol> symbols;
  std::string root;                           // the symbol of the package's root clip
  std::map<std::string, std::string> sounds;  // sound name -> file inside the package
  const Symbol* find(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
  }
};

}  // namespace qv
