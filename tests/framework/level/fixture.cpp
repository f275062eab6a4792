#include "fixture.h"

#include <gtest/gtest.h>

#include "support/placements.h"
#include "support/pointer.h"

namespace qv::fw::test {
namespace {

constexpr int kKinds = 8;  // frames of the slot and flying-item clips

using qv::testing::add;
using qv::testing::place;

Symbol symbol(std::string name, int frames, Rect hit = {0, 0, 60, 60}) {
  return qv::testing::rectSymbol(std::move(name), frames, hit);
}

Symbol text(std::string name) {
  return qv::testing::withText(symbol(std::move(name), 1, {0, 0, 120, 30}), {0, 0, 120, 30});
}

}  // namespace

// Frames of the level clip: 1 empty, then one frame per label.
enum Frame {
  kAdd = 2,
  kStart,
  kInst,
  kGame,
  kMain1,
  kMain2,
  kZoom1,
  kZoom2,
  kZoom3,
  kIner1,
  kCong,
  kFrames = kCong
};

Library testLibrary() {
  Library lib;
  lib.root = "gameMc";
  for (const char* s : {"quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_drawer", "quor_slide"})
    lib.sounds[s] = std::string("sounds/") + s + ".ogg";

  add(lib, symbol("button", 1));
  add(lib, symbol("item", 1, {0, 0, 50, 50}));
  Symbol anim3 = symbol("anim3", 3, {0, 0, 100, 50});
  anim3.stops.clear();  // start screen buttons play their animation
  add(lib, anim3);
  Symbol anim2 = symbol("anim2", 2, {0, 0, 100, 50});
  anim2.stops.clear();
  add(lib, anim2);
  add(lib, symbol("toggle", 2, {0, 0, 50, 50}));
  add(lib, symbol("slot", kKinds, {0, 0, 50, 50}));
  add(lib, symbol("flyer", kKinds, {0, 0, 50, 50}));
  add(lib, text("text"));
  add(lib, symbol("track", 1, {0, 0, 20, 200}));
  add(lib, symbol("thumb", 1, {0, 0, 20, 40}));
  add(lib, symbol("dial", 7, {0, 0, 50, 50}));  // shows 1 to 6, as the kit's dials
  Symbol socket = symbol("socket", 3, {0, 0, 50, 50});
  socket.stops = {1, 3};
  add(lib, socket);

  Symbol pause = symbol("pause", 2, {0, 0, 10, 10});
  pause.children.push_back(place("MC", "button", 2, 2, 370, 220));
  add(lib, pause);

  Symbol bar = symbol("scrollbar", 1, {0, 0, 20, 200});
  bar.children.push_back(place("track", "track", 1, 1, 0, 0));
  bar.children.push_back(place("thumb", "thumb", 1, 1, 0, 0));
  add(lib, bar);

  Symbol container = symbol("container", 1, {0, 0, 50, 50});
  for (int k = 1; k <= 6; ++k)
    container.children.push_back(place("i" + std::to_string(k), "slot", 1, 1, 0, (k - 1) * 60.0));
  add(lib, container);
  Symbol content = symbol("content", 1, {0, 0, 50, 360});
  content.children.push_back(place("mcContainer", "container", 1, 1, 0, 0));
  add(lib, content);
  Symbol panel = symbol("soundpanel", 1, {0, 0, 200, 100});
  add(lib, panel);

  // The drawer of main1: four dials, opening from "s1", the key on its last frame.
  Symbol drawer = symbol("drawer", 5, {0, 0, 240, 80});
  drawer.stops.clear();
  drawer.stops.push_back(5);
  drawer.labels = {{"s1", 2}};
  for (int d = 1; d <= 4; ++d)
    drawer.children.push_back(place("a" + std::to_string(d), "dial", 1, 5, (d - 1) * 60.0, 0));
  drawer.children.push_back(place("oc", "item", 5, 5, 70, 60));
  add(lib, drawer);

  // The box of main2: tapped at its child `hit`, it opens from "s1" and shows the Box inside.
  Symbol box = symbol("box", 4, {0, 0, 100, 100});
  box.stops = {1, 4};
  box.labels = {{"s1", 2}};
  box.children.push_back(place("hit", "button", 1, 4, 20, 20));
  box.children.push_back(place("oc", "item", 4, 4, 25, 25));
  add(lib, box);

  // The stand of zoom1: takes the stone on its child `hit`.
  Symbol stand = symbol("stand", 3, {0, 0, 100, 100});
  stand.stops = {1, 3};
  stand.children.push_back(place("hit", "button", 1, 3, 20, 20));
  add(lib, stand);

  // The press order of zoom1: buttons b1 to b3, the coin on its last frame.
  Symbol order = symbol("order", 3, {0, 0, 200, 60});
  order.stops = {1, 3};
  for (int b = 1; b <= 3; ++b)
    order.children.push_back(place("b" + std::to_string(b), "toggle", 1, 3, (b - 1) * 70.0, 0));
  order.children.push_back(place("oc", "item", 3, 3, 220, 0));
  add(lib, order);

  // The sockets of zoom2: three sockets; when all are filled the box opens and the level ends.
  Symbol sockets = symbol("sockets", 3, {0, 0, 200, 80});
  sockets.stops = {1, 3};
  for (int s = 1; s <= 3; ++s)
    sockets.children.push_back(place("i" + std::to_string(s), "socket", 1, 3, (s - 1) * 60.0, 10));
  add(lib, sockets);

  Symbol game;
  game.name = "gameMc";
  game.frames = kFrames;
  for (int f = 1; f <= kFrames; ++f) game.stops.push_back(f);
  game.labels = {{"add", kAdd},     {"start", kStart}, {"inst", kInst},   {"game", kGame},
                 {"main1", kMain1}, {"main2", kMain2}, {"zoom1", kZoom1}, {"zoom2", kZoom2},
                 {"zoom3", kZoom3}, {"iner1", kIner1}, {"cong", kCong}};
  auto& c = game.children;
  c.push_back(place("btnPlay", "anim3", kStart, kStart, 350, 200));
  c.push_back(place("btnContinue", "anim3", kStart, kStart, 350, 300));
  c.push_back(place("backbtn", "anim2", kInst, kInst, 350, 400));
  // Views, under the heads-up display.
  c.push_back(place("psymbol1", "item", kMain1, kMain1, 100, 300));
  c.push_back(place("drawer1", "drawer", kMain1, kMain1, 300, 100));
  c.push_back(place("zoom1", "button", kMain1, kMain1, 550, 300));
  c.push_back(place("shit1", "button", kMain1, kMain1, 650, 300));
  c.push_back(place("box1", "box", kMain2, kMain2, 300, 150));
  c.push_back(place("main1", "button", kMain2, kMain2, 100, 100));
  c.push_back(place("zoom2", "button", kMain2, kMain2, 550, 300));
  c.push_back(place("fzoom1", "button", kMain2, kMain2, 650, 300));
  c.push_back(place("stand", "stand", kZoom1, kZoom1, 300, 250));
  c.push_back(place("order", "order", kZoom1, kZoom1, 300, 50));
  c.push_back(place("downbtn", "button", kZoom1, kZoom3, 370, 420));
  c.push_back(place("sockets", "sockets", kZoom2, kZoom2, 300, 200));
  c.push_back(place("gem", "item", kIner1, kIner1, 300, 250));
  c.push_back(place("closeBtn", "button", kIner1, kIner1, 600, 50));
  // The heads-up display: one placement across the game screen and every view.
  c.push_back(place("mcContent", "content", kGame, kIner1, 720, 40));
  c.push_back(place("_mcScrollbar", "scrollbar", kGame, kIner1, 780, 40));
  c.push_back(place("_soundmc", "soundpanel", kGame, kIner1, 300, 200, false));
  c.push_back(place("timeText", "text", kGame, kIner1, 20, 10));
  c.push_back(place("txtObject", "text", kGame, kIner1, 20, 460));
  c.push_back(place("Home_btn", "button", kGame, kIner1, 150, 0));
  c.push_back(place("btnMute", "toggle", kGame, kIner1, 220, 0));
  c.push_back(place("pausebut", "toggle", kGame, kIner1, 280, 0));
  c.push_back(place("WalkThroughMc", "toggle", kGame, kIner1, 340, 0));
  c.push_back(place("rateMc1", "button", kGame, kIner1, 400, 0));
  c.push_back(place("pauseMc", "pause", kGame, kIner1, 0, 0));
  c.push_back(place("_tween", "flyer", kGame, kIner1, 0, 0, false));
  // The end screen.
  c.push_back(place("score", "text", kCong, kCong, 350, 200));
  c.push_back(place("playagnbtn", "button", kCong, kCong, 250, 350));
  c.push_back(place("Homebtn", "button", kCong, kCong, 400, 350));
  c.push_back(place("ShareGameMc", "button", kCong, kCong, 550, 350));
  add(lib, game);
  return lib;
}

int Harness::played(const std::string& sound) const {
  return sound_.count("sounds/" + sound + ".ogg");
}

Harness::Harness() : Harness(MemoryStorage{}) {}

Harness::Harness(MemoryStorage storage, LevelMaker make)
    : storage_(std::move(storage)), ownLibrary_(testLibrary()), library_(&ownLibrary_), pictures_(&files_) {
  setUp(make);
}

Harness::Harness(MemoryStorage storage, const Package& package, LevelMaker make)
    : storage_(std::move(storage)), library_(&package.library()), pictures_(&package) {
  props_.appDomain = &package;
  setUp(make);
}

Harness::Harness(Library library, LevelMaker make)
    : ownLibrary_(std::move(library)), library_(&ownLibrary_), pictures_(&files_) {
  setUp(make);
}

Harness::~Harness() = default;

void Harness::setUp(const LevelMaker& make) {
  stage_.onScriptFailure([this](const std::string& what) {
    ++failures_;
    failureTexts.push_back(what);
    ADD_FAILURE() << "a script failed: " << what;
  });
  SoundPanelFactory panel = [this](Clip&, SoundSettings&) {
    return std::make_unique<FakePanel>(&panelInits_);
  };
  const LevelDevices devices{stage_, sound_, storage_};
  level_ = make ? make(devices, std::move(panel))
                : std::make_unique<testlevel::TestLevel>(devices, std::move(panel));
  shell_.bind(stage_, *level_, props_, Clip::make(*library_, library_->root, pictures_));
  stage_.root().addChild(level_->display().self());
}

void Harness::enter() {
  shell_.enter();
  settle();
}

void Harness::reenter() {
  stage_.root().addChild(shell_.levelClip);
  shell_.levelClip->jumpTo("start");
  settle();
}

void Harness::play() {
  settle();
  tap("btnPlay");
  settle();
  tap("backbtn");
  settle();
}

void Harness::cont() {
  settle();
  tap("btnContinue");
  settle();
}

void Harness::wait(std::uint64_t ms) {
  stage_.advanceTo(stage_.now() + ms);
}

void Harness::settle() {
  const std::uint64_t end = stage_.now() + 5000;
  // The start screen's Continue loops for ever: wait for delays and tweens, and for clips to rest.
  while (stage_.now() < end) {
    wait(1000 / kFramesPerSecond);
    if (!stage_.busy()) return;
    if (label() == "start" && stage_.now() + 1000 > end) return;
  }
}

Point Harness::centre(std::string_view path) {
  Rect r = at(path).bounds(nullptr);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void Harness::tap(std::string_view path) {
  tapAt(centre(path));
}

void Harness::tapAt(Point p) {
  qv::testing::tapAt(stage_, p);
}

std::string Harness::slotPath(int slot) {
  const std::string path = "mcContent.mcContainer.i" + std::to_string(slot);
  return clip().child("hud") ? "hud." + path : path;
}

void Harness::use(int slot, std::string_view path) {
  const Point from = centre(slotPath(slot));
  qv::testing::drag(stage_, from, centre(path), 4, 1000 / kFramesPerSecond);
}

}  // namespace qv::fw::test
