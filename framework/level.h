// The level object: the base of every level. It binds the level clip's labels, runs the start,
// instructions, game and end screens, keeps the save record, the play clock, the inventory bar,
// navigation, hotspots and drops. A level derives from it and states only what is its own: its
// settings, flags, views, routes, drop rules and hooks. See docs/framework.md.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/binding.h"
#include "framework/drops.h"
#include "framework/flags.h"
#include "framework/hotspots.h"
#include "framework/puzzles/hold_turn.h"
#include "framework/puzzles/press_order.h"
#include "framework/puzzles/push_board.h"
#include "framework/record.h"
#include "framework/refs.h"
#include "framework/sound_settings.h"
#include "platform/game/level_api.h"

namespace qv::fw {

class Inventory;
class ScrollBar;

// How a tapped name that contains "zoom" leads to the close-up of that name.
enum class ZoomRule {
  ContainsNotF,  // "zoom" anywhere, the first character not "f"
  BeginsWith,    // the name begins with "zoom"
};

// What is the level's own inside the framework, as plain settings.
struct LevelSettings {
  int number = 0;                          // the level number: save file and walkthrough page
  int slots = 34;                          // inventory slots i1 to i<slots>
  std::vector<std::string> itemNames{""};  // strInventoryObject: the name of each item kind; [0] is ""
  double scrollRange = 800;                // the bar scrolls over its height less this
  ZoomRule zoomRule = ZoomRule::ContainsNotF;
  // A tapped name that leads to a label the level clip lacks does nothing, not even the arrow
  // sound (else the sound plays and the view stays as it is).
  bool deadEndsSilent = false;
  bool nameOnPress = true;             // a press on a slot shows the item's name
  bool clearNameOnRelease = true;      // the release of a pressed slot clears it
  int closeSounds = 1;                 // arrow sounds when an inner view closes
  bool closeSoundAfterUsedUp = false;  // closing an inner view sounds after the used-up rules
  bool usedUpOnlyWhenViewed = false;   // closing a view applies only the viewed item's rule
  bool entryHookAfterJump = false;     // the game-entry hook runs after the first view
  // A drop locks input after its target has started playing and the bar has closed up, not before
  // it plays: a target whose first played frame lifts the lock would then leave it on.
  bool dropLocksLast = false;
  // A saved slot entry is restored only when it holds exactly its four elements; else one of four
  // or more is (the rest passed over).
  bool slotEntryOfFour = false;
  std::uint64_t firstViewDelayMs = 0;     // the game entry's jump to the view comes this late
  std::uint64_t instructionsDelayMs = 0;  // the instructions' back button leads on this late
  SoundPanelFactory soundPanel;           // makes the level's sound panel at every game entry
  LockDefaults locks;                     // what a lock does unless it says otherwise
  // A close-up's back arrow: this name, or "" for a link named after the view it leads back to.
  std::string backArrow = "downbtn";
  std::string
      hud;  // the heads-up display's placement in the package ("hud" for the kit's; "": the level clip's own)
};

// Which later steps hold back when the player has moved on before they are due.
enum class Hold {
  Level,  // the level is left (Home, or back to the start screen)
  View,   // another view is entered, or the level is left
};

// What the level's end leaves to the end screen.
enum class Ending {
  ClearsRecord,      // the record is cleared and input freed at once
  KeepsRecord,       // both wait for the end screen: input stays locked until it shows
  ClearsRecordHeld,  // the record is cleared at once; input stays locked until the end screen
};

// A scene, close-up or inner view's own set-up, run at every arrival after the framework's
// opening steps.
using ViewBody = std::function<void()>;

struct Back {
  std::string label;
};
// A view the level binds but nothing reaches: the package need not carry it.
struct Unreached {};
inline constexpr Unreached unreached{};
inline Back backTo(std::string label) {
  return {std::move(label)};
}

// Where a thing stands: the close-up that arms it, and the other views that show its picture.
struct Shown {
  Shown(std::string v, std::string p = "") : view(std::move(v)), path(std::move(p)) {}  // NOLINT
  std::string view;
  std::string path;  // its path there; "" for the same path as in the close-up
};
struct At {
  std::string view;          // the close-up (or room) where it is played
  std::vector<Shown> shown;  // further views that show it
  bool inBackView = true;    // the close-up's back view shows it too, under the same path
};
inline At in(std::string view, std::vector<Shown> shown = {}, bool inBackView = true) {
  return {std::move(view), std::move(shown), inBackView};
}

// One stage of a staged clip: the clip stops at `label` with input free; when `done` holds it runs
// on to the next stage, else `waits` arms what the stage waits for (the last stage: what it shows).
// `frame`, when given, is where the package must put the label: rules that reach the stage by
// frame number (a drop that jumps there) would otherwise miss its script. `from`, when given, is
// where a rule plays the clip from to reach this stage: the first label on or after that frame,
// or after that label, must be this one. A drop of the view that plays the clip from a frame must play one of
// these pieces. A stage without a label is the frame `frame` itself (a clip whose stages are not labelled).
struct StageStep {
  StageStep(std::string l, When d = {}, std::function<void(Clip&)> w = {}, int f = 0,  // NOLINT: table rows
            From playedFrom = {})
      : label(std::move(l)), done(std::move(d)), waits(std::move(w)), frame(f), from(std::move(playedFrom)) {}
  std::string label;
  When done;
  std::function<void(Clip&)> waits;
  int frame = 0;
  From from;
};

// A press order on a panel's buttons (`pressOrder`).
struct PressPanel {
  puzzles::PressOrder* order = nullptr;  // the presses so far: the level decides how long they live
  int count = 0;                         // buttons `buttons`1 to `buttons`<count>
  std::string buttons = "b";
  FlagRef solved;
  When when;  // a further condition for the whole order to count; none: always
  ClipEvent event = ClipEvent::Click;
  std::uint64_t downMs = 0;  // a press shows the button's frame 2 this long, input locked, then counts
  std::function<void(Clip& panel)> opens;  // once solved, after the flag is set and input locked
  bool anew = false;                       // the presses start again at every arrival
  When heard;  // a press while this does not hold is not heard at all (none: always heard)
  // A right press steps its button on one frame (up to its last); a wrong one puts every button
  // back on frame 1.
  bool lights = false;
  std::string sound = std::string(sounds::kClick);  // played at each press heard; "" for none
  bool locksOnSolve = true;                         // the solving press locks input
  // `opens` comes this late after the solving press, input left as it is; held back once the
  // view is left (the flag is set already, so the next arrival finds it solved).
  std::uint64_t opensAfterMs = 0;
  bool hand = true;  // the buttons show the hand cursor
  // After every press counted: the right presses so far (0 after a wrong one) and whether this
  // press solved the panel (its flag is set by then): lamps that show how far the order has come.
  std::function<void(Clip& panel, std::size_t right, bool solved)> shows;
};

// Buttons that must all be pressed in one visit, in any order (`pressSet`). Each press shows its
// button pressed and sets the button's own saved flag, silently, input left free; the press that
// completes the set leads on at once. An arming that finds the set incomplete clears every flag
// first (a press of an earlier visit does not count); one that finds it complete and `completed`
// still false sets `completed` and leads on.
struct PressSet {
  std::string buttons = "btn";   // buttons `buttons`1 to `buttons`<n>, one per flag
  std::vector<FlagRef> pressed;  // button k's flag at [k-1]
  FlagRef completed;             // may be none
  std::string leadsTo;           // the view a complete set leads to
  ClipEvent event = ClipEvent::Click;
  int downFrame = 2;  // what a pressed button shows
};

// A push board (`pushBoard`): cells `cells`1 upward showing the model's values, button k pushing
// line k. A push that moved something shows the button's marker on the cell the run left, and
// `stepMs` later the board is tested: solved, `solved` is set, the buttons go dead and the board
// plays from `opens`; else the marker goes back onto its button. One push at a time; input is
// never locked, and the test holds back once the view is left. Every arming lays out the start.
struct PushPanel {
  puzzles::PushBoard start;  // the start layout, its lines and its goal
  std::string cells = "p";
  std::string buttons = "btn";
  std::string markers = "st";  // marker k belongs to button k; markers take no input
  // The clip over button k's line at [k-1], if any: each must overlap exactly its line's cells.
  std::vector<std::string> lineMarkers;
  FlagRef solved;
  std::uint64_t stepMs = 100;
  From opens = 2;
};

// A wheel turned by holding its grip (`holdToTurn`); stage k waits at the wheel's label `stage`k.
struct HoldWheel {
  puzzles::HoldTurn model;
  std::string grip = "btn1";     // held to turn it
  std::string turning = "rota";  // the part that turns
  std::string stage = "s";
  FlagFamily* progress = nullptr;          // stage k before the last done: progress[k]; may be none
  FlagRef finished;                        // the last stage done
  std::function<void(Clip& wheel)> opens;  // after the last stage

  // The children that holding and turning reach, under the wheel at `path`: a thing's parts.
  std::vector<std::string> partsAt(const std::string& path) const {
    return {path + "." + grip, path + "." + turning};
  }
};

// A box whose sockets settle it themselves (`socketBox`): socket k (the box's child `socket` +
// (firstSocket + k - 1)) has no stop on its last frame, whose script stops the box; the socket runs
// on to its first frame, whose script rests the box with each filled socket on its last frame
// (input freed), or sends a full box to its open stage. The resting stage sends a full box on;
// the open stage stops it, frees input and offers what it holds. The drops only play the socket
// (`SocketDrop` with `.opens = {}`).
struct SocketBox {
  std::string socket = "i";
  int firstSocket = 1;
  std::vector<FlagRef> hits;              // socket k's hit flag at [k-1]
  From resting = 1;                       // where it waits for its sockets
  From open;                              // its open stage
  Rewards offers;                         // offered on the open stage
  std::function<void(Clip& box)> opened;  // each time the open stage is reached, after the offer
};

// What the copies of a staged clip show beside the stage they stand on: the prizes hidden once
// taken, and the level's own touches (`shows`, handed the stage's label: dials on the answer).
struct StagedCopy {
  Rewards prizes;
  std::function<void(Clip&, const std::string& stage)> shows;
  std::vector<std::string> parts;  // further children its stages and `shows` reach, wherever it stands
};

// A rule that takes a used-up item out of the bar, at every game entry and when inner views close.
struct UsedUp {
  int kind = 0;
  Condition when;
};

class Level : public LevelObject {
 public:
  Level(LevelDevices devices, LevelSettings settings);
  ~Level() override;

  // --- what the shell asks (LevelObject)
  Clip& display() override { return *display_; }
  void init(Clip& levelClip, LevelClipProps& props, ShellServices& shell) override;
  void saveData() override;
  Stage::TimerId id() const override { return id_; }
  SoundPanelApi* soundmc() override { return soundmc_.get(); }
  bool pausevar() const override { return pausevar_; }
  void setPausevar(bool paused) override { pausevar_ = paused; }
  std::optional<std::string> routeTarget(std::string_view name) const override;
  std::optional<bool> flagValue(std::string_view name) const override {
    const Flag* f = flags_.find(name);
    return f ? std::optional<bool>(f->value()) : std::nullopt;
  }

  // --- state that level code and tests read
  const LevelSettings& settings() const { return settings_; }
  SaveRecord& record() { return sharedobj_; }
  FlagRegistry& flagRegistry() { return flags_; }
  const std::string& currentlabel() const { return currentlabel_; }
  std::int32_t timeCount() const { return timeCount_; }
  const std::string& backFrame() const { return backFrame_; }
  SoundSettings& soundSettings() { return sound_; }
  Inventory& inventory() { return *inventory_; }
  bool inputLocked() const { return locked_; }
  Clip& levelClip() const;
  // The view a save that names `view` resumes on (see resumeOn): `view` itself unless the level
  // says otherwise.
  std::string resumesOn(const std::string& view) const {
    auto r = resumeOn_.find(view);
    return r == resumeOn_.end() ? view : r->second;
  }
  // Where `view` comes to rest when nothing is done in it: itself, unless it leads on by itself
  // (see leadsOn).
  std::string restsOn(const std::string& view) const {
    auto r = leadsOn_.find(view);
    return r == leadsOn_.end() ? view : r->second;
  }

  // The names this level's code needs in its package, one "kind name" line each (label, child,
  // sound), for the packer's requires list. `hud` is where the package places the heads-up
  // display ("hud" for the kit's one placement; "" when its parts are the level clip's own).
  std::vector<std::string> requires_(std::string_view hud = "") const;
  // The flags that record an item of a declared thing taken (for checks over every level).
  std::vector<const Flag*> prizeFlags() const;
  // What the bound package lacks of what the level declared: labels, sounds it was asked to play.
  std::vector<std::string> contractProblems() const;

 protected:
  // --- declarations, made once in the level's constructor
  void scene(std::string label, ViewBody body = {});
  void closeUp(std::string label, Back back, ViewBody body = {});
  void closeUp(std::string label, ViewBody body);  // a close-up without a back arrow
  void innerView(std::string label, ViewBody body = {});
  // Unreached views: bound when the package carries them, neither asked of it nor checked.
  void scene(std::string label, Unreached, ViewBody body = {});
  void innerView(std::string label, Unreached, ViewBody body = {});
  // A save that names `view` resumes on `label` (a view no way leads back from).
  void resumeOn(std::string view, std::string label);
  // `view` leads on to `label` by itself, once what it plays has played (an intro): its own body
  // does it. Said here for the checks that enter every view.
  void leadsOn(std::string view, std::string label);
  // Navigation: a tapped clip of this name leads to `label` (arrow sound before the jump).
  void route(std::string name, std::string label);
  // ... or to the label that `target` names at the tap ("" stays); silent unless asked.
  void route(std::string name, std::function<std::string()> target, bool sound = false);
  // The rows "main" and "main1" to "main12", each to the label of its name.
  void standardScenes();
  void viewItem(int kind, std::string innerLabel);  // pressing this item opens its inner view
  void usedUp(int kind, Condition when);
  // A starting item: at every game entry, while `when` holds, slot `slot` shows `kind`.
  void startingItem(int slot, int kind, Condition when = {});
  // The flag that taking an item of this kind sets (its first pickup's, when it has several). An
  // item that a save puts in the bar counts as taken: Continue sets its flag, so that the pickup
  // never offers it again, also once the item has been used.
  void takenFlag(int kind, Flag& taken);
  // Where an item ends once taken (`taken` true): in the bar, or used once one of `used` holds (or
  // its used-up rule's condition). A save in which it is neither would leave the level
  // unfinishable: it is kept aside as a damaged one, and the level starts anew. At every game
  // entry an item whose use is done counts as taken, and leaves the bar if a save still holds it.
  void itemEnds(int kind, Flag& taken, std::vector<When> used = {});
  // Items of one make that go into any of one target's sockets (`taken[k]` is `kinds[k]`'s flag):
  // which of them filled which socket is not saved, so they end together. A save is finishable
  // while those taken and out of the bar number no more than the sockets filled. At every game
  // entry a full target has used them all (each counts as taken, none stays in the bar), and the
  // items still to be had (in the bar, or not yet taken) are never more than the free sockets:
  // the spare ones count as taken, those not yet taken first.
  void itemsEnd(std::vector<int> kinds, std::vector<FlagRef> taken, std::vector<FlagRef> sockets);
  void drop(Drop rule);
  void drop(SocketDrop rule);
  void sound(std::string name);  // a sound the level plays beside the framework's own

  // --- hooks: where a level adds its own steps
  virtual void inerwindowfun() {}                  // game entry, after the bar is restored
  virtual void afterGameEntry() {}                 // game entry, after the jump to the view
  virtual void onInventoryRestored() {}            // starting items go in here
  virtual void onLockCheck(Clip& /*lockClip*/) {}  // before every lock check
  virtual void onLockOpened() {}                   // after a lock's solved flag is set
  // A flight's end: the item flag's field is set and its record key not yet written.
  virtual void onPickupFlagSet(int /*kind*/, Flag& /*flag*/) {}
  virtual void onPickupLanded(int /*kind*/, Flag& /*flag*/) {}       // the item flag is set
  virtual void onPopInEnd() {}                                       // input came back after a pickup
  virtual void onInnerViewClosed(const std::string& /*strName*/) {}  // after the used-up rules
  // Names a level's own set-up reaches beyond its declarations, in the requires form.
  virtual std::vector<std::string> ownNeeds() const { return {}; }

  // --- what view bodies and puzzle scripts call
  Clip& clip(std::string_view path) const;  // a child of the level clip; ScriptError when missing
  // A part of the heads-up display: a child of the level clip, or of its child `hud` (the kit's
  // one placement across the game screen and every view); ScriptError when missing.
  Clip& hud(std::string_view path) const;
  Clip* findHud(std::string_view path) const;
  void goTo(std::string_view label);  // the level clip jumps there and stops
  void enablefalse();                 // input lock on
  void enabletrue();                  // input lock off
  void playsound(std::string_view name);
  // A later step, held back when the player has moved on (see Hold).
  void after(std::uint64_t ms, std::function<void()> step, Hold hold = Hold::Level);
  void tweenTo(Clip& clip, TweenProperty property, double to, std::uint64_t ms,
               std::function<void()> done = {}, Hold hold = Hold::Level, Ease ease = kDefaultEase);

  // Puzzle clips: the clip stops; its first frame shows its end at once when `solved` is true
  // (then runs `atEnd`), else lifts the input lock if `freesInput` and runs `arm`; its last frame
  // stops it, lifts the input lock, runs `opened` and offers the reward.
  struct Puzzle {
    FlagRef solved;
    std::function<void(Clip&)> arm;
    std::function<void(Clip&)> opened;
    Rewards rewards;
    bool freesInput = false;           // the start script lifts the input lock before it arms
    std::function<void(Clip&)> atEnd;  // a solved clip shown at its end: still what plays by itself
    std::string leadsTo;               // once open, a press on its child `way` leads to this view
    std::string way = "hit";           // "": the press on the clip itself
    bool handOnClip = false;           // the hand cursor over the whole clip, not only its way
  };
  Clip& puzzle(std::string_view path, Puzzle config);
  void puzzle(Clip& c, Puzzle config);  // the same for a clip at hand (a thing's own)
  Clip& lockedContainer(std::string_view path, Lock lock, Rewards prizes = {},
                        std::function<void(Clip&)> opened = {});
  Clip& tapBox(std::string_view path, TapBox box);
  // Opens by itself once, on the first arrival after its condition; then offers its prizes.
  Clip& opensOnArrival(std::string_view path, OnArrival config);

  // Things declared once, in the constructor: each is played in its view and shown, solved or
  // not, in every view that holds a copy of it (see At).
  void item(At at, std::string path, int kind, Flag& flag);
  void puzzle(At at, std::string path, Puzzle config);
  void lockedContainer(At at, std::string path, Lock lock, Rewards prizes = {},
                       std::function<void(Clip&)> opened = {});
  void tapBox(At at, std::string path, TapBox box);
  void opensOnArrival(At at, std::string path, OnArrival config);
  // A panel of buttons pressed in order that opens itself (from frame 2) and offers its prizes.
  void pressOrder(At at, std::string path, PressPanel config, Rewards prizes = {},
                  std::function<void(Clip&)> opened = {});
  // A push board that opens itself once solved and then offers its prizes.
  void pushBoard(At at, std::string path, PushPanel config, Rewards prizes = {});
  // A thing of the level's own make: `play` arms it in its view, `show` sets its picture in
  // every other view that holds it. `parts` are the children that `play` reaches, `shownParts`
  // those that `show` reaches: the package must hold them wherever the thing stands.
  struct OwnThing {
    std::vector<std::string> parts;
    std::vector<std::string> shownParts;
    std::function<void(Clip&)> play;
    std::function<void(Clip&)> show;
  };
  void thing(At at, std::string path, OwnThing own);
  // A box whose sockets settle and open it (see SocketBox); a copy shows it open once full, else
  // resting with each filled socket full.
  void socketBox(At at, std::string path, SocketBox config);
  void socketBox(Clip& box, SocketBox config);
  // A clip bound with the level's own scripts (see ClipBinding), in its view with `play` and in
  // every view that shows a copy with `copy` (none: the copy is left as the package draws it).
  // `parts` are the children its scripts reach wherever it stands.
  void bound(At at, std::string path, ClipBinding play, std::optional<ClipBinding> copy = std::nullopt,
             std::vector<std::string> parts = {});
  void bind(Clip& c, const ClipBinding& binding);
  // A staged clip declared once: played with its table in its view; a copy stands on the first
  // stage still waiting, stopped, its taken prizes hidden.
  void stages(At at, std::string path, std::vector<StageStep> steps, StagedCopy copy = {});

  // A clip that opens in stages, one table row per stage label (see StageStep).
  void stages(Clip& c, std::vector<StageStep> steps);
  // What a staged clip does on reaching stage `k` (from 0) of `table`: the script that `stages`
  // binds to it, for a level that binds its stage scripts itself.
  void atStage(Clip& staged, const std::vector<StageStep>& table, std::size_t k);
  // A way on: a press on `way` leads to `label`.
  void leadOn(Clip& way, std::string label);
  // A reaction of `c` to `event` that is handed its clip; it does nothing once the clip or the
  // level is gone. Binding it again replaces it.
  void react(Clip& c, ClipEvent event, std::function<void(Clip&)> reaction);
  void unreact(Clip& c, ClipEvent event);
  // The recurring puzzles, bound to their clips.
  void pressOrder(Clip& panel, PressPanel config);
  void holdToTurn(Clip& wheel, HoldWheel config);
  void pressSet(Clip& panel, PressSet config);
  void pushBoard(Clip& board, PushPanel config);
  // A stage handler that does nothing once the level is gone; binding it again replaces it.
  void onStage(StageEvent event, std::function<void()> handler);
  void offStage(StageEvent event);
  // Binds a script to the frame of a stage label of `clip` (its frame number less 1).
  void onLabel(Clip& clip, std::string_view label, Script script);
  // Binds a script to frame `frameIndex` of `clip` (0 is its first frame); ScriptError outside it.
  // Like every script the framework binds, it does nothing once the level object is gone.
  void onFrame(Clip& clip, int frameIndex, Script script);
  // The same for a script that works on its own clip: it is handed the clip, which it holds only
  // weakly (a clip that held its own script's clip strongly would never be freed).
  using ClipScript = std::function<void(Clip&)>;
  void onLabel(Clip& clip, std::string_view label, ClipScript script);
  void onFrame(Clip& clip, int frameIndex, ClipScript script);
  // A clip reaction that does nothing once the level object is gone.
  Reaction reaction(Reaction f) const;
  // Requires `label` of `clip` on `frame`: a package that puts it elsewhere fails the script.
  void expectLabelAt(const Clip& clip, std::string_view label, int frame) const;
  // Requires `clip` to have at least `atLeast` frames, and at most `atMost` (0: no bound).
  void expectFrames(const Clip& clip, int atLeast, int atMost = 0) const;
  // Requires that playing `clip` from `frame` stops first at `label`, passing no other label.
  void expectRunTo(const Clip& clip, int frame, std::string_view label) const;
  // ... or from `from`: a label's own frame is where the play starts, so its own label is passed.
  void expectRunTo(const Clip& clip, const From& from, std::string_view label) const;
  void expectDropsPlayStages(Clip& c, const std::vector<StageStep>& table);

  // Hotspots. Each keeps its own state on the clip it arms; arming the same clip again replaces it.
  void openLock(Clip& lockClip, Lock lock);
  void Click_Movefun(Clip& tap, Clip& plays, Flag& flag, From from, std::string sound, bool locks = true,
                     bool keepsHand = true);
  void oneShot(Clip& at, OneShot shot);  // the same, its parts named in `at`, and where it leads
  // A pickup, taken by a click, or at the press with `on = ClipEvent::Press` (its flight starts
  // from the press point).
  void object_takenfun(Clip& clip, int kind, Flag& flag, ClipEvent on = ClipEvent::Click);
  void item(std::string_view path, int kind, Flag& flag);  // a loose item: hidden once taken
  void offer(Clip& puzzleClip, const Reward& reward);
  void offer(Clip& puzzleClip, const Rewards& rewards);

  // The inventory bar.
  void clickFunction(int kind, Flag& flag);  // the pickup flight, from the pointer
  void visiblefalse(int kind);               // consume the first slot showing the kind
  void visibletrue(int kind);                // show it again (a tool used on several targets)
  void rearrange();                          // compaction
  bool holds(int kind) const;
  // Whether members 1 to `count` of a numbered flag family are all set.
  bool checkvariables(int count, const FlagFamily& family) const { return family.allUpTo(count); }

  // The end of the level: stops sounds and the clock and drops the game screen's input.
  void removel();
  // The level is done: removel, the record cleared in memory (the file keeps what was last
  // written), input free, and the end screen `delayMs` later (at once for 0). With
  // `Ending::KeepsRecord` the record and the input lock are left to the end screen; with
  // `Ending::ClearsRecordHeld` the record is cleared, and input freed only as the end screen comes.
  void completeLevel(std::uint64_t delayMs = 0, Ending ending = Ending::ClearsRecord);

 private:
  friend class Inventory;
  struct View {
    std::string label;
    enum class Kind { Scene, CloseUp, Inner } kind;
    std::optional<std::string> back;
    ViewBody body;
    bool unreached = false;
  };
  struct Thing {
    At at;
    std::string path;
    std::function<void(const std::string& path)> play;  // in its own view
    std::function<void(Clip&)> picture;                 // in every other view that shows it
    std::vector<std::string> parts;                     // children it reaches, for the requires list
    std::vector<std::string> shownParts;                // ... in the views that show it
    std::vector<const Flag*> prizes;                    // the flags of the items it gives
  };
  struct Route {
    std::string name;
    std::function<std::string()> target;
    bool sound;
  };

  // screens
  void addFrameScriptsToLabels();
  void arrive(const View& view);
  void arriveAtThings(const View& view);
  void navigatingHands();  // hand cursors on the level clip's children that lead somewhere
  bool navigates(std::string_view name) const;
  std::vector<Shown> placesOf(const Thing& thing) const;
  void addThing(Thing thing);
  static Thing openingThing(At at, std::string path, FlagRef solved, const Rewards& prizes);
  Clip* copyAt(const std::string& path) const;  // the clip at a path, or null
  void addHandler();
  void startHandler();
  void instHandler();
  void gameHandler();
  void startgame();
  void interaction();  // the game screen: the play clock, its sound and pause buttons
  void jumpToCurrentView();
  void congHandler();
  void Homeclickfun();  // the Home buttons: leave the level through the shell
  void leaveLevel();
  void resets();     // a new game: flags, clock, sound settings and view back to their start
  void sharedfun();  // Continue: the view, the clock and the flags from the save record
  // clock, pause, sound
  void timerfun();
  void pauseGame();
  void resetpause();
  void soundActions();  // the sound button: shows the sound panel
  // navigation and inner views
  void zoomFun(const Event& event);  // a tap on the level clip: navigation by the tapped name
  void closeInnerView();
  void showViewedItemAgain();
  bool isInnerLabel(std::string_view label) const { return label.starts_with("iner"); }
  void applyUsedUp(std::optional<int> viewedKind);
  void applyItemEnds();  // game entry: items whose use is done are taken, and out of the bar
  // drag and drop
  void downFun(int slot);  // a press on a slot: its name, its inner view or a drag
  void upFun();            // any release: the drop rules, or the item back to its slot
  bool tryDrop(const Drop& rule, int kind, int slot, Clip& dragged);
  bool tryDrop(const SocketDrop& rule, int kind, int slot, Clip& dragged);
  void useSlot(int slot, bool keepsItem);
  void afterPlayed(Clip& clip, std::function<void()> step);  // once `clip` shows its last frame
  // hotspots
  void checkLock(const std::shared_ptr<struct LockState>& lock);
  void armShot(Clip& tap, Clip& plays, OneShot shot);
  // guards
  bool stillThere(Hold hold, std::uint64_t levelVisit, std::uint64_t viewVisit) const;
  // Wraps a reaction or a later step so that it does nothing once the level object is gone.
  template <class F>
  auto guard(F f) const {
    return [alive = std::weak_ptr<char>(life_), f = std::move(f)](auto&&... args) mutable {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }
  std::string releaseKey() const;
  void showName(int slot);
  void showSaveNotice(const std::string& text);

  LevelDevices devices_;
  LevelSettings settings_;
  ClipPtr display_;

  Clip* thisAccess_ = nullptr;  // the level clip, once the shell has bound it
  LevelClipProps* props_ = nullptr;
  ShellServices* shell_ = nullptr;

  SaveRecord sharedobj_;  // the save record: flags, slots and the view, as the save file holds them
  FlagRegistry flags_{sharedobj_};
  std::string currentlabel_ = "main1";
  std::int32_t timeCount_ = 0;
  SoundSettings sound_;
  bool pausevar_ = false;
  Stage::TimerId id_ = 0;
  bool clockRunning_ = false;
  bool locked_ = false;
  bool ending_ = false;      // removel has run in this game
  std::string saveProblem_;  // why the last save failed, once told; empty after a good one

  std::string backFrame_, lastFrame_;
  bool innerOpen_ = false;
  int pressed_ = 0;  // the pressed slot, 0 for none (the document's `clicked`)
  bool dragging_ = false;
  Point pointer_;  // where the pointer last went down or up

  std::uint64_t levelVisit_ = 0;  // grows when the level is left
  std::uint64_t viewVisit_ = 0;   // grows at every view arrival and when the level is left

  std::map<std::string, View> views_;
  std::map<std::string, std::string> resumeOn_;  // saved view -> the view it resumes on
  std::map<std::string, std::string> leadsOn_;   // a view that leads on by itself -> where
  std::vector<Route> routes_;
  std::map<std::string, std::string> viewItems_;  // strName -> inner view label
  std::vector<UsedUp> usedUp_;
  struct Starting {
    int slot;
    int kind;
    Condition when;
  };
  std::vector<Starting> startingItems_;
  std::map<int, Flag*> takenFlags_;  // by kind
  struct ItemEnd {
    int kind;
    Flag* taken;
    std::vector<When> used;
  };
  std::vector<ItemEnd> itemEnds_;
  struct ItemSet {
    std::vector<int> kinds;
    std::vector<FlagRef> taken;
    std::vector<FlagRef> sockets;
  };
  std::vector<ItemSet> itemSets_;
  bool savedInBar(int kind) const;                     // the record puts an item of this kind in a slot
  std::optional<std::string> strandedItem();           // an item the save lost, as a sentence
  std::vector<std::variant<Drop, SocketDrop>> rules_;  // in the level's order
  std::vector<Thing> things_;
  std::vector<std::string> sounds_;
  std::set<std::string> missingSounds_;
  std::shared_ptr<char> life_ = std::make_shared<char>();  // later steps and reactions outlive no level

  std::unique_ptr<Inventory> inventory_;
  std::unique_ptr<ScrollBar> scrollbar_;
  std::unique_ptr<SoundPanelApi> soundmc_;
};

}  // namespace qv::fw
