#include "tools/packer/yaml_read.h"

#include <cmath>
#include <cstring>

namespace qv::packer {

Mark markOf(const YAML::Node& node, const Scope& scope) {
  int line = node.IsDefined() ? node.Mark().line : -1;
  return Mark{scope.file, line >= 0 ? line + 1 : scope.fallbackLine};
}

void fail(const YAML::Node& node, const Scope& scope, const std::string& reason) {
  throw SourceError(markOf(node, scope), reason);
}

std::string str(const YAML::Node& node, const Scope& scope) {
  if (!node.IsScalar()) fail(node, scope, "expected a single value here");
  std::string text = substitute(node.Scalar(), scope.params, markOf(node, scope));
  for (const auto& [name, value] : scope.copy) {
    const std::string key = "{" + name + "}";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

double num(const YAML::Node& node, const Scope& scope) {
  std::string text = str(node, scope);
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(d))
    fail(node, scope, "\"" + text + "\" is not a number");
  return d;
}

int whole(const YAML::Node& node, const Scope& scope) {
  double d = num(node, scope);
  if (d != std::floor(d) || std::fabs(d) > 1e6)
    fail(node, scope, "expected a whole number, not " + str(node, scope));
  return static_cast<int>(d);
}

bool boolean(const YAML::Node& node, const Scope& scope) {
  std::string text = str(node, scope);
  if (text == "true" || text == "yes") return true;
  if (text == "false" || text == "no") return false;
  fail(node, scope, "expected true or false, not \"" + text + "\"");
}

Point point(const YAML::Node& node, const Scope& scope) {
  if (!node.IsSequence() || node.size() != 2) fail(node, scope, "expected [x, y]");
  return {num(node[0], scope), num(node[1], scope)};
}

Rect rect(const YAML::Node& node, const Scope& scope) {
  if (!node.IsSequence() || node.size() != 4) fail(node, scope, "expected [x, y, w, h]");
  Rect r{num(node[0], scope), num(node[1], scope), num(node[2], scope), num(node[3], scope)};
  if (r.w <= 0 || r.h <= 0) fail(node, scope, "a box needs a width and a height above 0");
  return r;
}

std::uint32_t color(const YAML::Node& node, const Scope& scope) {
  std::string s = str(node, scope);
  bool hex =
      s.size() > 1 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex || (s.size() != 7 && s.size() != 9)) fail(node, scope, "\"" + s + "\" is not a colour #rrggbb");
  auto value = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  return s.size() == 7 ? (value << 8) | 0xffu : value;
}

HitShape hitShape(const YAML::Node& node, const Scope& scope) {
  HitShape h;
  if (node.IsSequence()) {
    h.kind = HitShape::Kind::Rect;
    h.rect = rect(node, scope);
    return h;
  }
  onlyFields(node, scope, {"polygon"}, "a hit shape");
  const YAML::Node points = node["polygon"];
  if (!points.IsSequence() || points.size() < 3) fail(node, scope, "a hit polygon needs 3 points or more");
  h.kind = HitShape::Kind::Polygon;
  for (const YAML::Node& p : points) h.polygon.push_back(point(p, scope));
  return h;
}

TextStyle textStyle(const YAML::Node& node, const Scope& scope) {
  onlyFields(node, scope, {"text", "box", "size", "color", "align", "bold"}, "a text field");
  TextStyle t;
  if (node["text"]) t.text = str(node["text"], scope);
  if (!node["box"]) fail(node, scope, "a text field needs its box");
  t.rect = rect(node["box"], scope);
  if (node["size"]) t.size = num(node["size"], scope);
  if (node["color"]) t.color = color(node["color"], scope);
  if (node["bold"]) t.bold = boolean(node["bold"], scope);
  if (node["align"]) {
    std::string a = str(node["align"], scope);
    const auto align = alignNamed(a);
    if (!align) fail(node["align"], scope, "align is left, center or right, not \"" + a + "\"");
    t.align = *align;
  }
  return t;
}

namespace {
NodePool* current = nullptr;  // composing runs on one thread
}  // namespace

NodePool::NodePool() : nodes_(YAML::NodeType::Sequence), outer_(current) {
  current = this;
}

NodePool::~NodePool() {
  current = outer_;
}

YAML::Node freshNode(YAML::NodeType::value type) {
  YAML::Node node(type);
  if (current) current->nodes_.push_back(node);  // the new node's one-node pool joins the shared one
  return node;
}

bool isField(const std::string& key, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (key == f) return true;
  return false;
}

void onlyFields(const YAML::Node& map, const Scope& scope, std::initializer_list<const char*> allowed,
                const std::string& what) {
  if (!map.IsMap()) fail(map, scope, "expected " + what + " (a map of fields)");
  for (const auto& kv : map) {
    std::string key = kv.first.Scalar();
    if (!isField(key, allowed)) fail(kv.first, scope, what + " has no field \"" + key + "\"");
  }
}

}  // namespace qv::packer
