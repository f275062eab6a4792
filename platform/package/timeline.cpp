#include "platform/package/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/package/package.h"

namespace qv {
namespace {

using nlohmann::json;

constexpr int kMaxFrames = 100000;
constexpr int kMaxPixels = 16384;
// What the JSON reader may build. Level 1's timeline, the largest, nests 8 deep and holds about
// 90 000 values; a timeline past these bounds is refused before it can exhaust the memory.
constexpr int kMaxNesting = 32;
constexpr long kMaxValues = 1'000'000;

// --- writing

json rectJson(const Rect& r) {
  return json::array({r.x, r.y, r.w, r.h});
}

std::string colorText(std::uint32_t rgba) {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%08x", static_cast<unsigned>(rgba));
  return buf;
}

json keyJson(const PoseKey& key) {
  const Pose def;
  const Pose& p = key.pose;
  json k = {{"frame", key.frame}};
  if (p.x != def.x) k["x"] = p.x;
  if (p.y != def.y) k["y"] = p.y;
  if (p.scaleX != def.scaleX) k["sx"] = p.scaleX;
  if (p.scaleY != def.scaleY) k["sy"] = p.scaleY;
  if (p.rotation != def.rotation) k["r"] = p.rotation;
  if (p.alpha != def.alpha) k["a"] = p.alpha;
  if (p.visible != def.visible) k["v"] = p.visible;
  return k;
}

json symbolJson(const Symbol& s) {
  json j = {{"frames", s.frames}};
  if (!s.labels.empty()) {
    json labels = json::array();
    for (const auto& [label, frame] : s.labels) labels.push_back(json::array({label, frame}));
    j["labels"] = labels;
  }
  if (!s.stops.empty()) j["stops"] = s.stops;
  if (!s.children.empty()) {
    json children = json::array();
    for (const Placement& c : s.children) {
      json keys = json::array();
      for (const PoseKey& k : c.keys) keys.push_back(keyJson(k));
      json pj = {{"symbol", c.symbol}, {"from", c.from}, {"to", c.to}, {"keys", keys}};
      if (!c.name.empty()) pj["name"] = c.name;
      children.push_back(pj);
    }
    j["children"] = children;
  }
  if (s.picture) {
    j["picture"] = {{"file", s.picture->id},
                    {"rect", rectJson(s.picture->rect)},
                    {"pixels", json::array({s.picture->pixelWidth, s.picture->pixelHeight})}};
  }
  if (s.text) {
    const TextStyle& t = *s.text;
    j["text"] = {{"text", t.text},
                 {"rect", rectJson(t.rect)},
                 {"size", t.size},
                 {"color", colorText(t.color)},
                 {"align", alignName(t.align)},
                 {"bold", t.bold}};
  }
  if (s.hit.kind == HitShape::Kind::Rect) j["hit"] = {{"rect", rectJson(s.hit.rect)}};
  if (s.hit.kind == HitShape::Kind::Polygon) {
    json points = json::array();
    for (const Point& p : s.hit.polygon) points.push_back(json::array({p.x, p.y}));
    j["hit"] = {{"polygon", points}};
  }
  if (!s.takesInput) j["input"] = false;
  if (!s.passesInput) j["passes"] = false;
  if (s.denseBoard) j["dense"] = true;
  return j;
}

// --- reading. A malformed part throws Refusal; decodeTimeline turns it into its message.

struct Refusal {
  std::string why;
};

[[noreturn]] void refuse(std::string why) {
  throw Refusal{std::move(why)};
}

const json& field(const json& obj, const char* name, const std::string& where) {
  auto it = obj.find(name);
  if (it == obj.end()) refuse(where + " has no \"" + name + "\"");
  return *it;
}

double number(const json& v, const std::string& where) {
  if (!v.is_number()) refuse(where + " is not a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) refuse(where + " is not a finite number");
  return d;
}

int integer(const json& v, const std::string& where, int lo, int hi) {
  if (!v.is_number_integer()) refuse(where + " is not a whole number");
  auto i = v.get<long long>();
  if (i < lo || i > hi)
    refuse(where + " is " + std::to_string(i) + ", outside " + std::to_string(lo) + ".." +
           std::to_string(hi));
  return static_cast<int>(i);
}

std::string text(const json& v, const std::string& where) {
  if (!v.is_string()) refuse(where + " is not a string");
  return v.get<std::string>();
}

bool flag(const json& obj, const char* name, bool def, const std::string& where) {
  auto it = obj.find(name);
  if (it == obj.end()) return def;
  if (!it->is_boolean()) refuse(where + "." + name + " is not true or false");
  return it->get<bool>();
}

double numberOr(const json& obj, const char* name, double def, const std::string& where) {
  auto it = obj.find(name);
  return it == obj.end() ? def : number(*it, where + "." + name);
}

const json& array(const json& v, const std::string& where) {
  if (!v.is_array()) refuse(where + " is not a list");
  return v;
}

Rect rect(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 4) refuse(where + " is not [x, y, w, h]");
  Rect r{number(v[0], where), number(v[1], where), number(v[2], where), number(v[3], where)};
  if (r.w < 0 || r.h < 0) refuse(where + " has a negative size");
  return r;
}

std::uint32_t color(const json& v, const std::string& where) {
  std::string s = text(v, where);
  if (s.size() != 9 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    refuse(where + " is not a colour #rrggbbaa");
  return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

Picture picture(const json& v, const std::string& where) {
  Picture p;
  p.id = text(field(v, "file", where), where + ".file");
  if (p.id.empty()) refuse(where + ".file is empty");
  p.rect = rect(field(v, "rect", where), where + ".rect");
  const json& px = field(v, "pixels", where);
  if (!px.is_array() || px.size() != 2) refuse(where + ".pixels is not [w, h]");
  p.pixelWidth = integer(px[0], where + ".pixels", 1, kMaxPixels);
  p.pixelHeight = integer(px[1], where + ".pixels", 1, kMaxPixels);
  return p;
}

TextStyle textStyle(const json& v, const std::string& where) {
  TextStyle t;
  if (v.contains("text")) t.text = text(v["text"], where + ".text");
  t.rect = rect(field(v, "rect", where), where + ".rect");
  t.size = numberOr(v, "size", t.size, where);
  if (v.contains("color")) t.color = color(v["color"], where + ".color");
  if (v.contains("align")) {
    std::string a = text(v["align"], where + ".align");
    const auto align = alignNamed(a);
    if (!align) refuse(where + ".align is \"" + a + "\", not left, center or right");
    t.align = *align;
  }
  t.bold = flag(v, "bold", false, where);
  return t;
}

HitShape hitShape(const json& v, const std::string& where) {
  HitShape h;
  if (!v.is_object()) refuse(where + " is not a hit shape");
  if (v.contains("rect")) {
    h.kind = HitShape::Kind::Rect;
    h.rect = rect(v["rect"], where + ".rect");
  } else if (v.contains("polygon")) {
    h.kind = HitShape::Kind::Polygon;
    for (const json& p : array(v["polygon"], where + ".polygon")) {
      if (!p.is_array() || p.size() != 2) refuse(where + ".polygon has a point that is not [x, y]");
      h.polygon.push_back({number(p[0], where), number(p[1], where)});
    }
    if (h.polygon.size() < 3) refuse(where + ".polygon has fewer than 3 points");
  } else {
    refuse(where + " has neither \"rect\" nor \"polygon\"");
  }
  return h;
}

PoseKey poseKey(const json& v, const std::string& where, int lo, int hi) {
  if (!v.is_object()) refuse(where + " is not a key");
  PoseKey k;
  k.frame = integer(field(v, "frame", where), where + ".frame", lo, hi);
  Pose& p = k.pose;
  p.x = numberOr(v, "x", p.x, where);
  p.y = numberOr(v, "y", p.y, where);
  p.scaleX = numberOr(v, "sx", p.scaleX, where);
  p.scaleY = numberOr(v, "sy", p.scaleY, where);
  p.rotation = numberOr(v, "r", p.rotation, where);
  p.alpha = numberOr(v, "a", p.alpha, where);
  p.visible = flag(v, "v", p.visible, where);
  return k;
}

Placement placement(const json& v, const std::string& where, int frames) {
  if (!v.is_object()) refuse(where + " is not a placement");
  Placement c;
  if (v.contains("name")) c.name = text(v["name"], where + ".name");
  c.symbol = text(field(v, "symbol", where), where + ".symbol");
  c.from = integer(field(v, "from", where), where + ".from", 1, frames);
  c.to = integer(field(v, "to", where), where + ".to", c.from, frames);
  int last = 0;
  for (const json& k : array(field(v, "keys", where), where + ".keys")) {
    PoseKey key = poseKey(k, where + ".keys", c.from, c.to);
    if (key.frame <= last) refuse(where + ".keys are not in ascending frames");
    if (last == 0 && key.frame != c.from)
      refuse(where + ".keys do not start at frame " + std::to_string(c.from));
    last = key.frame;
    c.keys.push_back(key);
  }
  if (c.keys.empty()) refuse(where + " has no keys");
  return c;
}

Symbol symbol(const std::string& name, const json& v) {
  const std::string where = "symbol \"" + name + "\"";
  if (!v.is_object()) refuse(where + " is not an object");
  Symbol s;
  s.name = name;
  s.frames = integer(field(v, "frames", where), where + ".frames", 1, kMaxFrames);
  if (v.contains("labels")) {
    for (const json& l : array(v["labels"], where + ".labels")) {
      if (!l.is_array() || l.size() != 2) refuse(where + ".labels has an entry that is not [label, frame]");
      s.labels.emplace_back(text(l[0], where + ".labels"), integer(l[1], where + ".labels", 1, s.frames));
    }
  }
  if (v.contains("stops"))
    for (const json& f : array(v["stops"], where + ".stops"))
      s.stops.push_back(integer(f, where + ".stops", 1, s.frames));
  if (v.contains("children")) {
    int i = 0;
    for (const json& c : array(v["children"], where + ".children"))
      s.children.push_back(placement(c, where + " child " + std::to_string(++i), s.frames));
  }
  if (v.contains("picture")) s.picture = picture(v["picture"], where + ".picture");
  if (v.contains("text")) s.text = textStyle(v["text"], where + ".text");
  if (v.contains("hit")) s.hit = hitShape(v["hit"], where + ".hit");
  s.takesInput = flag(v, "input", true, where);
  s.passesInput = flag(v, "passes", true, where);
  s.denseBoard = flag(v, "dense", false, where);
  return s;
}

// A symbol that contains itself would be built without end, and one nested absurdly deep would
// exhaust the stack of whoever builds it. Walked without recursion for the same reason.
void refuseCycles(const Library& lib) {
  constexpr int kMaxDepth = 100;
  std::map<const Symbol*, int> depth;  // finished symbols: how deep their tree goes
  std::set<const Symbol*> open;
  struct Step {
    const Symbol* symbol;
    std::size_t next;
  };
  for (const auto& [name, start] : lib.symbols) {
    if (depth.count(&start)) continue;
    std::vector<Step> path{{&start, 0}};
    open.insert(&start);
    while (!path.empty()) {
      Step& top = path.back();
      if (top.next < top.symbol->children.size()) {
        const Symbol* child = lib.find(top.symbol->children[top.next++].symbol);
        if (open.count(child)) refuse("symbol \"" + child->name + "\" contains itself");
        if (depth.count(child)) continue;
        if (path.size() >= kMaxDepth) refuse("symbol \"" + name + "\" nests more than 100 deep");
        open.insert(child);
        path.push_back({child, 0});
        continue;
      }
      int d = 1;
      for (const Placement& c : top.symbol->children) d = std::max(d, 1 + depth[lib.find(c.symbol)]);
      if (d > kMaxDepth) refuse("symbol \"" + top.symbol->name + "\" nests more than 100 deep");
      depth[top.symbol] = d;
      open.erase(top.symbol);
      path.pop_back();
    }
  }
}

Library library(const json& doc) {
  if (!doc.is_object()) refuse("the timeline is not a JSON object");
  int format = integer(field(doc, "format", "the timeline"), "the timeline's format", 0, 1 << 30);
  if (format != kPackageFormat)
    refuse("the package has format " + std::to_string(format) + "; this game reads format " +
           std::to_string(kPackageFormat));
  Library lib;
  const json& symbols = field(doc, "symbols", "the timeline");
  if (!symbols.is_object()) refuse("the timeline's symbols are not an object");
  for (const auto& [name, v] : symbols.items()) lib.symbols.emplace(name, symbol(name, v));
  lib.root = text(field(doc, "root", "the timeline"), "the timeline's root");
  if (!lib.find(lib.root)) refuse("the timeline's root \"" + lib.root + "\" is not one of its symbols");
  for (const auto& [name, s] : lib.symbols)
    for (const Placement& c : s.children)
      if (!lib.find(c.symbol))
        refuse("symbol \"" + name + "\" places \"" + c.symbol + "\", which the timeline lacks");
  refuseCycles(lib);
  if (doc.contains("sounds")) {
    const json& sounds = doc["sounds"];
    if (!sounds.is_object()) refuse("the timeline's sounds are not an object");
    for (const auto& [name, file] : sounds.items()) lib.sounds[name] = text(file, "sound \"" + name + "\"");
  }
  return lib;
}

// Walks the timeline's text without building anything and stops at the first value past the
// bounds. (The reader's own callback hook is not used for this: on every object's end it scans the
// object's parent, so a list of many objects would take a time that grows with their square.)
class Bounds final : public json::json_sax_t {
 public:
  std::optional<std::string> refused;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(json::number_integer_t) override { return value(); }
  bool number_unsigned(json::number_unsigned_t) override { return value(); }
  bool number_float(json::number_float_t, const json::string_t&) override { return value(); }
  bool string(json::string_t&) override { return value(); }
  bool binary(json::binary_t&) override { return value(); }
  bool key(json::string_t&) override { return true; }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return stop("the timeline is not valid JSON");
  }

 private:
  int depth_ = 0;
  long values_ = 0;

  bool stop(std::string why) {
    refused = std::move(why);
    return false;
  }
  bool value() {
    if (depth_ >= kMaxNesting)
      return stop("the timeline nests more than " + std::to_string(kMaxNesting) + " deep");
    if (++values_ > kMaxValues)
      return stop("the timeline holds more than " + std::to_string(kMaxValues) + " values");
    return true;
  }
  bool open() {
    if (!value()) return false;
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
};

// Parses the timeline's text once it is known to be within the bounds, so that what is built stays
// small whatever the text holds.
json parseBounded(std::string_view text) {
  Bounds bounds;
  if (!json::sax_parse(text.begin(), text.end(), &bounds))
    refuse(bounds.refused.value_or("the timeline is not valid JSON"));
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) refuse("the timeline is not valid JSON");
  return doc;
}

}  // namespace

std::string encodeTimeline(const Library& lib) {
  json symbols = json::object();
  for (const auto& [name, s] : lib.symbols) symbols[name] = symbolJson(s);
  json doc = {{"format", kPackageFormat}, {"root", lib.root}, {"symbols", symbols}};
  if (!lib.sounds.empty()) doc["sounds"] = lib.sounds;
  return doc.dump();
}

std::variant<Library, std::string> decodeTimeline(std::string_view text) {
  try {
    return library(parseBounded(text));
  } catch (const Refusal& r) {
    return r.why;
  }
}

}  // namespace qv
