#include "toy_game.h"

#include <cmath>
#include <set>
#include <sstream>

#include "support/placements.h"

namespace qv::playtest::toy {
namespace {

const std::set<std::string> kFlags = {"key_taken", "dial_set", "key_used", "knob_right", "rung"};
const std::set<std::string> kViews = {"main1", "main2", "zoom1", "iner1"};
constexpr Point kSlotHome[3] = {{0, 0}, {70, 0}, {140, 0}};

Symbol box(const std::string& name, double w, double h, int frames = 1, bool input = true) {
  Symbol s = qv::testing::rectSymbol(name, frames, {0, 0, w, h});
  s.takesInput = input;
  return s;
}

Placement put(const std::string& name, const std::string& symbol, Point at, int from = 1, int to = 1,
              bool visible = true) {
  return qv::testing::place(name, symbol, from, to, at.x, at.y, visible);
}

// `secondIcon`: the menu's strip holds a second level's icon.
Library library(bool secondIcon) {
  Library lib;
  auto add = [&lib](Symbol s) { qv::testing::add(lib, std::move(s)); };
  for (auto [name, w, h] : {std::tuple{"b20", 20.0, 20.0},
                            {"b40", 40, 40},
                            {"b50", 50, 50},
                            {"b60", 60, 60},
                            {"b80", 80, 80},
                            {"b100", 100, 100},
                            {"b120", 120, 120},
                            {"door", 100, 200},
                            {"button", 120, 60},
                            {"preview", 200, 150},
                            {"back", 80, 60},
                            {"shade", 800, 500}})
    add(box(name, w, h));
  add(box("stand", 80, 80, 1, false));
  add(box("deco", 60, 60, 1, false));
  add(box("dial", 60, 60, 4));
  add(box("slot", 60, 60, 3));

  Symbol board;
  board.name = "board";
  board.denseBoard = true;
  board.children = {put("c1", "b40", {0, 0}), put("c2", "b40", {44, 0})};
  add(board);

  Symbol pause = box("pauseMc", 0, 0, 2);
  pause.hit = {};
  pause.labels = {{"off", 1}, {"on", 2}};
  pause.children = {put("shade", "shade", {-0, 0}, 2, 2), put("MC", "button", {340, 220}, 2, 2)};
  add(pause);

  Symbol container;
  container.name = "container";
  for (int k = 0; k < 3; ++k)
    container.children.push_back(put("i" + std::to_string(k + 1), "slot", kSlotHome[k], 1, 1, false));
  add(container);
  Symbol content;
  content.name = "content";
  content.children = {put("mcContainer", "container", {0, 0})};
  add(content);

  Symbol hud;
  hud.name = "hud";
  hud.children = {put("Home_btn", "b50", {10, 10}), put("pausebut", "b50", {70, 10}),
                  put("mcContent", "content", {560, 440}), put("pauseMc", "pauseMc", {0, 0})};
  add(hud);

  Symbol level;
  level.name = "level";
  level.frames = 9;
  level.labels = {{"start", 2}, {"inst", 3},  {"game", 4},  {"main1", 5},
                  {"main2", 6}, {"zoom1", 7}, {"iner1", 8}, {"cong", 9}};
  for (int f = 1; f <= 9; ++f) level.stops.push_back(f);
  level.children = {put("btnPlay", "button", {340, 300}, 2, 2),
                    put("btnContinue", "button", {340, 380}, 2, 2),
                    put("backbtn", "button", {340, 400}, 3, 3),
                    // main1
                    put("zoom1", "b120", {80, 150}, 5, 5), put("main2", "door", {660, 120}, 5, 5),
                    put("key", "b60", {400, 400}, 5, 5), put("tiny", "b20", {300, 60}, 5, 5),
                    put("ghost", "b60", {300, 200}, 5, 5, false), put("under", "b60", {500, 100}, 5, 5),
                    put("cover", "b100", {480, 80}, 5, 5), put("far", "b60", {900, 100}, 5, 5),
                    put("deco", "deco", {200, 300}, 5, 5),
                    // main2
                    put("main1", "b80", {40, 380}, 6, 6), put("exit", "b80", {360, 210}, 6, 6),
                    put("jam", "b60", {500, 100}, 6, 6), put("twin", "b60", {600, 100}, 6, 6),
                    put("crash", "b60", {700, 100}, 6, 6),
                    // zoom1
                    put("main1", "back", {20, 430}, 7, 7), put("dial", "dial", {150, 150}, 7, 7),
                    put("stand", "stand", {600, 200}, 7, 7), put("knob", "b50", {150, 330}, 7, 7),
                    put("bell", "b60", {350, 100}, 7, 7), put("board", "board", {400, 300}, 7, 7),
                    put("small", "b40", {300, 250}, 7, 7),
                    // iner1
                    put("closeBtn", "b60", {720, 80}, 8, 8),
                    // the heads-up display across the game screen and every view
                    put("hud", "hud", {0, 0}, 4, 8)};
  add(level);

  Symbol strip;
  strip.name = "strip";
  strip.children = {put("a1", "b80", {0, 0})};
  if (secondIcon) strip.children.push_back(put("a2", "b80", {0, 120}));
  add(strip);
  Symbol shell;
  shell.name = "shell";
  shell.frames = 2;
  shell.labels = {{"Title", 1}, {"Levels", 2}};
  shell.stops = {1, 2};
  shell.children = {put("Titlecontinue", "button", {330, 400}, 1, 1),
                    put("icon_clip1", "strip", {100, 150}, 2, 2),
                    put("icon_clip2", "preview", {400, 150}, 2, 2)};
  add(shell);
  Symbol popup;
  popup.name = "popup";
  popup.children = {put("shade", "shade", {0, 0}), put("continu", "button", {340, 200}),
                    put("quit", "button", {340, 280})};
  add(popup);
  return lib;
}

}  // namespace

std::optional<Bytes> Files::read(const std::string& name) const {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}
bool Files::write(const std::string& name, const Bytes& content) {
  files[name] = content;
  return true;
}

ToyGame::ToyGame(Files& files, Faults faults)
    : files_(files), faults_(faults), library_(library(faults.secondIcon)) {
  stage_.onScriptFailure([this](const std::string& what) { failures_.push_back(what); });
  buildShell();
}

ToyGame::~ToyGame() = default;

void ToyGame::buildShell() {
  shell_ = Clip::make(library_, "shell", nullptr);
  level_ = Clip::make(library_, "level", nullptr);
  popup_ = Clip::make(library_, "popup", nullptr);
  popup_->setVisible(false);
  stage_.root().addChild(shell_);
  shell_->setFrameScript(1, [this] { part("icon_clip2").setVisible(false); });
  shell_->on(ClipEvent::Press, "toy", [this](const Event& e) {
    const std::string& name = e.target->name();
    if (name == "a1") part("icon_clip2").setVisible(true);
    // (While the level is up the menu lies under it, uncovered: only a pick from the menu counts.)
    if (name == "a2" && !level_->onDisplay())
      failures_.push_back("another level than the one under play was picked");
    if (name == "icon_clip2") enterLevel();
  });
  shell_->on(ClipEvent::Click, "toy", [this](const Event& e) {
    const std::string& name = e.target->name();
    if (name == "Titlecontinue") shell_->jumpTo("Levels");
    if (name == "continu") popup_->setVisible(false);
    if (name == "quit") quit_ = true;
  });
  stage_.on(StageEvent::Deactivate, "toy", [this] {
    if (!level_->onDisplay() || !kViews.contains(level_->label())) return;
    save();
    popup_->setVisible(true);
    shell_->bringToFront(*popup_);
  });
  bindLevel();
  load();
}

void ToyGame::bindLevel() {
  level_->setFrameScript(1, [this] { part("btnContinue").setVisible(record_.saved); });
  level_->setFrameScript(3, [this] {
    showSlots();
    level_->jumpTo(record_.label);
  });
  for (const auto& [label, frame] : level_->labels())
    if (kViews.contains(label)) level_->setFrameScript(frame - 1, [this, l = label] { arrive(l); });
  level_->on(ClipEvent::Click, "toy", [this](const Event& e) { click(e); });
  level_->on(ClipEvent::Press, "toy", [this](const Event& e) { pressed(e); });
  stage_.on(StageEvent::Release, "toy", [this] { released(); });
}

void ToyGame::enterLevel() {
  if (level_->onDisplay()) return;
  shell_->addChild(level_);
  shell_->addChild(popup_);
  level_->jumpTo("start");
}

Clip* ToyGame::levelClip() {
  return level_->onDisplay() ? level_.get() : nullptr;
}

std::optional<bool> ToyGame::flag(std::string_view name) {
  if (!kFlags.contains(std::string(name))) return std::nullopt;
  return record_.flags[std::string(name)];
}

std::optional<std::string> ToyGame::route(std::string_view name) {
  if (faults_.zoom1LeadsOn && name == "zoom1") return "main2";
  return std::nullopt;
}

Clip& ToyGame::part(std::string_view path) const {
  if (Clip* c = level_->child("hud"); c && path.starts_with("hud.")) return c->at(path.substr(4));
  if (path == "icon_clip2") return shell_->at(path);
  return level_->at(path);
}

void ToyGame::feed(const DeviceEvent& e) {
  switch (e.kind) {
    case DeviceEvent::Kind::Press:
      return stage_.pointerDown(e.stage);
    case DeviceEvent::Kind::Release:
      return stage_.pointerUp(e.stage);
    case DeviceEvent::Kind::Move:
      return stage_.pointerMove(e.stage);
    case DeviceEvent::Kind::Deactivate:
      return stage_.deactivate();
    case DeviceEvent::Kind::Activate:
      return stage_.activate();
    case DeviceEvent::Kind::Quit:
      quit_ = true;
      return;
  }
}

void ToyGame::arrive(const std::string& label) {
  record_.saved = true;
  // As in the game, an inner view records nothing: a game taken up again resumes on the view it
  // was opened from.
  if (label != "iner1") record_.label = lastView_ = label;
  if (label == "main1") part("key").setVisible(!record_.flags["key_taken"]);
  if (label == "main2" && !faults_.traps)
    for (const char* trap : {"jam", "twin", "crash"}) part(trap).setVisible(false);
}

void ToyGame::lock(bool on) {
  level_->setTakesInput(!on);
  level_->setPassesInput(!on);
}

void ToyGame::showSlots() {
  for (int k = 0; k < 3; ++k) {
    Clip& s = part("hud.mcContent.mcContainer.i" + std::to_string(k + 1));
    s.setVisible(record_.slots[k] > 0);
    if (record_.slots[k] > 0) s.jumpTo(record_.slots[k]);
  }
}

void ToyGame::click(const Event& e) {
  const std::string name = e.target->name();
  const std::string here = level_->label();
  auto& flags = record_.flags;
  if (name == "btnPlay") {
    record_ = Record{};
    record_.slots[0] = 2;  // a starting item, seen in its inner view
    level_->jumpTo("inst");
  } else if (name == "btnContinue" || name == "backbtn") {
    level_->jumpTo("game");
  } else if (kViews.contains(name) && name != here) {
    level_->jumpTo(route(name).value_or(name));
  } else if (name == "closeBtn") {
    level_->jumpTo(lastView_);
  } else if (name == "key") {
    lock(true);
    Clip& key = part("key");
    stage_.tween(key, TweenProperty::X, 600, 600, kDefaultEase, [this, &key] {
      for (int& s : record_.slots)
        if (s == 0) {
          s = 1;
          break;
        }
      record_.flags["key_taken"] = true;
      key.setVisible(false);
      showSlots();
      if (faults_.slowPickup)
        stage_.delay(12'000, [this] { lock(false); });
      else
        lock(false);
    });
  } else if (name == "dial") {
    Clip& dial = part("dial");
    dial.jumpTo(dial.frame() % 4 + 1);
    flags["dial_set"] = dial.frame() == 3;
  } else if (name == "exit" && flags["key_used"] && flags["dial_set"] && flags["knob_right"] &&
             flags["rung"]) {
    lock(true);
    stage_.delay(300, [this] {
      lock(false);
      level_->jumpTo("cong");
    });
  } else if (name == "jam") {
    lock(true);
  } else if (name == "twin") {
    record_.slots[2] = record_.slots[0];
    showSlots();
  } else if (name == "crash") {
    level_->at("nothing");
  } else if (name == "MC") {
    part("hud.pauseMc").jumpTo(1);
  } else if (name.size() == 2 && name[0] == 'i' && !movedSlot_) {
    if (part("hud.mcContent.mcContainer." + name).frame() == 2) level_->jumpTo("iner1");
  }
}

void ToyGame::pressed(const Event& e) {
  const std::string name = e.target->name();
  if (name == "Home_btn") {
    level_->jumpTo(1);
    shell_->removeChild(*level_);
    part("icon_clip2").setVisible(false);
  } else if (name == "pausebut") {
    part("hud.pauseMc").jumpTo(2);
  } else if (name.size() == 2 && name[0] == 'i') {
    dragged_ = name[1] - '0';
    movedSlot_ = false;
    e.target->beginDrag();
  } else if (name == "knob") {
    knobHeld_ = true;
    e.target->beginDrag(Rect{150, 330, 250, 0});
  } else if (name == "bell") {
    bellHeld_ = true;
    bellSince_ = stage_.now();
  }
}

void ToyGame::released() {
  if (dragged_) {
    const int k = dragged_ - 1;
    dragged_ = 0;
    Clip& slot = part("hud.mcContent.mcContainer.i" + std::to_string(k + 1));
    slot.endDrag();
    movedSlot_ = std::hypot(slot.x() - kSlotHome[k].x, slot.y() - kSlotHome[k].y) > 5;
    if (level_->label() == "zoom1" && record_.slots[k] == 1 && slot.overlaps(part("stand"))) {
      record_.flags["key_used"] = true;
      record_.slots[k] = 0;
      lock(true);
      stage_.delay(400, [this] { lock(false); });
    }
    slot.moveTo(kSlotHome[k]);
    showSlots();
  }
  if (knobHeld_) {
    knobHeld_ = false;
    Clip& knob = part("knob");
    knob.endDrag();
    record_.flags["knob_right"] = knob.x() > 350;
  }
  if (bellHeld_) {
    bellHeld_ = false;
    if (stage_.now() - bellSince_ >= 1000) record_.flags["rung"] = true;
  }
}

void ToyGame::save() {
  std::ostringstream out;
  out << "label " << record_.label << "\nslots " << record_.slots[0] << " " << record_.slots[1] << " "
      << record_.slots[2] << "\n";
  for (const auto& [name, value] : record_.flags)
    if (value && !(faults_.forgetDialOnSave && name == "dial_set")) out << "flag " << name << "\n";
  const std::string text = out.str();
  files_.write("toy.conf", Bytes(text.begin(), text.end()));
}

void ToyGame::load() {
  const auto bytes = files_.read("toy.conf");
  if (!bytes) return;
  std::istringstream in(std::string(bytes->begin(), bytes->end()));
  record_.saved = true;
  for (std::string word; in >> word;) {
    if (word == "label") in >> record_.label;
    if (word == "slots") in >> record_.slots[0] >> record_.slots[1] >> record_.slots[2];
    if (word == "flag") {
      std::string name;
      in >> name;
      record_.flags[name] = true;
    }
  }
}

bool ToyGame::savePicture(const std::string& path, std::string& error) {
  if (files_.files.contains("full")) {
    error = "disk full";
    return false;
  }
  files_.files["picture " + path] = {};
  return true;
}

GameMaker maker(Files& files, Faults faults) {
  return [&files, faults] { return std::make_unique<ToyGame>(files, faults); };
}

}  // namespace qv::playtest::toy
