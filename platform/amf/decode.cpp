// Reads one AMF 3 value without trusting it. Every count is checked against the bytes left,
// the values produced (references copied included) against a fixed budget, and nesting against
// a fixed depth, so a hostile file costs little time and memory before it reads as nothing.
//
// Values are built in place: a container reserves its slots before its children are read, so
// the address of every object and array stays put and the reference table can point at it.
#include <cstring>
#include <list>
#include <string_view>

#include "platform/amf/codec.h"
#include "platform/amf/format.h"

namespace qv::amf {
namespace {

using namespace format;

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxValues = std::size_t{1} << 16;
constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;

// What a finished value holds, so that a reference to it can be charged as a full copy.
struct Cost {
  std::size_t values = 0;
  std::size_t textBytes = 0;
  int height = 0;

  void addChild(const Cost& child) {
    values += child.values;
    textBytes += child.textBytes;
    height = std::max(height, child.height + 1);
  }
};

struct Traits {
  bool dynamic = false;
  std::vector<std::string_view> sealed;
};

// An object or array in the reference table; a reference to one still being read is a loop.
struct Entry {
  const Value* value = nullptr;
  Cost cost;
  bool complete = false;
};

class Reader {
 public:
  explicit Reader(const Bytes& bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {
    strings_.reserve(64);
    entries_.reserve(64);
  }

  bool value(Value& out, int depth, Cost& cost) {
    if (depth > kMaxDepth) return false;
    std::uint8_t marker = 0;
    if (!byte(marker)) return false;
    switch (marker) {
      case kUndefined:
        return scalar(out, Value::Undefined{}, cost);
      case kNull:
        return scalar(out, Value::Null{}, cost);
      case kFalse:
        return scalar(out, false, cost);
      case kTrue:
        return scalar(out, true, cost);
      case kInteger:
        return integer(out, cost);
      case kDouble:
        return real(out, cost);
      case kString:
        return string(out, cost);
      case kArray:
        return array(out, depth, cost);
      case kObject:
        return object(out, depth, cost);
      default:
        return false;  // dates, XML, byte arrays, vectors, dictionaries: never in a record
    }
  }

 private:
  std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }

  bool byte(std::uint8_t& b) {
    if (at_ == end_) return false;
    b = *at_++;
    return true;
  }

  bool u29(std::uint32_t& v) {
    v = 0;
    std::uint8_t b = 0;
    for (int i = 0; i < 3; ++i) {
      if (!byte(b)) return false;
      v = v << 7 | (b & 0x7Fu);
      if (!(b & 0x80)) return true;
    }
    if (!byte(b)) return false;
    v = v << 8 | b;
    return true;
  }

  // Counts the cost against the budget; fails once the input asks for more than it allows.
  bool charge(const Cost& c) {
    if (c.values > kMaxValues - values_ || c.textBytes > kMaxTextBytes - textBytes_) return false;
    values_ += c.values;
    textBytes_ += c.textBytes;
    return true;
  }

  template <class T>
  bool scalar(Value& out, T v, Cost& cost) {
    cost = {1, 0, 0};
    if (!charge(cost)) return false;
    out.data = v;
    return true;
  }

  bool integer(Value& out, Cost& cost) {
    std::uint32_t raw = 0;
    if (!u29(raw)) return false;
    const auto signedValue = static_cast<std::int32_t>(raw & 0x10000000u ? raw | 0xE0000000u : raw);
    return scalar(out, signedValue, cost);
  }

  bool real(Value& out, Cost& cost) {
    if (left() < 8) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | *at_++;
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return scalar(out, d, cost);
  }

  // A string body: inline (remembered unless empty) or a reference to an earlier one.
  bool text(std::string_view& s) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    const std::uint32_t n = header >> 1;
    if (!(header & 1)) {
      if (n >= strings_.size()) return false;
      s = strings_[n];
      return true;
    }
    if (n > left()) return false;
    s = std::string_view(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    if (n > 0) strings_.push_back(s);
    return true;
  }

  bool string(Value& out, Cost& cost) {
    std::string_view s;
    if (!text(s)) return false;
    cost = {1, s.size(), 0};
    if (!charge(cost)) return false;
    out.data = std::string(s);
    return true;
  }

  // The copy of an earlier, finished object or array.
  bool reference(std::uint32_t index, Value& out, int depth, Cost& cost) {
    if (index >= entries_.size() || !entries_[index].complete) return false;
    const Entry& entry = entries_[index];
    if (depth + entry.cost.height > kMaxDepth || !charge(entry.cost)) return false;
    out = *entry.value;
    cost = entry.cost;
    return true;
  }

  // Starts a container in the reference table; `finish` marks it readable by reference.
  std::size_t open(Value& out, Cost& cost) {
    entries_.push_back({&out, {}, false});
    cost = {1, 0, 0};
    return entries_.size() - 1;
  }
  void finish(std::size_t entry, const Cost& cost) {
    entries_[entry].cost = cost;
    entries_[entry].complete = true;
  }

  bool array(Value& out, int depth, Cost& cost) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    if (!(header & 1)) return reference(header >> 1, out, depth, cost);
    const std::uint32_t count = header >> 1;
    if (!charge({1, 0, 0})) return false;
    const std::size_t entry = open(out, cost);
    Array& items = out.data.emplace<Array>();
    // The named part has no place in a record: read it, so the tables stay right, and drop it.
    for (;;) {
      std::string_view key;
      if (!text(key)) return false;
      if (key.empty()) break;
      Cost dropped;
      if (!value(discarded_.emplace_back(), depth + 1, dropped)) return false;
    }
    // Every element takes at least one byte, and at least one value of the budget.
    if (count > left() || count > kMaxValues - values_) return false;
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      Cost child;
      if (!value(items.emplace_back(), depth + 1, child)) return false;
      cost.addChild(child);
    }
    finish(entry, cost);
    return true;
  }

  bool traits(std::uint32_t header, std::size_t& index) {
    if (!(header & 2)) {
      index = header >> 2;
      return index < traits_.size();
    }
    if (header & 4) return false;  // externalizable: its body is in a format of the class's own
    Traits t;
    t.dynamic = header & 8;
    const std::uint32_t sealedCount = header >> 4;
    std::string_view className;  // ignored: a record is plain data
    // Each sealed name takes a byte here and a value of the budget when its member is read.
    if (!text(className) || sealedCount > left() || sealedCount > kMaxValues - values_) return false;
    t.sealed.resize(sealedCount);
    for (auto& name : t.sealed) {
      if (!text(name)) return false;
    }
    traits_.push_back(std::move(t));
    index = traits_.size() - 1;
    return true;
  }

  // One member under `key`; a name given twice is not something any writer produces.
  bool member(Object& members, std::string_view key, int depth, Cost& cost) {
    const Cost keyCost{0, key.size(), 0};
    if (!charge(keyCost)) return false;
    // Writers that keep their members sorted, ours among them, make the end the right place.
    const std::size_t before = members.size();
    const auto slot = members.try_emplace(members.end(), std::string(key));
    if (members.size() == before) return false;
    Cost child;
    if (!value(slot->second, depth + 1, child)) return false;
    cost.addChild(child);
    cost.textBytes += key.size();
    return true;
  }

  bool object(Value& out, int depth, Cost& cost) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    if (!(header & 1)) return reference(header >> 1, out, depth, cost);
    std::size_t t = 0;
    if (!traits(header, t) || !charge({1, 0, 0})) return false;
    const std::size_t entry = open(out, cost);
    Object& members = out.data.emplace<Object>();
    // Index the traits each time: reading a member may add traits and move the table.
    for (std::size_t i = 0; i < traits_[t].sealed.size(); ++i) {
      if (!member(members, traits_[t].sealed[i], depth, cost)) return false;
    }
    if (traits_[t].dynamic) {
      for (;;) {
        std::string_view key;
        if (!text(key)) return false;
        if (key.empty()) break;
        if (!member(members, key, depth, cost)) return false;
      }
    }
    finish(entry, cost);
    return true;
  }

  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::vector<std::string_view> strings_;  // views into the input
  std::vector<Traits> traits_;
  std::vector<Entry> entries_;
  std::list<Value> discarded_;  // dropped named array members, kept alive for references
  std::size_t values_ = 0;
  std::size_t textBytes_ = 0;
};

}  // namespace

std::optional<Object> decode(const Bytes& bytes) {
  if (bytes.empty() || bytes[0] != kObject) return std::nullopt;
  Value root;
  Cost cost;
  Reader reader(bytes);
  if (!reader.value(root, 0, cost)) return std::nullopt;
  // Whatever follows the value is not read, as the format's own readers do.
  return std::move(std::get<Object>(root.data));
}

}  // namespace qv::amf
