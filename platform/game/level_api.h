// The two small interfaces where the shell and the levels meet: what the shell asks of a level
// object, and what a level asks of the shell. The app registers every level class by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"
#include "platform/package/package.h"
#include "platform/runtime/stage.h"

namespace qv {

class LevelObject;

// What the shell and a level object exchange through the level clip.
struct LevelClipProps {
  LevelObject* classInstance = nullptr;  // set by the shell at the first entry
  const Package* appDomain = nullptr;    // the level's package: its sounds are found here
  bool sount = false;                    // the game screen is up
  bool removegame = false;               // the player asks to leave the level
};

// The shell operations that level code calls on its display parent.
class ShellServices {
 public:
  virtual ~ShellServices() = default;
  virtual void rootcallfunction() = 0;                  // leave the level
  virtual void rateusfunction() = 0;                    // open the rating page
  virtual void checkRFun() = 0;                         // offer the rating prompt
  virtual void walk_url_Array(int level) = 0;           // open a level's walkthrough page
  virtual void timerFun(int minutes, int seconds) = 0;  // play-clock tick; does nothing
};

// The sound panel as the shell sees it: the popup's continue restarts the loop through it.
class SoundPanelApi {
 public:
  virtual ~SoundPanelApi() = default;
  virtual void Soundinit() = 0;
};

// The machine as a level object sees it.
struct LevelDevices {
  Stage& stage;
  Sound& sound;
  Storage& storage;
};

// What the shell requires of every level object.
class LevelObject {
 public:
  virtual ~LevelObject() = default;
  // The level object's own place on the display: the shell adds it as its child for the run.
  virtual Clip& display() = 0;
  // Called once per run, at the first entry, before the clip is marked and shown.
  virtual void init(Clip& levelClip, LevelClipProps& props, ShellServices& shell) = 0;
  virtual void saveData() = 0;            // write the level save file
  virtual Stage::TimerId id() const = 0;  // the play clock's interval
  virtual SoundPanelApi* soundmc() = 0;   // the current sound panel, or null
  virtual bool pausevar() const = 0;      // the game is paused: the play clock stands still
  virtual void setPausevar(bool paused) = 0;
  // A flag of the level by its name, for tools that watch play (the playtest tool reads goals
  // with it); nothing when the level has no flag of that name. Read only.
  virtual std::optional<bool> flagValue(std::string_view /*name*/) const { return std::nullopt; }
  // Where a tap on a clip of this name leads now, when the name is a route rather than a label
  // (an arrow between rooms); read-only, for tools that find their way by the links on screen.
  virtual std::optional<std::string> routeTarget(std::string_view /*name*/) const { return std::nullopt; }
};

// Level classes by name ("GameMc" followed by the level number).
using LevelFactory = std::function<std::unique_ptr<LevelObject>(LevelDevices)>;
using LevelClasses = std::map<std::string, LevelFactory>;

}  // namespace qv
