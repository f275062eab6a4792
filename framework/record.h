// The level save record: the dictionary that a level keeps in memory and writes to its save file
// whole. Every read is typed and calm: a key that is missing, or holds a value of the wrong type,
// gives that field's default (and the next write of the field replaces it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/value.h"

namespace qv::fw {

// The keys the framework writes; a level's flags are saved under their own names besides.
namespace keys {
inline constexpr std::string_view kSaved = "saved";          // marker: a game to continue
inline constexpr std::string_view kLabelname = "labelname";  // the last scene or close-up entered
inline constexpr std::string_view kTimeCount = "timeCount";  // seconds played
inline constexpr std::string_view kSlotPrefix = "inven";     // "inven1" upward: slot entries
}  // namespace keys

// What a filled inventory slot holds in the record: placed, visible, the item kind and its name.
struct SlotEntry {
  int kind = 0;
  std::string strName;  // "i" followed by the kind
  bool visible = true;  // always written true, also for the slot of an open inner view
  bool operator==(const SlotEntry&) const = default;
};

class SaveRecord {
 public:
  SaveRecord() = default;
  explicit SaveRecord(amf::Object data) : data_(std::move(data)) {}

  const amf::Object& data() const { return data_; }
  bool empty() const { return data_.empty(); }
  void clear() { data_.clear(); }  // memory only; the file keeps what was last written

  // A value of any kind under "saved" marks a game that can be continued.
  bool saved() const { return data_.contains(std::string(keys::kSaved)); }
  void markSaved();

  // The view to resume; `fallback` when missing or not text.
  std::string labelname(std::string_view fallback) const;
  void setLabelname(std::string label);

  // Seconds played; 0 when missing, not a number, or not a whole number that fits.
  std::int32_t timeCount() const;
  void setTimeCount(std::int32_t seconds);

  // A level flag; false when missing or not a truth value.
  bool flag(std::string_view name) const;
  void setFlag(std::string_view name, bool value);

  // Slot k's entry: nothing for an empty slot and for an entry of the wrong form (anything but
  // four elements: true, a truth value, a whole number, a text; more are ignored, unless the
  // record takes slot entries of exactly four).
  std::optional<SlotEntry> slot(int k) const;
  void takeSlotsOfExactlyFour(bool exactly) { exactlyFour_ = exactly; }
  // The first slot entry of the wrong form, as a sentence; nothing when every one is an empty
  // list, or four elements (a truth value, a truth value, a whole number, a text; more are
  // ignored). An entry whose first element is false is an empty slot of the right form.
  std::optional<std::string> slotFormProblem() const;
  void setSlot(int k, const std::optional<SlotEntry>& entry);
  static std::string slotKey(int k) { return std::string(keys::kSlotPrefix) + std::to_string(k); }

 private:
  const amf::Value* find(std::string_view key) const;
  amf::Object data_;
  bool exactlyFour_ = false;
};

}  // namespace qv::fw
