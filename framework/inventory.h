// The inventory bar: slots i1 upward in mcContent.mcContainer, each showing an item kind as its
// frame and named "i" followed by the kind; one placed flag per slot; items fill slots from 1
// without gaps. Items arrive by the pickup flight (one at a time), leave by consumption, and the
// bar closes up behind them. The record holds one slot entry per slot.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/flags.h"
#include "platform/runtime/clip.h"

namespace qv::fw {

class Level;

class Inventory {
 public:
  explicit Inventory(Level& level) : level_(level) {}

  // Game entry: takes the slots, and empties them (a new game) or restores them from the record.
  // Nothing read from a save makes the bar hold one item twice or names a kind the bar lacks,
  // and each item restored sets its kind's taken flag (Level::takenFlag).
  void hideinventary(bool newGame);
  // Starting items: slot k placed and shown on frame `kind` (its entry is written at the next
  // compaction, like any slot's); the first free slot when slot k holds another item.
  void putStartingItem(int slot, int kind);

  int checkEmpyplace() const;  // the first empty slot, 0 when every slot is placed
  int slotOf(int kind) const;  // the first slot showing the kind, 0 when none
  bool holds(int kind) const;
  bool placed(int slot) const { return valid(slot) && placed_[slot]; }
  int kindIn(int slot) const;  // the frame a slot shows
  const std::string& strName(int slot) const { return strName_.at(slot); }
  int count() const { return static_cast<int>(placed_.size()) - 1; }
  Clip& slot(int k) const;
  Clip& container() const;
  // The bar of the last game entry is still on the display (the end screen has none).
  bool onScreen() const { return !container_.expired(); }

  void visiblefalse(int kind);
  void visibletrue(int kind);
  void rearrange();
  void restore();       // every slot entry from the slots
  void hide(int slot);  // a slot kept hidden (the viewed slot, a tool in use)
  void show(int slot);
  void unplace(int slot);
  void home(int slot);  // back to its place in the bar
  // `lastobj` follows a hidden item that compaction moves.
  int viewedSlot = 0;

  // The pickup flight of `kind` with its item flag, from `from` (stage units). A flight asked for
  // while another flies waits for it to land. Refused (false) when the item is already held or
  // on its way, its flag is already true, or no slot would be left for it.
  bool clickFunction(int kind, Flag& flag, Point from);
  bool flying() const { return flying_; }
  // Slots that pickups can still fill, counting the flights on their way.
  int freeSlots() const;

 private:
  struct Flight {
    int kind;
    Flag* flag;
    Point from;
    std::uint64_t visit;
  };
  bool valid(int slot) const { return slot >= 1 && slot < static_cast<int>(placed_.size()); }
  void moveDown(int from, int to);  // a placed slot's item, name and shown state
  void startFlight(const Flight& flight);
  void toMiddle(const Flight& flight);
  void toSlot(const Flight& flight, int slot);
  void land(const Flight& flight, int slot);
  void popInEnd(const Flight& flight);
  Clip& flyer();

  Level& level_;
  std::weak_ptr<Clip> container_;    // the display may drop it (the end screen), never to be reached again
  std::vector<bool> placed_{false};  // [0] unused
  std::vector<std::string> strName_{""};  // [0] unused
  std::vector<Point> home_{Point{}};      // [0] unused
  std::deque<Flight> waiting_;
  Flight current_{};
  bool flying_ = false;
  ClipPtr flyer_;  // the flying item `_tween`, kept while it is off the display
  std::weak_ptr<Clip> flyerParent_;
};

}  // namespace qv::fw
