// The level object's frame: construction, the label binding, the view conventions, the input
// lock, later steps and their guard, sounds, the save file and the level's declarations.
#include "framework/level.h"

#include <algorithm>
#include <cstdio>

#include "framework/inventory.h"
#include "framework/save_file.h"
#include "framework/scrollbar.h"
#include "platform/package/package.h"
#include "soundpanel/sound_panel.h"

namespace qv::fw {

Level::Level(LevelDevices devices, LevelSettings settings)
    : devices_(devices),
      settings_(std::move(settings)),
      display_(Clip::makeEmpty("level" + std::to_string(settings_.number))),
      inventory_(std::make_unique<Inventory>(*this)) {
  if (settings_.itemNames.empty()) settings_.itemNames.push_back("");
}

Level::~Level() {
  if (clockRunning_) devices_.stage.stopInterval(id_);
  devices_.stage.off(StageEvent::Release, releaseKey());
}

Clip& Level::levelClip() const {
  if (!thisAccess_) throw ScriptError("the level object has no level clip yet");
  return *thisAccess_;
}

std::string Level::releaseKey() const {
  return "qv.release.level" + std::to_string(settings_.number);
}

void Level::init(Clip& clip, LevelClipProps& props, ShellServices& shell) {
  SaveRead save = readSaveFile(devices_.storage, settings_.number);  // initsharedobj
  if (!save.problem.empty()) std::fprintf(stderr, "quorvels: %s\n", save.problem.c_str());
  sharedobj_ = std::move(save.record);
  sharedobj_.takeSlotsOfExactlyFour(settings_.slotEntryOfFour);
  if (auto lost = strandedItem()) {
    std::fprintf(stderr, "quorvels: %s\n",
                 keepAsideUnfinishable(devices_.storage, settings_.number, *lost).c_str());
    sharedobj_.clear();
  }
  thisAccess_ = &clip;
  props_ = &props;
  shell_ = &shell;
  clip.stop();
  clip.on(ClipEvent::Press, "qv.pointer", guard([this](const Event& e) { pointer_ = e.stage; }));
  addFrameScriptsToLabels();
}

void Level::addFrameScriptsToLabels() {
  const std::map<std::string, void (Level::*)()> screens = {{"add", &Level::addHandler},
                                                            {"start", &Level::startHandler},
                                                            {"inst", &Level::instHandler},
                                                            {"game", &Level::gameHandler},
                                                            {"cong", &Level::congHandler}};
  for (const auto& [label, frame] : levelClip().labels()) {
    if (auto s = screens.find(label); s != screens.end()) {
      levelClip().setFrameScript(frame - 1, guard([this, h = s->second] { (this->*h)(); }));
    } else if (auto v = views_.find(label); v != views_.end()) {
      levelClip().setFrameScript(frame - 1, guard([this, &view = v->second] { arrive(view); }));
    }
  }
}

// The steps every view begins with, then the view's own set-up.
void Level::arrive(const View& view) {
  ++viewVisit_;
  if (view.kind != View::Kind::Inner) {
    currentlabel_ = view.label;
    sharedobj_.setLabelname(view.label);
    sharedobj_.markSaved();
    if (view.back) backFrame_ = *view.back;
    showViewedItemAgain();  // left an inner view without its close button
  }
  navigatingHands();
  const std::uint64_t visit = viewVisit_;
  if (view.body) view.body();
  // A body that sent the player on has left this view: its things are not on the new frame.
  if (visit == viewVisit_) arriveAtThings(view);
}

Clip& Level::clip(std::string_view path) const {
  return levelClip().at(path);
}

Clip* Level::findHud(std::string_view path) const {
  Clip& lc = levelClip();
  const std::string_view first = path.substr(0, path.find('.'));
  if (lc.child(first)) return &lc.at(path);
  if (Clip* h = lc.child("hud"); h && h->child(first)) return &h->at(path);
  return nullptr;
}

Clip& Level::hud(std::string_view path) const {
  if (Clip* c = findHud(path)) return *c;
  throw ScriptError("the heads-up display has no " + std::string(path));
}

void Level::goTo(std::string_view label) {
  levelClip().jumpTo(label);
}

void Level::enablefalse() {
  locked_ = true;
  levelClip().setTakesInput(false);
  levelClip().setPassesInput(false);
}

void Level::enabletrue() {
  locked_ = false;
  levelClip().setTakesInput(true);
  levelClip().setPassesInput(true);
}

void Level::playsound(std::string_view name) {
  if (!thisAccess_) return;
  // The level's package: the one the shell loaded, else the one the level clip came from.
  SoundDomain domain{levelClip().library(), levelClip().files()};
  if (props_ && props_->appDomain) domain = {&props_->appDomain->library(), props_->appDomain};
  const std::string sound(name);
  if (!domain.fileOf(sound)) missingSounds_.insert(sound);  // a package fault: contractProblems() names it
  playEffect(devices_.sound, sound_, domain, sound);
}

bool Level::stillThere(Hold hold, std::uint64_t levelVisit, std::uint64_t viewVisit) const {
  if (levelVisit != levelVisit_) return false;
  return hold != Hold::View || viewVisit == viewVisit_;
}

void Level::after(std::uint64_t ms, std::function<void()> step, Hold hold) {
  devices_.stage.delay(ms, guard([this, hold, lv = levelVisit_, vv = viewVisit_, step = std::move(step)] {
                         if (stillThere(hold, lv, vv)) step();
                       }));
}

void Level::tweenTo(Clip& c, TweenProperty property, double to, std::uint64_t ms, std::function<void()> done,
                    Hold hold, Ease ease) {
  std::function<void()> end;
  if (done)
    end = guard([this, hold, lv = levelVisit_, vv = viewVisit_, done = std::move(done)] {
      if (stillThere(hold, lv, vv)) done();
    });
  devices_.stage.tween(c, property, to, ms, ease, std::move(end));
}

void Level::saveData() {
  // Once the ending has cleared the record, the file keeps the last game as it was written.
  if (ending_ && sharedobj_.empty()) return;
  if (writeSaveFile(devices_.storage, settings_.number, sharedobj_)) {
    if (!saveProblem_.empty()) showSaveNotice("");
    saveProblem_.clear();  // a later failure is told again
    return;
  }
  std::string why = devices_.storage.writeProblem();
  if (why.empty()) why = "the storage refused it";
  if (why == saveProblem_) return;  // said once already
  saveProblem_ = why;
  std::fprintf(stderr,
               "quorvels: progress in level %d cannot be saved to %s: %s; the last saved game is kept\n",
               settings_.number, saveFileName(settings_.number).c_str(), why.c_str());
  showSaveNotice("Progress cannot be saved: " + why + ".");
}

// The heads-up display's notice plate, which the player reads with the pause popup up; an empty
// text takes it away.
void Level::showSaveNotice(const std::string& text) {
  Clip* notice = thisAccess_ ? findHud("saveNotice") : nullptr;
  if (!notice) return;
  if (Clip* line = notice->child("line")) line->setText(text);
  notice->setVisible(!text.empty());
}

void Level::resets() {
  sound_.reset();
  timeCount_ = 0;
  currentlabel_ = "main1";
  if (props_) props_->removegame = false;
  flags_.resetAll();
}

void Level::sharedfun() {
  // A saved view that is no scene or close-up of this level, or that the package does not carry,
  // resumes on the first scene: a jump to a missing label would leave the player on "game".
  currentlabel_ = sharedobj_.labelname("main1");
  if (auto r = resumeOn_.find(currentlabel_); r != resumeOn_.end()) currentlabel_ = r->second;
  auto v = views_.find(currentlabel_);
  if (v == views_.end() || v->second.kind == View::Kind::Inner || !levelClip().frameOf(currentlabel_))
    currentlabel_ = "main1";
  timeCount_ = std::max<std::int32_t>(0, sharedobj_.timeCount());
  flags_.loadAll();
}

// --- declarations

void Level::scene(std::string label, ViewBody body) {
  views_[label] = View{label, View::Kind::Scene, std::nullopt, std::move(body)};
}

void Level::closeUp(std::string label, Back back, ViewBody body) {
  views_[label] = View{label, View::Kind::CloseUp, std::move(back.label), std::move(body)};
}

void Level::closeUp(std::string label, ViewBody body) {
  views_[label] = View{label, View::Kind::CloseUp, std::nullopt, std::move(body)};
}

void Level::innerView(std::string label, ViewBody body) {
  views_[label] = View{label, View::Kind::Inner, std::nullopt, std::move(body)};
}

void Level::scene(std::string label, Unreached, ViewBody body) {
  views_[label] = View{label, View::Kind::Scene, std::nullopt, std::move(body), true};
}

void Level::innerView(std::string label, Unreached, ViewBody body) {
  views_[label] = View{label, View::Kind::Inner, std::nullopt, std::move(body), true};
}

void Level::resumeOn(std::string view, std::string label) {
  resumeOn_[std::move(view)] = std::move(label);
}

void Level::leadsOn(std::string view, std::string label) {
  leadsOn_[std::move(view)] = std::move(label);
}

void Level::route(std::string name, std::string label) {
  routes_.push_back(Route{std::move(name), [label] { return label; }, true});
}

void Level::route(std::string name, std::function<std::string()> target, bool withSound) {
  routes_.push_back(Route{std::move(name), std::move(target), withSound});
}

void Level::standardScenes() {
  route("main", "main");
  for (int k = 1; k <= 12; ++k) route("main" + std::to_string(k), "main" + std::to_string(k));
}

void Level::viewItem(int kind, std::string innerLabel) {
  viewItems_["i" + std::to_string(kind)] = std::move(innerLabel);
}

void Level::usedUp(int kind, Condition when) {
  usedUp_.push_back(UsedUp{kind, std::move(when)});
}

void Level::startingItem(int slot, int kind, Condition when) {
  startingItems_.push_back(Starting{slot, kind, std::move(when)});
}

void Level::takenFlag(int kind, Flag& taken) {
  takenFlags_[kind] = &taken;
}

void Level::itemEnds(int kind, Flag& taken, std::vector<When> used) {
  itemEnds_.push_back(ItemEnd{kind, &taken, std::move(used)});
}

void Level::itemsEnd(std::vector<int> kinds, std::vector<FlagRef> taken, std::vector<FlagRef> sockets) {
  if (kinds.size() != taken.size()) throw ScriptError("a set of items needs one taken flag per kind");
  itemSets_.push_back({std::move(kinds), std::move(taken), std::move(sockets)});
}

bool Level::savedInBar(int kind) const {
  for (int k = 1; k <= settings_.slots; ++k) {
    const auto entry = sharedobj_.slot(k);
    if (entry && entry->kind == kind && entry->strName == "i" + std::to_string(kind)) return true;
  }
  return false;
}

// The save's flags are loaded for the test and cleared again: the start screen loads them anew.
std::optional<std::string> Level::strandedItem() {
  if ((itemEnds_.empty() && itemSets_.empty()) || sharedobj_.empty()) return std::nullopt;
  flags_.loadAll();
  std::optional<std::string> lost;
  for (const ItemEnd& end : itemEnds_) {
    if (!end.taken->value()) continue;
    bool kept = std::any_of(end.used.begin(), end.used.end(), [](const When& w) { return w.holds(); }) ||
                std::any_of(usedUp_.begin(), usedUp_.end(),
                            [&](const UsedUp& u) { return u.kind == end.kind && (!u.when || u.when()); });
    if (kept || savedInBar(end.kind)) continue;
    const auto& names = settings_.itemNames;
    const std::string name =
        end.kind > 0 && end.kind < static_cast<int>(names.size()) ? " (" + names[end.kind] + ")" : "";
    lost = "item " + std::to_string(end.kind) + name + " is taken, yet neither in the bar nor used";
    break;
  }
  for (const ItemSet& set : itemSets_) {
    if (lost) break;
    std::size_t out = 0, filled = 0;
    for (std::size_t k = 0; k < set.kinds.size(); ++k)
      if (set.taken[k]->value() && !savedInBar(set.kinds[k])) ++out;
    for (const FlagRef& s : set.sockets) filled += s->value() ? 1 : 0;
    if (out > filled)
      lost = std::to_string(out) + " items of kinds " + std::to_string(set.kinds.front()) + " to " +
             std::to_string(set.kinds.back()) + " are taken and out of the bar, yet only " +
             std::to_string(filled) + " sockets hold them";
  }
  flags_.resetAll();
  return lost;
}

void Level::drop(Drop rule) {
  rules_.emplace_back(std::move(rule));
}

void Level::drop(SocketDrop rule) {
  if (rule.hits.empty()) throw ScriptError("a socket drop in " + rule.view + " names no hit flags");
  if (rule.firstSocket < 1)
    throw ScriptError("a socket drop in " + rule.view + " numbers its sockets from 1 up");
  if (!rule.fits.empty() && rule.fits.size() != rule.hits.size())
    throw ScriptError("a socket drop in " + rule.view + " needs one hit flag per socket");
  rules_.emplace_back(std::move(rule));
}

void Level::sound(std::string name) {
  sounds_.push_back(std::move(name));
}

// --- what the package must hold

std::vector<std::string> Level::requires_(std::string_view hud) const {
  const std::string in = hud.empty() ? "" : std::string(hud) + ".";
  std::vector<std::string> out;
  for (const char* l : {"add", "start", "inst", "game", "cong"}) out.push_back(std::string("label ") + l);
  for (const auto& [label, view] : views_) {
    if (view.unreached) continue;
    out.push_back("label " + label);
    if (view.back)
      out.push_back("child " + label + " " +
                    (settings_.backArrow.empty() ? *view.back : settings_.backArrow));
    if (view.kind == View::Kind::Inner) out.push_back("child " + label + " closeBtn");
  }
  for (const Thing& t : things_) {
    out.push_back("child " + t.at.view + " " + t.path);
    for (const auto& part : t.parts) out.push_back("child " + t.at.view + " " + t.path + "." + part);
    for (const Shown& s : placesOf(t)) {
      out.push_back("child " + s.view + " " + s.path);
      for (const auto& part : t.shownParts) out.push_back("child " + s.view + " " + s.path + "." + part);
    }
  }
  for (const char* c : {"btnPlay", "btnContinue"}) out.push_back(std::string("child start ") + c);
  out.push_back("child inst backbtn");
  for (int k = 1; k <= settings_.slots; ++k)
    out.push_back("child game " + in + "mcContent.mcContainer.i" + std::to_string(k));
  for (const char* c :
       {"_soundmc", "_mcScrollbar.thumb", "_mcScrollbar.track", "_tween", "timeText", "pauseMc", "Home_btn",
        "btnMute", "pausebut", "WalkThroughMc", "rateMc1", "txtObject", "saveNotice.line"})
    out.push_back("child game " + in + c);
  for (const char* c : {"score", "playagnbtn", "Homebtn", "ShareGameMc"})
    out.push_back(std::string("child cong ") + c);
  for (const auto& r : rules_) {
    if (const auto* d = std::get_if<Drop>(&r)) {
      out.push_back("child " + d->view + " " + d->onto);
      if (!d->target.empty()) out.push_back("child " + d->view + " " + d->target);
      if (!d->plays.empty()) out.push_back("child " + d->view + " " + d->plays);
    } else if (const auto* s = std::get_if<SocketDrop>(&r)) {
      out.push_back("child " + s->view + " " + s->box);
      if (!s->onto.empty()) out.push_back("child " + s->view + " " + s->onto);
      for (std::size_t k = 1; k <= s->hits.size(); ++k)
        out.push_back("child " + s->view + " " + s->box + "." + s->socket +
                      std::to_string(k + s->firstSocket - 1));
    }
  }
  for (auto s : {sounds::kArrow, sounds::kClick, sounds::kCollect}) out.push_back("sound " + std::string(s));
  for (const auto& s : sounds_) out.push_back("sound " + s);
  if (!settings_.locks.sound.empty()) out.push_back("sound " + settings_.locks.sound);
  // The sound panel's skin, where the heads-up display places it.
  for (std::string line : soundPanelRequires(settings_.number)) {
    if (line.starts_with("child game ")) line.insert(11, in);
    out.push_back(std::move(line));
  }
  for (auto& line : ownNeeds()) out.push_back(std::move(line));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> Level::contractProblems() const {
  std::vector<std::string> out;
  if (!thisAccess_) return {"the level has no level clip"};
  for (const auto& [label, view] : views_)
    if (!view.unreached && !thisAccess_->frameOf(label))
      out.push_back("the level clip has no label " + label);
  for (const char* l : {"add", "start", "inst", "game", "cong"})
    if (!thisAccess_->frameOf(l)) out.push_back(std::string("the level clip has no label ") + l);
  for (const auto& s : missingSounds_) out.push_back("the package has no sound " + s);
  return out;
}

}  // namespace qv::fw
