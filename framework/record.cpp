#include "framework/record.h"

#include <cmath>
#include <limits>

namespace qv::fw {
namespace {

// A whole number from an AMF integer or double; nothing for anything else, NaN, fractions and
// values outside 32 bits.
std::optional<std::int32_t> wholeNumber(const amf::Value& v) {
  if (const auto* i = v.as<std::int32_t>()) return *i;
  if (const auto* d = v.as<double>()) {
    if (!std::isfinite(*d) || std::trunc(*d) != *d) return std::nullopt;
    if (*d < std::numeric_limits<std::int32_t>::min() || *d > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(*d);
  }
  return std::nullopt;
}

// "inven" followed by a slot number, and nothing else: a level flag may begin the same way.
bool isSlotKey(const std::string& key) {
  const std::size_t n = keys::kSlotPrefix.size();
  return key.size() > n && key.compare(0, n, keys::kSlotPrefix) == 0 && key[n] != '0' &&
         key.find_first_not_of("0123456789", n) == std::string::npos;
}

// The four leading elements of a slot entry, typed; nothing for any other form.
struct SlotFields {
  bool placed;
  bool visible;
  std::int32_t kind;
  const std::string* name;
};
std::optional<SlotFields> slotFields(const amf::Array& list) {
  if (list.size() < 4) return std::nullopt;
  const bool* placed = list[0].as<bool>();
  const bool* visible = list[1].as<bool>();
  const auto kind = wholeNumber(list[2]);
  const auto* name = list[3].as<std::string>();
  if (!placed || !visible || !kind || !name) return std::nullopt;
  return SlotFields{*placed, *visible, *kind, name};
}

}  // namespace

const amf::Value* SaveRecord::find(std::string_view key) const {
  auto it = data_.find(std::string(key));
  return it == data_.end() ? nullptr : &it->second;
}

void SaveRecord::markSaved() {
  data_[std::string(keys::kSaved)] = amf::Value(std::string(keys::kSaved));
}

std::string SaveRecord::labelname(std::string_view fallback) const {
  const amf::Value* v = find(keys::kLabelname);
  const auto* text = v ? v->as<std::string>() : nullptr;
  return text ? *text : std::string(fallback);
}

void SaveRecord::setLabelname(std::string label) {
  data_[std::string(keys::kLabelname)] = amf::Value(std::move(label));
}

std::int32_t SaveRecord::timeCount() const {
  const amf::Value* v = find(keys::kTimeCount);
  return v ? wholeNumber(*v).value_or(0) : 0;
}

void SaveRecord::setTimeCount(std::int32_t seconds) {
  data_[std::string(keys::kTimeCount)] = amf::Value(seconds);
}

bool SaveRecord::flag(std::string_view name) const {
  const amf::Value* v = find(name);
  const bool* b = v ? v->as<bool>() : nullptr;
  return b && *b;
}

void SaveRecord::setFlag(std::string_view name, bool value) {
  data_[std::string(name)] = amf::Value(value);
}

std::optional<SlotEntry> SaveRecord::slot(int k) const {
  const amf::Value* v = find(slotKey(k));
  const auto* list = v ? v->as<amf::Array>() : nullptr;
  const auto fields = list ? slotFields(*list) : std::nullopt;
  if (!fields || !fields->placed || (exactlyFour_ && list->size() != 4)) return std::nullopt;
  return SlotEntry{fields->kind, *fields->name, fields->visible};
}

std::optional<std::string> SaveRecord::slotFormProblem() const {
  for (const auto& [key, value] : data_) {
    if (!isSlotKey(key)) continue;
    const auto* list = value.as<amf::Array>();
    if (list && (list->empty() || slotFields(*list))) continue;
    return "the slot entry " + key + " is neither an empty list nor placed, visible, kind and name";
  }
  return std::nullopt;
}

void SaveRecord::setSlot(int k, const std::optional<SlotEntry>& entry) {
  amf::Array list;
  if (entry)
    list = {amf::Value(true), amf::Value(true), amf::Value(static_cast<std::int32_t>(entry->kind)),
            amf::Value(entry->strName)};
  data_[slotKey(k)] = amf::Value(std::move(list));
}

}  // namespace qv::fw
