// What arms a view's hotspots: combination locks, one-shot click hotspots, pickups and the
// rewards that puzzle clips offer at their end. Each armed hotspot keeps its own state on the clip
// it armed; any number can be live at once and none replaces another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/puzzles/dials.h"
#include "framework/refs.h"
#include "framework/sounds.h"

namespace qv::fw {

// A combination lock (`openLock`): dials named prefix followed by 1 to the answer's length, the
// value each must show, and what opens.
struct Lock {
  std::string dials;       // dial prefix: dial i is the lock clip's child dials + i
  puzzles::Answer answer;  // the frame each dial must show, dial 1 first; {{3, 7}, ...}: either is right
  FlagRef solved;          // set when the lock opens
  FlagRef needs;           // precondition flag: the right answer opens only while it is true
  From plays = "s1";       // where the lock clip plays from when it opens
  // Played when it opens; "" for none; unset: the level's default (LockDefaults).
  std::optional<std::string> sound;
  std::string button;  // child of the lock clip that runs the check; "" checks every turn
  // The button clip stops when armed; unset: the level's default (some levels leave it playing).
  std::optional<bool> stopButton;
  std::string dialSound = std::string(sounds::kClick);  // "" for none
  Condition when;  // further conditions of the opening, beside `needs` (may be empty)
  // The opening comes this late after the solving turn (its flag is set at once); input stays
  // free meanwhile, and it holds back when the view is left.
  std::uint64_t openDelayMs = 0;
  std::string buttons;  // button k (the lock clip's child buttons + k) turns dial k; "" for the dials
  bool showsAnswer =
      true;  // open, its dials stand on the answer (its first right value); false: on their first faces
  // Which frames the dials show: 1 to F-1 (the last drawn as the wrap), or all F as positions.
  puzzles::Faces faces = puzzles::Faces::AllButLast;
};

// A lock clip's dials standing on its answer (or on their first faces), its turn buttons still.
void stillDials(Clip& lockClip, const Lock& lock, bool onAnswer);

// What a level's locks do unless a lock says otherwise.
struct LockDefaults {
  std::string sound;                // played when a lock opens
  bool stopButton = true;           // a lock's check button stops when armed
  bool dialSoundAfterTurn = false;  // a dial's sound follows its turn (else it comes first)
};

// A one-shot click hotspot (`oneShot`, or `Click_Movefun`): one tap sets a flag and plays a clip.
struct OneShot {
  std::string tap;    // the clip that takes the tap, a path in the clip armed ("" for that clip)
  std::string plays;  // the clip that plays, the same way ("" for the tapped clip)
  FlagRef flag;
  From from = "s1";
  std::string sound;      // "" for none
  bool locks = true;      // the tap locks input until what plays lifts it
  bool keepsHand = true;  // the tapped clip keeps its hand cursor once spent
  // A view the level clip goes to `goesAfterMs` after the tap ("" for none); a later jump holds
  // back once the view is left or an inner view opens over it.
  std::string goesTo;
  std::uint64_t goesAfterMs = 0;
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
using Rewards = std::vector<Reward>;

// A box opened by one tap (`tapBox`): the tap sets its flag and plays it from `from`; at its end
// the tap area takes no more taps (unless it is a way on) and every prize can be taken.
struct TapBox {
  FlagRef opened;
  Rewards prizes;
  std::string tap = "hit";  // the child that takes the tap ("" for the box itself)
  std::string sound = std::string(sounds::kClick);
  From from = "s1";                  // where the tap plays it from
  std::string leadsTo;               // once open, the tap area leads to this view ("" for none)
  std::function<void(Clip&)> atEnd;  // the level's own steps once open, after the prizes
};

// A clip that opens by itself on the first arrival after `after` holds (`opensOnArrival`).
struct OnArrival {
  FlagRef after;   // what lets it open
  FlagRef opened;  // set as it begins to open: it opens once
  Rewards prizes;
  From plays = 2;  // where it plays from as it opens (a later piece of a clip that an earlier view played)
  std::function<void(Clip&)> atEnd;  // once open, after the prizes
};

}  // namespace qv::fw
