// What arms a view's hotspots: combination locks, one-shot click hotspots, pickups and the
// rewards that puzzle clips offer at their end. Each armed hotspot keeps its own state on the clip
// it armed; any number can be live at once and none replaces another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/refs.h"
#include "framework/sounds.h"

namespace qv::fw {

// A combination lock (`openLock`): dials named prefix followed by 1 to the answer's length, the
// value each must show, and what opens.
struct Lock {
  std::string dials;        // dial prefix: dial i is the lock clip's child dials + i
  std::vector<int> answer;  // the frame each dial must show, dial 1 first
  FlagRef solved;           // set when the lock opens
  FlagRef needs;            // precondition flag: the right answer opens only while it is true
  From plays = "s1";        // where the lock clip plays from when it opens
  std::string sound;        // played when it opens; "" for none
  std::string button;       // child of the lock clip that runs the check; "" checks every turn
  bool stopButton = true;   // the button clip stops when armed (some levels leave it playing)
  std::string dialSound = std::string(sounds::kClick);  // "" for none
  Condition when;  // further conditions of the opening, beside `needs` (may be empty)
  // The opening comes this late after the solving turn (its flag is set at once); input stays
  // free meanwhile, and it holds back when the view is left.
  std::uint64_t openDelayMs = 0;
  std::string buttons;  // button k (the lock clip's child buttons + k) turns dial k; "" for the dials
};

// A one-shot click hotspot (`Click_Movefun`): one tap sets a flag and plays a clip.
struct OneShot {
  std::string tap;    // the clip that takes the tap ("" for the puzzle clip itself)
  std::string plays;  // the clip that plays ("" for the tapped clip)
  FlagRef flag;
  From from = "s1";
  std::string sound;  // "" for none
};

// An item that a puzzle clip offers when it has played to its end: hidden once taken, else a
// pickup.
struct Reward {
  std::string child;  // path inside the puzzle clip; "" for no reward
  int kind = 0;
  FlagRef taken;
};
inline Reward reward(std::string child, int kind, Flag& taken) {
  return {std::move(child), kind, taken};
}

}  // namespace qv::fw
