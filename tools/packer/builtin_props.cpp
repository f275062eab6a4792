// What `is:` names. Kit props are data; the props that need a little logic are written here in
// C++: an item (its picture, box and hit shape from one SVG) and a link (an invisible hit shape
// named after the label it leads to). A new C++ prop is one more case in `instance`.
#include <filesystem>

#include "tools/packer/compose.h"
#include "tools/packer/fields.h"

namespace qv::packer {
namespace fs = std::filesystem;
namespace {

constexpr double kItemRoomScale = 0.5;

void checkKind(const std::string& kind, const std::string& value, const YAML::Node& at, const Scope& scope,
               const Kit& kit) {
  if (kind == "material" && !kit.materials().has(value))
    fail(at, scope, "unknown material \"" + value + "\"");
  if (kind == "prop" && !kit.prop(value)) fail(at, scope, "unknown prop \"" + value + "\"");
  if (kind == "number") {
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    if (value.empty() || *end) fail(at, scope, "\"" + value + "\" is not a number");
  }
  if (kind == "color" && (value.size() != 7 || value[0] != '#' ||
                          value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos))
    fail(at, scope, "\"" + value + "\" is not a colour #rrggbb");
}

// A prop's parameters into `ps`: the kit's defaults, then what the placement (`entry`) gives,
// each checked against its kind.
void readParams(const PropSource& source, const YAML::Node& entry, const Scope& scope, Scope& ps,
                const Kit& kit) {
  const YAML::Node& y = source.yaml;
  std::map<std::string, std::string> kinds;
  if (const YAML::Node params = y["params"]) {
    if (!params.IsMap()) fail(params, ps, "params are a map: {name: {kind: default}}");
    for (const auto& kv : params) {
      const std::string name = kv.first.Scalar();
      if (!kv.second.IsMap() || kv.second.size() != 1)
        fail(kv.second, ps,
             "parameter \"" + name + "\" is {kind: default}, one of material, number, text, color, prop");
      const auto def = *kv.second.begin();
      const std::string kind = def.first.Scalar();
      if (!isField(kind, {"material", "number", "text", "color", "prop"}))
        fail(def.first, ps, "unknown kind of parameter \"" + kind + "\"");
      kinds[name] = kind;
      ps.params[name] = str(def.second, Scope{ps.file, ps.dir, {}, {}, 0});
      checkKind(kind, ps.params[name], def.second, ps, kit);
    }
  }
  for (const auto& kv : entry) {
    const std::string key = kv.first.Scalar();
    if (isField(key, kPlacementFields)) continue;
    if (!kinds.count(key))
      fail(kv.first, scope, "prop \"" + source.name + "\" has no parameter \"" + key + "\"");
    ps.params[key] = str(kv.second, scope);
    checkKind(kinds[key], ps.params[key], kv.second, scope, kit);
  }
}

}  // namespace

NodePtr Composer::instance(const YAML::Node& entry, const Scope& scope, double& roomScale) {
  const std::string is = str(entry["is"], scope);
  const Mark at = markOf(entry["is"], scope);
  if (is == "item") {
    onlyFields(entry, scope, kPlacementFields, "an item");
    if (!entry["item"]) fail(entry, scope, "an item needs its item: name");
    roomScale = kItemRoomScale;
    return item(str(entry["item"], scope), markOf(entry["item"], scope));
  }
  if (NodePtr clip = layoutClip ? layoutClip(is, at) : nullptr) {
    onlyFields(entry, scope, kPlacementFields, "a placed clip");
    roomScale = 1;
    return clip;
  }
  if (const PropSource* source = kit_.prop(is)) return prop(*source, entry, scope, roomScale);
  fail(entry["is"], scope, "unknown prop \"" + is + "\"");
}

NodePtr Composer::prop(const PropSource& source, const YAML::Node& entry, const Scope& scope,
                       double& roomScale) {
  Scope ps{source.file, fs::path(source.file).parent_path().string(), {}, {}, 0};
  const YAML::Node& y = source.yaml;
  onlyFields(y, ps, kPropFields, "a prop");

  readParams(source, entry, scope, ps, kit_);

  std::string memoKey = source.name;
  for (const auto& [k, v] : ps.params) memoKey += "\n" + k + "=" + v;
  if (auto it = props_.find(memoKey); it != props_.end()) {
    roomScale = it->second.second;
    return it->second.first;
  }
  if (building_.count(source.name)) fail(entry["is"], scope, "prop \"" + source.name + "\" contains itself");
  building_.insert(source.name);
  inputs_.insert(source.file);
  struct Built {  // a prop that fails is no longer being built, for the next one that places it
    std::set<std::string>& building;
    const std::string& name;
    ~Built() { building.erase(name); }
  } built{building_, source.name};

  std::optional<Rect> box;
  if (y["size"]) {
    Point size = point(y["size"], ps);
    if (size.x <= 0 || size.y <= 0) fail(y["size"], ps, "a prop's size needs a width and a height above 0");
    box = Rect{0, 0, size.x, size.y};
  }
  NodePtr node = clipForm(y, ps, uniqueName(source.name), box);
  if (!box && node->picture) box = node->picture->box;
  if (!box) fail(y, ps, "a prop without a picture needs its size: [w, h]");
  node->bounds = *box;
  Point origin = y["origin"] ? point(y["origin"], ps) : Point{box->x + box->w / 2, box->y + box->h / 2};
  if (const YAML::Node anchors = y["anchors"]) {
    if (!anchors.IsMap()) fail(anchors, ps, "anchors are a map: {name: {at: [x, y], from: frame}}");
    for (const auto& kv : anchors) {
      onlyFields(kv.second, ps, {"at", "from"}, "an anchor");
      int from = kv.second["from"] ? whole(kv.second["from"], ps) : 1;
      node->anchors[kv.first.Scalar()] = {point(kv.second["at"], ps), from};
    }
  }
  shift(*node, -origin.x, -origin.y);
  if (const YAML::Node sounds = y["sounds"]) {
    if (!sounds.IsSequence()) fail(sounds, ps, "sounds are a list of names");
    for (const YAML::Node& s : sounds) propSounds.emplace_back(str(s, ps), markOf(s, ps));
  }
  roomScale = y["room"] ? num(y["room"], ps) : 1;
  props_[memoKey] = {node, roomScale};
  return node;
}

NodePtr Composer::item(const std::string& name, const Mark& at) {
  if (auto it = items_.find(name); it != items_.end()) return it->second;
  auto file = kit_.itemFile(name);
  if (!file) throw SourceError(at, "unknown item \"" + name + "\"");
  inputs_.insert(*file);
  std::string svg = kit_.materials().complete(readText(*file, at), *file);
  auto box = viewBox(svg);
  if (!box) throw SourceError(Mark{*file, 1}, "an item's SVG needs a viewBox");
  auto node = std::make_shared<Node>();
  node->name = uniqueName("item_" + name);
  node->mark = Mark{*file, 1};
  node->picture = PictureSource{svg, *file, *box};
  node->hit.kind = HitShape::Kind::Rect;
  node->hit.rect = *box;
  node->bounds = *box;
  shift(*node, -(box->x + box->w / 2), -(box->y + box->h / 2));
  items_[name] = node;
  return node;
}

NodePtr Composer::link(const HitShape& hit, const Mark& at) {
  auto node = std::make_shared<Node>();
  node->name = uniqueName("link");
  node->mark = at;
  node->hit = hit;
  return node;
}

NodePtr Composer::linkOver(const Node& thing, const Mark& at) {
  HitShape hit = thing.hit;
  if (hit.kind == HitShape::Kind::None) {
    Rect box = !thing.bounds.empty() ? thing.bounds : thing.picture ? thing.picture->box : Rect{};
    if (box.empty()) throw SourceError(at, "a link needs a thing with a hit shape or a size to lie over");
    hit.kind = HitShape::Kind::Rect;
    hit.rect = box;
  }
  return link(hit, at);
}

}  // namespace qv::packer
