// Drop rules: what happens when an item dragged out of the bar is released over a view. A rule
// holds when, in this order: the item is one of the rule's, the view is the rule's, its hit flag
// is still false, its further condition holds, the target is in the state that accepts it, and
// the target's bounds overlap the dragged slot's. A rule that holds hides and frees the slot, sets
// the hit flag, locks input (unless told not to), plays the target (or jumps it, or leaves it) and
// compacts the bar.
#pragma once

#include <string>
#include <vector>

#include "framework/refs.h"

namespace qv::fw {

// What a rule that holds does with the clip that plays.
enum class DropAction {
  PlayFrom,     // plays on from `from`; its end script lifts the input lock
  JumpAndStop,  // shows `from` and stops there
  None,         // animates nothing: the item is simply used up
};

struct Drop {
  std::string view;        // the label the level clip must show
  std::vector<int> items;  // item kinds the rule takes
  FlagRef hit;             // each target takes its item once
  Condition when;          // further flags the rule asks for (may be empty)
  std::string onto;        // the clip whose bounds must overlap (path from the level clip)
  std::string target;      // the clip whose state is tested; "" for `onto`
  From accepts;            // the target's frame or stage label that takes the item; none: any
  std::string plays;       // the clip that plays; "" for the target
  From from = 2;           // where it plays from (or the frame it jumps to)
  DropAction action = DropAction::PlayFrom;
  bool locks = true;           // input is locked until what plays lifts it
  FlagRef sets;                // a further flag set true (a puzzle solved, say); may be none
  bool keepsItem = false;      // a tool used on several targets: hidden, but kept in its slot
  std::function<void()> then;  // the rule's own steps, after the standard ones
};

// A set of sockets in one clip (socket boxes, skull stands): any item of the set goes into the
// first free socket that takes it; when every socket is filled the set's flag is set and, after
// a delay (or once the last socket's animation has ended), the box plays.
struct SocketDrop {
  std::string view;
  std::string box;                     // the clip that holds the sockets (its bounds are the target)
  std::string onto;                    // the drop zone, a path like `box`'s; "": the box itself
  std::string socket = "i";            // socket k is the box's child socket + (firstSocket + k - 1)
  int firstSocket = 1;                 // the number of the first socket's child (`e2`, `e3`: 2)
  std::vector<std::vector<int>> fits;  // fits[k-1]: item kinds socket k takes; {} takes any item of `items`
  std::vector<int> items;              // every item kind the set takes
  std::vector<FlagRef> hits;           // hit flag of socket k at [k-1], each saved under its own name
  From accepts;                        // the box's state that takes items; none: any
  Condition when;
  FlagRef full;                 // set when every socket is filled
  std::uint64_t delayMs = 300;  // then the box plays; 0: at once, within the release
  From opens = 2;  // none (`.opens = {}`): the box has no opening here, its sockets' scripts open it
  bool opensAfterLast = false;  // the box plays once the last socket has played to its end instead
  // Items the drop that fills the set takes out of the bar with it, when held (a clue of no more
  // use); the bar closes up once behind them all.
  std::vector<int> usesUp;
  bool freesInputWhenOpening = false;  // the box's opening lifts the input lock, not its end
  std::string opensSound;              // played as the box begins to open; "" for none
  // A socket is a still picture of the seated item: filled, it is shown, not played.
  bool stillSockets = false;
  // Each drop locks input until its socket has played; false: input stays free until the set is
  // full (a still socket has nothing that would lift it).
  bool locksEach = true;
  // The full set locks input until the box's end lifts it; false: input stays free throughout
  // (a box that only stops on a stage of its own).
  bool locksWhenFull = true;
  // What the opening does with `opens`: plays on from it, or shows it and stops there.
  DropAction opening = DropAction::PlayFrom;
};

}  // namespace qv::fw
