// The small package of level 1, built from a table with the names, frame counts and labels of
// the level's package: "path frames label=frame ... @from-to" per clip, "a{1-4}" for a1 to a4,
// "~" for a clip that takes no pointer input (the wheel's turning part, which sweeps over its grip).
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "fixture.h"
#include "support/placements.h"

namespace qv::level01::test {
namespace {

struct ViewTable {
  const char* label;
  const char* clips;
};

const ViewTable kViews[] = {
    {"main1",
     "zoom21;zoom1;zoom8;zoom9;zoom23;zoom3;zoom29;zoom13;zoom16;zoom7;shit1;house;house.house 14 s1=1 s2=2 "
     "s3=14;"
     "house.house.oc1 1 @2-14;psymbol4;psymbol6;psymbol8;psymbol9;box1;box1.box1 8;drawer5 8;drawer5.V{1-4} "
     "7;"
     "drawer5.oc 1 @8;stand10;stand10.b{1-4} 2;stand10.b{1-4}.v 2;stand11 8;stand11.oc 1 @8;drawer4 8 s1=2;"
     "drawer4.a{1-4} 7;drawer4.oc 1 @8"},
    {"main2",
     "zoom2;zoom24;zoom19;zoom10;zoom27;zoom15;zoom22;zoom17;zoom11;shit2;msgMc 3 s1=1 s3=2 s2=3;stand6 8;"
     "stand6.hit{1-4} 6;stand6.oc 1 @8;psymbol3;psymbol5;psymbol10;clobe;clobe.clobe 8;clobe.clobe1 10;"
     "clobe.clobe1.box 8 @10;clobe.clobe1.box.wheel 4 s1=1 s2=2 s3=3 s4=4;clobe.clobe1.box.oc 1 @8;"
     "horn 91 s1=1 s2=15 s3=34 s4=47 s5=60 s6=73 s7=90 s8=91;horn.hit 1 @15-73;horn.planted{1-3} 1 "
     "@90;stand9;stand9.hit 8;"
     "bird 16 s1=1 s2=7 s3=16;bird.oc1 1 @2-16;bird.oc2 1 @16;bird.hit;drawer3 8 s1=2;drawer3.k{1-4} 7;"
     "drawer3.oc 1 @8"},
    {"main3",
     "zoom4;zoom5;zoom6;zoom20;zoom28;zoom25;zoom41;zoom14;zoom26;shit4;dRoom 2;dRoom.FPlace 12 s1=1 s2=5 "
     "s3=12 @1;"
     "dRoom.drawer2 8 s1=2 @2;dRoom.drawer2.m{1-4} 7;dRoom.drawer2.oc 1 @8;dRoom.psymbol1 1 @2;dRoom.stand7 "
     "8 @2;"
     "dRoom.stand7.hit;dRoom.stand7.oc 1 @8;dRoom.psymbol7 1 @2;dRoom.box10 8 @2;dRoom.stand8 1 @2;"
     "dRoom.stand8.hit 8;dRoom.stand8.hit.b{1-6} 2 @8;dRoom.stand8.hit.b1.oc 1 @2"},
    {"main4",
     "zoom30;zoom31;zoom32;zoom33;zoom34;zoom35;zoom36;zoom42;main5;shit6;drawer1 8;drawer1.oc 1 @8;drawer7 "
     "8;"
     "drawer7.r{1-7} 8;drawer7.b{1-7};board1 8;board1.oc 1 @8;stand1;stand1.opcap 2;stand1.hit "
     "6;stand1.b{1-4}"},
    {"main5",
     "zoom43;zoom37;zoom40;shit8;Gboard;Well1 8;Well1.hit;cup1 8;cup1.hit;cup1.oc1 1 @8;cup1.oc2 1 @8"},
    {"main6", "zoom38;zoom39;shit10;box9 8 s1=2;box9.hit;box9.oc 1 @8"},
    {"zoom1", "psymbol9"},
    {"zoom2", "psymbol10"},
    {"zoom3", "box1 8 s1=2;box1.hit"},
    {"zoom4", "psymbol1;bck;FPlace 12 s1=1 s2=5 s3=12;hit"},
    {"zoom5", ""},
    {"zoom6", ""},
    {"zoom7", "drawer5 8;drawer5.V{1-4} 7;drawer5.oc 1 @8"},
    {"zoom8", "stand10;stand10.b{1-4} 2;stand11 8;stand11.oc 1 @8"},
    {"zoom9", ""},
    {"zoom10",
     "clobe;clobe.hit1 8;clobe.hit1.hit;clobe.hit2 10;clobe.hit2.box 8 @10;clobe.hit2.box.wheel 4 s1=1 s2=2 "
     "s3=3 s4=4;"
     "clobe.hit2.box.oc 1 @8"},
    {"zoom11", ""},
    {"zoom12",
     "cupb2 8;cupb2.wheel 4 s1=1 s2=2 s3=3 s4=4;cupb2.wheel.btn1;cupb2.wheel.rota 1 ~;cupb2.oc 1 @8"},
    {"zoom13", "psymbol8"},
    {"zoom14", "box10 8 s1=2;box10.hit;psymbol7"},
    {"zoom15",
     "psymbol5;clobe;clobe.clobe 8;clobe.clobe1 10;clobe.clobe1.box 8 @10;clobe.clobe1.box.wheel 4 s1=1 s2=2 "
     "s3=3 s4=4;"
     "clobe.clobe1.box.oc 1 @8;stand6 8;stand6.hit{1-4} 6;stand6.oc 1 @8;bird 16 s1=1 s2=7 s3=16;bird.oc1 1 "
     "@2-16;"
     "bird.oc2 1 @16;bird.hit"},
    {"zoom16", "drawer4 8 s1=2;drawer4.a{1-4} 7;drawer4.oc 1 @8"},
    {"zoom17", "stand9;stand9.hit 8"},
    {"zoom18", ""},
    {"zoom19", "drawer3 8 s1=2;drawer3.k{1-4} 7;drawer3.oc 1 @8"},
    {"zoom20", "stand8;stand8.hit 8;stand8.hit.b{1-6} 2 @8;stand8.hit.b1.oc 1 @2"},
    {"zoom21", "psymbol6"},
    {"zoom22", "psymbol5"},
    {"zoom23", "psymbol4"},
    {"zoom24", "psymbol3"},
    {"zoom25", "stand7 8;stand7.hit;stand7.oc 1 @8"},
    {"zoom26", "psymbol2"},
    {"zoom27", "stand6 8;stand6.hit{1-4} 6;stand6.oc 1 @8"},
    {"zoom28", "psymbol1"},
    {"zoom29",
     "house 14 s1=1 s2=2 s3=14;house.oc1 1 @2-14;house.drawer1 2 @14;house.drawer1.oc 1 @2;house.oc 1 @14;"
     "house.stand1 1 @14;house.stand1.opcap 2;house.hit 1 @14"},
    {"zoom30", "stand1 6;stand1.hit"},
    {"zoom31", "stand2 6;stand2.hit"},
    {"zoom32", "stand3 6;stand3.hit"},
    {"zoom33", "stand4;stand4.hit 6;stand4.hit.hit"},
    {"zoom34", "stand5 8;stand5.vc 1 @8;stand5.vc.oc"},
    {"zoom35", "drawer7 8;drawer7.r{1-7} 8;drawer7.b{1-7}"},
    {"zoom36", "board1 8;board1.oc 1 @8"},
    {"zoom37", "Well1 8;Well1.hit"},
    {"zoom38", "box9 8 s1=2;box9.hit;box9.oc 1 @8"},
    {"zoom39", ""},
    {"zoom40", "Gboard"},
    {"zoom41", "drawer2 8 s1=2;drawer2.m{1-4} 7;drawer2.oc 1 @8"},
    {"zoom42", "drawer1 8 s1=2;drawer1.n{1-4} 7;drawer1.oc 1 @8"},
    {"zoom43", "cup1 8;cup1.hit;cup1.oc1 1 @8;cup1.oc2 1 @8"},
    {"zoom44", ""},
    {"zoom45", ""},
    {"zoom46", ""},
    {"zoom47", ""},
    {"zoom48", ""},
    {"iner1", "box8 8 s1=2;box8.hit;box8.oc1 1 @8;box8.oc2 1 @8"},
    {"iner2", ""},
    {"iner3", "box7 8 s1=2;box7.hit;box7.oc 1 @8"},
    {"iner4", "box6 8 s1=2;box6.hit;box6.oc 1 @8"},
    {"iner5", "box5 8 s1=2;box5.hit"},
    {"iner6", "box4 8 s1=2;box4.hit"},
    {"iner7", "box3 8 s1=2;box3.hit;box3.oc 1 @8"},
    {"iner8", "box2 8 s1=2;box2.hit;box2.oc 1 @8"},
    {"iner9", ""},
    {"iner10", ""},
    {"iner11", ""},
    {"iner12", ""},
    {"iner13", ""},
    {"iner14", ""},
};

constexpr int kKinds = 32;  // frames of the slots and of the flying item
constexpr double kSize = 30;
constexpr double kGap = 4;
constexpr double kSceneBottom = 326;  // the heads-up display lies below

// One clip of a view, with the clips placed inside it.
struct Node {
  std::string name;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;
  int from = 0, to = 0;  // frames of the parent it spans; 0: all
  bool input = true;     // "~" in the table: takes no pointer input
  std::vector<std::unique_ptr<Node>> children;
  double w = kSize, h = kSize;  // with its children
};

std::vector<std::string> expand(const std::string& word) {
  const auto open = word.find('{');
  if (open == std::string::npos) return {word};
  const auto dash = word.find('-', open);
  const auto close = word.find('}', dash);
  std::vector<std::string> out;
  for (int k = std::stoi(word.substr(open + 1)); k <= std::stoi(word.substr(dash + 1)); ++k)
    for (auto& rest : expand(word.substr(close + 1)))
      out.push_back(word.substr(0, open) + std::to_string(k) + rest);
  return out;
}

Node& childOf(Node& parent, const std::string& name) {
  for (auto& c : parent.children)
    if (c->name == name) return *c;
  throw std::runtime_error("the fixture names " + name + " before its parent");
}

void addClip(Node& root, const std::string& line) {
  std::istringstream words(line);
  std::string path;
  words >> path;
  Node proto;
  std::string word;
  if (words >> word) proto.frames = std::stoi(word);
  while (words >> word) {
    if (word == "~") {
      proto.input = false;
    } else if (word[0] == '@') {
      const auto dash = word.find('-');
      proto.from = std::stoi(word.substr(1));
      proto.to = dash == std::string::npos ? proto.from : std::stoi(word.substr(dash + 1));
    } else {
      const auto eq = word.find('=');
      proto.labels.emplace_back(word.substr(0, eq), std::stoi(word.substr(eq + 1)));
    }
  }
  std::sort(proto.labels.begin(), proto.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  for (const std::string& full : expand(path)) {
    Node* at = &root;
    std::istringstream parts(full);
    std::string part;
    std::vector<std::string> chain;
    while (std::getline(parts, part, '.')) chain.push_back(part);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) at = &childOf(*at, chain[i]);
    auto node = std::make_unique<Node>();
    node->name = chain.back();
    node->frames = proto.frames;
    node->labels = proto.labels;
    node->from = proto.from;
    node->to = proto.to;
    node->input = proto.input;
    at->children.push_back(std::move(node));
  }
}

// Children in a row under their parent's own square.
void measure(Node& n) {
  if (n.children.empty()) return;
  double w = 0, h = 0;
  for (auto& c : n.children) {
    measure(*c);
    w += c->w + kGap;
    h = std::max(h, c->h);
  }
  n.w = std::max(kSize, w - kGap);
  n.h = kSize + kGap + h;
}

Symbol square(std::string name, int frames, double size = kSize) {
  Symbol s = qv::testing::rectSymbol(std::move(name), frames, {0, 0, size, size});
  s.stops = {1, frames};
  return s;
}

using qv::testing::add;
using qv::testing::place;

// The node's symbol and those of its children, named after the view and the path.
void emit(Library& lib, const Node& n, const std::string& symbolName) {
  Symbol s = square(symbolName, n.frames);
  s.takesInput = n.input;
  s.labels = n.labels;  // no stop at a label: the scripts bound there stop what must stop
  double x = 0;
  for (const auto& c : n.children) {
    const std::string childSymbol = symbolName + "." + c->name;
    emit(lib, *c, childSymbol);
    const int from = c->from ? c->from : 1;
    const int to = c->to ? c->to : n.frames;
    s.children.push_back(place(c->name, childSymbol, from, to, x, kSize + kGap));
    x += c->w + kGap;
  }
  lib.symbols[symbolName] = std::move(s);
}

Symbol text(std::string name) {
  return qv::testing::withText(square(std::move(name), 1, 30), {0, 0, 120, 24});
}

}  // namespace

Library fixtureLibrary() {
  Library lib;
  lib.root = "gameMc";
  for (const char* s : {"quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_slide", "quor_drawer",
                        "quor_dooropen", "quor1_soundBg"})
    lib.sounds[s] = std::string("sounds/") + s + ".ogg";

  Symbol game;
  game.name = "gameMc";
  std::vector<std::string> labels = {"add", "start", "inst", "game"};
  for (const ViewTable& v : kViews) labels.push_back(v.label);
  labels.push_back("cong");
  game.frames = static_cast<int>(labels.size()) + 1;  // frame 1 is empty and unlabelled
  for (int f = 1; f <= game.frames; ++f) game.stops.push_back(f);
  for (std::size_t i = 0; i < labels.size(); ++i)
    game.labels.emplace_back(labels[i], static_cast<int>(i) + 2);
  auto frameOf = [&](const std::string& l) {
    for (const auto& [name, f] : game.labels)
      if (name == l) return f;
    return 0;
  };
  auto& c = game.children;

  // Screens.
  Symbol button = square("button", 1);
  add(lib, button);
  Symbol anim = square("anim", 3);
  anim.stops.clear();  // the start screen's buttons play in
  add(lib, anim);
  c.push_back(place("btnPlay", "anim", frameOf("start"), frameOf("start"), 300, 200));
  c.push_back(place("btnContinue", "anim", frameOf("start"), frameOf("start"), 300, 260));
  c.push_back(place("backbtn", "anim", frameOf("inst"), frameOf("inst"), 300, 200));
  add(lib, text("text"));
  c.push_back(place("score", "text", frameOf("cong"), frameOf("cong"), 300, 100));
  c.push_back(place("playagnbtn", "button", frameOf("cong"), frameOf("cong"), 300, 200));
  c.push_back(place("Homebtn", "button", frameOf("cong"), frameOf("cong"), 360, 200));
  c.push_back(place("ShareGameMc", "button", frameOf("cong"), frameOf("cong"), 420, 200));

  // Views: their clips flow in rows over the upper part of the stage.
  for (const ViewTable& v : kViews) {
    Node root;
    std::string clips = v.clips;
    std::istringstream items(clips);
    std::string one;
    while (std::getline(items, one, ';'))
      if (!one.empty()) addClip(root, one);
    const std::string view = v.label;
    if (view.starts_with("zoom")) addClip(root, "downbtn");
    if (view.starts_with("iner")) addClip(root, "closeBtn");
    const int f = frameOf(view);
    double x = 0, y = 0, row = 0;
    for (const auto& n : root.children) {
      measure(*n);
      if (x > 0 && x + n->w > 800) {
        x = 0;
        y += row + kGap;
        row = 0;
      }
      if (y + n->h > kSceneBottom) throw std::runtime_error("the fixture's view " + view + " is too full");
      const std::string symbolName = view + "/" + n->name;
      emit(lib, *n, symbolName);
      c.push_back(place(n->name, symbolName, f, f, x, y));
      x += n->w + kGap;
      row = std::max(row, n->h);
    }
  }

  // The heads-up display: one instance from "game" to the last inner view, in the lower band.
  const int hudFrom = frameOf("game"), hudTo = frameOf("iner14");
  Symbol slot = square("slot", kKinds, 36);
  slot.stops.clear();
  for (int k = 1; k <= kKinds; ++k) slot.stops.push_back(k);
  add(lib, slot);
  Symbol container = square("container", 1, 36);
  for (int k = 1; k <= 47; ++k)
    container.children.push_back(
        place("i" + std::to_string(k), "slot", 1, 1, ((k - 1) % 12) * 40.0, ((k - 1) / 12) * 40.0));
  add(lib, container);
  Symbol content = square("content", 1, 1);
  content.children.push_back(place("mcContainer", "container", 1, 1, 0, 0));
  add(lib, content);
  c.push_back(place("mcContent", "content", hudFrom, hudTo, 300, 334));
  Symbol flyer = slot;
  flyer.name = "flyer";
  add(lib, flyer);
  Symbol track = square("track", 1, 20);
  track.hit.rect = {0, 0, 12, 150};
  add(lib, track);
  add(lib, square("thumb", 1, 12));
  Symbol bar = square("scrollbar", 1, 12);
  bar.children.push_back(place("track", "track", 1, 1, 0, 0));
  bar.children.push_back(place("thumb", "thumb", 1, 1, 0, 0));
  add(lib, bar);
  c.push_back(place("_mcScrollbar", "scrollbar", hudFrom, hudTo, 785, 334));
  add(lib, square("panel", 1, 60));
  c.push_back(place("_soundmc", "panel", hudFrom, hudTo, 100, 100, false));
  c.push_back(place("timeText", "text", hudFrom, hudTo, 0, 440));
  c.push_back(place("txtObject", "text", hudFrom, hudTo, 0, 470));
  add(lib, square("toggle", 2));
  Symbol pause = square("pause", 2, 1);
  pause.children.push_back(place("MC", "button", 2, 2, 150, 440));
  add(lib, pause);
  c.push_back(place("pauseMc", "pause", hudFrom, hudTo, 0, 0));
  c.push_back(place("Home_btn", "button", hudFrom, hudTo, 0, 340));
  c.push_back(place("btnMute", "toggle", hudFrom, hudTo, 40, 340));
  c.push_back(place("pausebut", "toggle", hudFrom, hudTo, 80, 340));
  c.push_back(place("WalkThroughMc", "toggle", hudFrom, hudTo, 120, 340));
  c.push_back(place("rateMc1", "button", hudFrom, hudTo, 160, 340));
  c.push_back(place("_tween", "flyer", hudFrom, hudTo, 0, 0, false));
  add(lib, std::move(game));
  return lib;
}

}  // namespace qv::level01::test
