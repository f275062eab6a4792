// A package layout: its scenes become the labelled frames of the root clip, with their rooms,
// things, links and generated close-ups; layers span scenes; items, sounds and exported clips.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "tools/packer/compose.h"
#include "tools/packer/fields.h"

namespace qv::packer {
namespace fs = std::filesystem;
namespace {

constexpr Point kStage{800, 500};

struct Scene {
  std::string label;
  Mark mark;
  int frames = 1;
  bool stop = true;
  std::vector<Child> children;
  NodePtr room;  // its backdrop, placed at `roomPose`
  Pose roomPose;
  std::vector<Composer::CloseupRequest> closeups;
  bool explicitScene = true;
};

// Letters, digits, _ - and ., not starting with - or . (a name is also a file name).
bool safeName(const std::string& name) {
  const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  if (name.empty() || !plain(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return plain(c) || c == '.' || c == '-'; });
}

// A map holding `base`'s fields with `extra` ones set before them; values keep their lines.
YAML::Node withFields(const YAML::Node& base, const std::vector<std::pair<std::string, YAML::Node>>& extra,
                      std::initializer_list<const char*> drop = {}) {
  YAML::Node merged = freshNode(YAML::NodeType::Map);
  for (const auto& [key, value] : extra) merged[key] = value;
  if (base.IsMap())
    for (const auto& kv : base)
      if (!isField(kv.first.Scalar(), drop) && !merged[kv.first.Scalar()])
        merged[kv.first.Scalar()] = kv.second;
  return merged;
}

YAML::Node list(std::initializer_list<YAML::Node> items) {
  YAML::Node seq = freshNode(YAML::NodeType::Sequence);
  for (const YAML::Node& n : items) seq.push_back(n);
  return seq;
}

class LayoutComposer {
 public:
  LayoutComposer(const std::string& file, const ComposeOptions& options, const Kit& kit,
                 std::set<std::string>& inputs, const YAML::Node& doc)
      : doc_(doc),
        scope_{file, fs::path(file).parent_path().string(), {}, {}, 0},
        options_(options),
        c_(kit, inputs) {}

  // Every fault goes into the result's faults; a part with a fault is left out and the rest is
  // composed, so that all of a layout's faults are found at once.
  Composed run() {
    Composed out;
    out.mark = Mark{scope_.file, 0};
    c_.attempt([&] { compose(out); });
    out.faults = std::move(c_.faults);
    return out;
  }

 private:
  void compose(Composed& out) {
    c_.attempt([&] {
      if (!doc_["package"]) fail(doc_, scope_, "a layout needs its package: name");
      out.package = str(doc_["package"], scope_);
      if (!safeName(out.package))
        fail(doc_["package"], scope_, "a package name is letters, digits, _ - and .");
    });
    rootName_ = doc_["root"] ? str(doc_["root"], scope_) : "gameMc";
    c_.reserveName(rootName_);
    c_.reserveName("items");
    const YAML::Node clips = doc_["clips"];
    if (clips && !clips.IsMap()) c_.attempt([&] { fail(clips, scope_, "clips are a map: {name: clip}"); });
    if (clips && clips.IsMap())
      for (const auto& kv : clips) c_.reserveName(kv.first.Scalar());
    c_.layoutClip = [this](const std::string& name, const Mark& at) { return clip(name, at); };

    composeScenes();
    out.root = assembleRoot();
    if (clips && clips.IsMap())
      for (const auto& kv : clips)
        c_.attempt([&] { out.exported.push_back(clip(kv.first.Scalar(), markOf(kv.first, scope_))); });
    c_.attempt([&] {
      if (NodePtr items = itemsClip()) out.exported.push_back(items);
    });
    c_.attempt([&] { out.sounds = sounds(); });
    c_.attempt([&] {
      if (const YAML::Node req = doc_["requires"]) {
        for (const YAML::Node& r : req.IsSequence() ? req : list({req}))
          out.requireFiles.push_back((fs::path(scope_.dir) / str(r, scope_)).lexically_normal().string());
      }
    });
  }

  NodePtr clip(const std::string& name, const Mark& at) {
    if (auto it = clips_.find(name); it != clips_.end()) {
      if (!it->second) throw SourceError(at, "clip \"" + name + "\" contains itself");
      return it->second;
    }
    const YAML::Node given = doc_["clips"] ? doc_["clips"][name] : YAML::Node(YAML::NodeType::Undefined);
    if (!given) return nullptr;
    onlyFields(given, scope_, kClipFields, "a clip");
    clips_[name] = nullptr;  // being composed: a clip that names it contains itself
    try {
      clips_[name] = c_.clipForm(given, scope_, name, std::nullopt);
    } catch (const SourceError&) {
      clips_.erase(name);  // so that the next one to name it hears the same fault, not a cycle
      throw;
    }
    return clips_[name];
  }

  void composeScenes() {
    const YAML::Node scenes = doc_["scenes"];
    if (!scenes || !scenes.IsMap()) fail(doc_, scope_, "a layout needs its scenes: {label: scene}");
    for (const auto& kv : scenes) c_.attempt([&] { composeScene(kv.first, kv.second); });
    makeCloseups();
  }

  // One scene; each of its parts that has a fault is left out, the scene itself is kept.
  void composeScene(const YAML::Node& key, const YAML::Node& value) {
    Scene s;
    s.label = str(key, scope_);
    s.mark = markOf(key, scope_);
    const YAML::Node given = value.IsNull() ? YAML::Node(YAML::NodeType::Map) : value;
    if (!given.IsMap()) fail(given, scope_, "expected a scene (a map of fields)");
    c_.attempt([&] {
      onlyFields(given, scope_, {"room", "things", "frames", "stop", "svg", "box"}, "a scene");
    });
    int mentioned = 1;
    if (const YAML::Node things = given["things"]; things && things.IsSequence())
      for (const YAML::Node& t : things)
        c_.attempt([&] { mentioned = std::max(mentioned, c_.lastFrame(t, scope_)); });
    s.frames = mentioned;
    c_.attempt([&] {
      if (given["frames"]) s.frames = whole(given["frames"], scope_);
      if (s.frames < mentioned) {
        s.frames = mentioned;
        fail(given["frames"], scope_, "the scene's things reach frame " + std::to_string(mentioned));
      }
    });
    c_.attempt([&] {
      if (given["stop"]) s.stop = boolean(given["stop"], scope_);
    });
    if (given["svg"])
      c_.attempt([&] {
        NodePtr backdrop = c_.clipForm(given, scope_, c_.uniqueName(s.label + "_backdrop"), std::nullopt);
        backdrop->children.clear();
        s.children.push_back({"", backdrop, 1, s.frames, {{1, Pose{}}}, s.mark});
      });
    if (const YAML::Node room = given["room"]) c_.attempt([&] { placeRoom(s, room); });
    c_.closeups.clear();
    c_.attempt([&] { c_.placeChildren(given["things"], scope_, s.frames, s.room != nullptr, s.children); });
    s.closeups = std::move(c_.closeups);
    for (const Scene& other : scenes_)
      if (other.label == s.label) throw SourceError(s.mark, "scene \"" + s.label + "\" is given twice");
    scenes_.push_back(std::move(s));
  }

  void placeRoom(Scene& s, const YAML::Node& room) {
    if (!room.IsMap()) fail(room, scope_, "a room is a map: {is: prop, parameters...}");
    YAML::Node is = room["is"] ? room["is"] : YAML::Node("room");
    YAML::Node entry = withFields(room, {{"is", is}});
    Scope rs = scope_;
    rs.fallbackLine = markOf(room, scope_).line;
    double roomScale = 1;
    s.room = c_.instance(entry, rs, roomScale);
    // The room's box starts at the stage's corner.
    s.roomPose.x = -s.room->bounds.x;
    s.roomPose.y = -s.room->bounds.y;
    s.children.insert(s.children.begin(),
                      Child{"", s.room, 1, s.frames, {{1, s.roomPose}}, markOf(room, scope_)});
  }

  // Each close-up goes right after its room's scene, or into the scene of its label if the
  // layout has one.
  void makeCloseups() {
    std::set<std::string> made;
    std::vector<std::vector<Scene>> after(scenes_.size());
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
      for (const Composer::CloseupRequest& r : scenes_[i].closeups)
        c_.attempt([&] {
          std::string label = str(r.given.IsMap() ? r.given["label"] : r.given, r.scope);
          if (label == scenes_[i].label) fail(r.given, r.scope, "a close-up cannot be its own room");
          if (!made.insert(label).second) fail(r.given, r.scope, "close-up \"" + label + "\" is made twice");
          auto target =
              std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& x) { return x.label == label; });
          if (target != scenes_.end()) {
            closeupInto(*target, scenes_[i], r);
            return;
          }
          Scene g;
          g.label = label;
          g.mark = r.thing.mark;
          g.explicitScene = false;
          closeupInto(g, scenes_[i], r);
          after[i].push_back(std::move(g));
        });
    }
    std::vector<Scene> ordered;
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
      ordered.push_back(std::move(scenes_[i]));
      for (Scene& g : after[i]) ordered.push_back(std::move(g));
    }
    scenes_ = std::move(ordered);
  }

  // The close-up of `r.thing` from `room`: the room's backdrop magnified around it, the thing at
  // close-up size under the scene's own things, and the back arrow on top.
  void closeupInto(Scene& target, const Scene& room, const Composer::CloseupRequest& r) {
    const YAML::Node defaults = doc_["closeups"];
    if (defaults) onlyFields(defaults, scope_, {"at", "scale", "zoom", "back"}, "closeups");
    auto setting = [&](const char* key) {
      if (r.given.IsMap() && r.given[key]) return std::pair{r.given[key], r.scope};
      return std::pair{defaults ? defaults[key] : YAML::Node(YAML::NodeType::Undefined), scope_};
    };
    if (r.given.IsMap()) onlyFields(r.given, r.scope, {"label", "at", "scale", "zoom"}, "a close-up");
    auto [atNode, atScope] = setting("at");
    auto [scaleNode, scaleScope] = setting("scale");
    auto [zoomNode, zoomScope] = setting("zoom");
    Point at = atNode ? point(atNode, atScope) : Point{400, 260};
    double scale = scaleNode ? num(scaleNode, scaleScope) : 1;
    double zoom = zoomNode ? num(zoomNode, zoomScope) : 2;

    std::vector<Child> made;
    const Pose& thingPose = r.thing.keys.front().pose;
    if (room.room) {
      double m = zoom * room.roomPose.scaleX;
      const Rect& b = room.room->bounds;
      Pose p;
      p.scaleX = p.scaleY = m;
      p.x = at.x - zoom * (thingPose.x - room.roomPose.x);
      p.y = at.y - zoom * (thingPose.y - room.roomPose.y);
      // Keep the stage covered where the magnified room allows it.
      p.x = std::clamp(p.x, std::min(kStage.x - m * (b.x + b.w), -m * b.x), -m * b.x);
      p.y = std::clamp(p.y, std::min(kStage.y - m * (b.y + b.h), -m * b.y), -m * b.y);
      made.push_back({"", room.room, 1, target.frames, {{1, p}}, r.thing.mark});
    }
    Pose tp = thingPose;
    tp.x = at.x;
    tp.y = at.y;
    tp.scaleX = tp.scaleY = scale;
    made.push_back({r.thing.name, r.thing.node, 1, target.frames, {{1, tp}}, r.thing.mark});
    target.children.insert(target.children.begin(), made.begin(), made.end());

    YAML::Node back = defaults && defaults["back"] ? defaults["back"] : defaultBack();
    Scope bs = scope_;
    bs.fallbackLine = r.thing.mark.line;
    std::vector<Child> arrow;
    c_.placeChildren(list({withFields(back, {}, {"name", "link", "closeup"})}), bs, target.frames, false,
                     arrow);
    for (Child& a : arrow) a.name = room.label;
    target.children.insert(target.children.end(), arrow.begin(), arrow.end());
  }

  // {is: back, at: [400, 470]}, built without lines so that faults point at the close-up.
  static YAML::Node defaultBack() {
    YAML::Node back = freshNode(YAML::NodeType::Map);
    back["is"] = "back";
    back["at"] = list({YAML::Node(400), YAML::Node(470)});
    return back;
  }

  NodePtr assembleRoot() {
    auto root = std::make_shared<Node>();
    root->name = rootName_;
    root->mark = Mark{scope_.file, 1};
    root->stops.push_back(1);
    int start = 2;
    for (Scene& s : scenes_) {
      root->labels.emplace_back(s.label, start);
      if (s.stop) root->stops.push_back(start + s.frames - 1);
      ranges_[s.label] = {start, start + s.frames - 1};
      for (Child c : s.children) {
        c.from += start - 1;
        c.to += start - 1;
        for (PoseKey& k : c.keys) k.frame += start - 1;
        root->children.push_back(std::move(c));
      }
      start += s.frames;
    }
    root->frames = start - 1;
    if (const YAML::Node layers = doc_["layers"]) {
      if (!layers.IsSequence()) c_.attempt([&] { fail(layers, scope_, "layers are a list of placements"); });
      if (layers.IsSequence())
        for (const YAML::Node& layer : layers) c_.attempt([&] { placeLayer(*root, layer); });
    }
    return root;
  }

  void placeLayer(Node& root, const YAML::Node& layer) {
    if (!layer.IsMap() || !layer["from"] || !layer["to"])
      fail(layer, scope_, "a layer needs from: and to: labels");
    auto range = [&](const char* key) {
      std::string label = str(layer[key], scope_);
      auto it = ranges_.find(label);
      if (it == ranges_.end()) fail(layer[key], scope_, "no scene \"" + label + "\"");
      return it->second;
    };
    int from = range("from").first, to = range("to").second;
    if (to < from) fail(layer, scope_, "a layer's to: scene comes before its from: scene");
    YAML::Node entry =
        withFields(layer, {{"frames", list({YAML::Node(from), YAML::Node(to)})}}, {"from", "to"});
    Scope ls = scope_;
    ls.fallbackLine = markOf(layer, scope_).line;
    c_.placeChildren(list({entry}), ls, root.frames, false, root.children);
  }

  // The symbol `items`: item kind k on frame k.
  NodePtr itemsClip() {
    const YAML::Node items = doc_["items"];
    if (!items) return nullptr;
    if (!items.IsSequence() || items.size() == 0) fail(items, scope_, "items are a list of item names");
    auto node = std::make_shared<Node>();
    node->name = "items";
    node->mark = markOf(items, scope_);
    node->frames = static_cast<int>(items.size());
    for (int k = 1; k <= node->frames; ++k) {
      const YAML::Node name = items[static_cast<std::size_t>(k - 1)];
      node->stops.push_back(k);
      c_.attempt([&] {
        node->children.push_back({"",
                                  c_.item(str(name, scope_), markOf(name, scope_)),
                                  k,
                                  k,
                                  {{k, Pose{}}},
                                  markOf(name, scope_)});
      });
    }
    return node;
  }

  std::map<std::string, std::string> sounds() {
    std::vector<std::pair<std::string, Mark>> wanted = c_.propSounds;
    if (const YAML::Node list = doc_["sounds"]) {
      if (!list.IsSequence()) fail(list, scope_, "sounds are a list of names");
      for (const YAML::Node& s : list) wanted.emplace_back(str(s, scope_), markOf(s, scope_));
    }
    std::vector<std::string> dirs{(fs::path(scope_.dir) / "sounds").string()};
    dirs.insert(dirs.end(), options_.soundDirs.begin(), options_.soundDirs.end());
    dirs.push_back((fs::path(c_.kit().root()) / "sounds").string());
    std::map<std::string, std::string> found;
    std::set<std::string> missing;
    for (const auto& want : wanted) {
      const std::string& name = want.first;
      const Mark& mark = want.second;
      if (found.count(name) || missing.count(name)) continue;
      c_.attempt([&] {
        if (!safeName(name)) throw SourceError(mark, "a sound name is letters, digits, _ - and .");
        for (const std::string& dir : dirs) {
          fs::path f = fs::path(dir) / (name + ".ogg");
          if (fs::is_regular_file(f)) {
            found[name] = f.lexically_normal().string();
            c_.inputs().insert(found[name]);
            return;
          }
        }
        missing.insert(name);
        throw SourceError(mark, "no sound \"" + name + "\": no " + name + ".ogg in the sound folders");
      });
    }
    return found;
  }

  const YAML::Node doc_;
  Scope scope_;
  const ComposeOptions& options_;
  Composer c_;
  std::string rootName_;
  std::map<std::string, NodePtr> clips_;
  std::vector<Scene> scenes_;
  std::map<std::string, std::pair<int, int>> ranges_;
};

}  // namespace

Composed compose(const std::string& layoutFile, const ComposeOptions& options,
                 const std::function<const Kit&(const std::string&)>& kitFor, std::set<std::string>& inputs) {
  inputs.insert(layoutFile);
  const NodePool pool;
  YAML::Node doc = loadYaml(layoutFile);
  Scope scope{layoutFile, fs::path(layoutFile).parent_path().string(), {}, {}, 0};
  std::vector<std::string> misspelt;  // a field of the layout that it has no use for
  try {
    onlyFields(
        doc, scope,
        {"package", "root", "kit", "requires", "sounds", "items", "closeups", "clips", "scenes", "layers"},
        "a package layout");
  } catch (const SourceError& e) {
    if (!doc.IsMap()) throw;
    misspelt = e.faults();
  }
  std::string kit =
      doc["kit"] ? (fs::path(scope.dir) / str(doc["kit"], scope)).lexically_normal().string() : options.kit;
  const Kit& k = kitFor(kit);
  inputs.insert(k.files().begin(), k.files().end());
  Composed out = LayoutComposer(layoutFile, options, k, inputs, doc).run();
  out.faults.insert(out.faults.begin(), misspelt.begin(), misspelt.end());
  return out;
}

}  // namespace qv::packer
